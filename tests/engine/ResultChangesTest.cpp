/*
 * Checks how two analyses of a log are compared to tell the user what is new, and how the record
 * of an analysis is kept in a file between runs. Snapshot analyses ADIF text and reduces the
 * result to a ResultSnapshot; CompareSnapshots sets an earlier one against a later one under a
 * choice of confirmations, and ChangeLines turns the differences into text. The file tests write
 * such a record, read it back and make sure that a damaged or foreign one is refused instead of
 * being compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/ResultChanges.h"
#include "engine/ResultSnapshot.h"

namespace zelvora {
namespace {

using test::Record;

// The argument qsl stands for a card and lotw for a LoTW confirmation. The time is the same for
// all contacts, so the date alone tells which is earlier.
std::string Qso(const std::string& call, int dxcc, const std::string& band, const std::string& mode,
                const std::string& date, const std::string& qsl = "", const std::string& lotw = "",
                const std::string& state = "") {
    return Record({{"CALL", call},
                   {"DXCC", std::to_string(dxcc)},
                   {"STATE", state},
                   {"BAND", band},
                   {"MODE", mode},
                   {"QSO_DATE", date},
                   {"TIME_ON", "1200"},
                   {"QSL_RCVD", qsl},
                   {"LOTW_QSL_RCVD", lotw}});
}

class ResultChangesTest : public test::EngineTest {
  protected:
    // The snapshot is returned by value and outlives the next Analyze, which lets a test hold the
    // records of two logs side by side. The path is fixed, and reading such a record back needs
    // the same one.
    ResultSnapshot Snapshot(const std::string& log) {
        EXPECT_TRUE(Analyze(log));
        return SnapshotOf(Result(), "/logs/log.adi");
    }
    // The award is not compared, so for a name shared by an entity and a state, such as Georgia,
    // the first match wins. The pointer leads into s.records and is valid as long as that snapshot
    // lives unchanged; nullptr means there is no such slot.
    const SnapshotSlot* Find(const ResultSnapshot& s, const std::string& name,
                             const std::string& band, const std::string& mode) {
        for (const SnapshotSlot& slot : s.records)
            if (slot.name == name && slot.band == band && slot.mode == mode) return &slot;
        return nullptr;
    }
};

// Last week's log, then the same log after a download: an old contact now confirmed, a new
// entity confirmed at once, a new state worked, a new band worked.
const std::string kOld = Qso("JA1AA", 339, "20M", "CW", "20240101", "Y") +
                         Qso("K1AB", 291, "20M", "SSB", "20240102", "", "", "CT");
const std::string kNew = Qso("JA1AA", 339, "20M", "CW", "20240101", "Y") +
                         Qso("K1AB", 291, "20M", "SSB", "20240102", "", "Y", "CT") +
                         Qso("A51A", 306, "20M", "CW", "20240301", "", "Y") +
                         Qso("JA1BB", 339, "40M", "FT8", "20240302") +
                         Qso("W1AW", 291, "20M", "SSB", "20240303", "", "", "VT");

TEST_F(ResultChangesTest, BetweenTwoLogsInOrderWithTheContactThatMadeEachChange) {
    const ResultSnapshot before = Snapshot(kOld);
    const ResultSnapshot after = Snapshot(kNew);
    // Each of the three headlines brings three finer slots, mode over all bands, band over all
    // modes, and band with mode, which makes the 9 confirmed ones. The 7 worked ones are four for
    // Vermont and three for Japan, whose entity itself was worked before. W1AW adds nothing for
    // the United States, already worked on 20M phone, and Bhutan is not repeated under worked
    // because it is listed as confirmed.
    const ResultChanges changes = CompareSnapshots(before, after, ConfirmedBy::Any);
    const std::vector<std::string> expected = {
        "New DXCC entity: Bhutan  (A51A, 2024-03-01)",
        "New DXCC entity: United States  (K1AB, 2024-01-02)",
        "New WAS state: Connecticut  (K1AB, 2024-01-02)",
        "",
        "Newly confirmed band and mode slots (9)",
        "DXCC\tBhutan\tMixed\tCW\tA51A\t2024-03-01",
        "DXCC\tBhutan\t20M\tAny Mode\tA51A\t2024-03-01",
        "DXCC\tBhutan\t20M\tCW\tA51A\t2024-03-01",
        "DXCC\tUnited States\tMixed\tPhone\tK1AB\t2024-01-02",
        "DXCC\tUnited States\t20M\tAny Mode\tK1AB\t2024-01-02",
        "DXCC\tUnited States\t20M\tPhone\tK1AB\t2024-01-02",
        "WAS\tConnecticut\tMixed\tPhone\tK1AB\t2024-01-02",
        "WAS\tConnecticut\t20M\tAny Mode\tK1AB\t2024-01-02",
        "WAS\tConnecticut\t20M\tPhone\tK1AB\t2024-01-02",
        "",
        "Newly worked (7)",
        "WAS\tVermont\tMixed\tAny Mode\tW1AW\t2024-03-03",
        "DXCC\tJapan\tMixed\tDigital\tJA1BB\t2024-03-02",
        "DXCC\tJapan\t40M\tAny Mode\tJA1BB\t2024-03-02",
        "DXCC\tJapan\t40M\tDigital\tJA1BB\t2024-03-02",
        "WAS\tVermont\tMixed\tPhone\tW1AW\t2024-03-03",
        "WAS\tVermont\t20M\tAny Mode\tW1AW\t2024-03-03",
        "WAS\tVermont\t20M\tPhone\tW1AW\t2024-03-03",
    };
    EXPECT_EQ(ChangeLines(changes), expected);
    EXPECT_TRUE(CompareSnapshots(after, after, ConfirmedBy::Any).Empty());
    // Slots of a band the earlier run did not count by (More Bands since) are no news.
    ResultSnapshot fewerBands = before;
    // Without 40M in the earlier list, the two 40M lines of Japan drop out and 7 becomes 5. Japan
    // in Mixed and Digital stays, as it belongs to a band that was counted.
    fewerBands.bands = {"Mixed", "20M"};
    EXPECT_EQ(CompareSnapshots(fewerBands, after, ConfirmedBy::Any).newWorked.size(), 5u);
    // Nothing is new when a log loses contacts.
    EXPECT_TRUE(CompareSnapshots(after, before, ConfirmedBy::Any).Empty());
}

// The user's choice of confirmations applies to both records: a card before and LoTW now is
// news only to whoever counts LoTW alone.
TEST_F(ResultChangesTest, NewlyConfirmedFollowsTheChoiceOfConfirmations) {
    const ResultSnapshot card = Snapshot(Qso("JA1AA", 339, "20M", "CW", "20240101", "Y"));
    // The second log adds a LoTW confirmation to slots that a card had confirmed already. For LoTW
    // alone that is news in 4 slots: Mixed and 20M, each with Any Mode and with CW.
    const ResultSnapshot both = Snapshot(Qso("JA1AA", 339, "20M", "CW", "20240101", "Y") +
                                         Qso("JA1CC", 339, "20M", "CW", "20240105", "", "Y"));
    struct Case {
        ConfirmedBy by;
        std::size_t confirmed;
        std::size_t worked;
    };
    for (const Case& c : {Case{ConfirmedBy::Any, 0, 0}, Case{ConfirmedBy::Card, 0, 0},
                          Case{ConfirmedBy::Lotw, 4, 0}}) {
        SCOPED_TRACE(std::string(ConfirmedByName(c.by)));
        const ResultChanges changes = CompareSnapshots(card, both, c.by);
        EXPECT_EQ(changes.newConfirmed.size(), c.confirmed);
        EXPECT_EQ(changes.newWorked.size(), c.worked);
        // The change must name the contact that brought the LoTW confirmation, not JA1AA, which
        // worked the slot first.
        for (const ResultChange& change : changes.newConfirmed)
            EXPECT_EQ(change.call + " " + change.date, "JA1CC 2024-01-05");
    }
    // Under LoTW only, a slot a card confirms is still worked, so it is no newly worked one.
    const ResultSnapshot none;
    // One contact fills 4 slots. The card does not count as a confirmation here, but the contact
    // behind it still counts as worked.
    EXPECT_EQ(CompareSnapshots(none, card, ConfirmedBy::Lotw).newWorked.size(), 4u);
    EXPECT_TRUE(CompareSnapshots(card, card, ConfirmedBy::Lotw).Empty());
}

// Each slot remembers the first contact that worked it and the first that each source
// confirmed it by, whatever came after; when both sources count, the earlier one made it.
TEST_F(ResultChangesTest, FirstContactOfEachKindPerSlot) {
    // The dates on 20M run backwards on purpose. "First" for each kind goes by the order in the
    // log, so JA1DD, confirmed by both sources and with the earliest 20M date, is remembered for
    // neither.
    const ResultSnapshot s = Snapshot(Qso("", 339, "40M", "CW", "20240101", "Y") +
                                      Qso("JA1AA", 339, "20M", "CW", "20240105") +
                                      Qso("JA1BB", 339, "20M", "CW", "20240104", "Y") +
                                      Qso("JA1CC", 339, "20M", "CW", "20240103", "", "Y") +
                                      Qso("JA1DD", 339, "20M", "CW", "20240102", "Y", "Y"));
    const SnapshotSlot* slot = Find(s, "Japan", "20M", "CW");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->first, (SnapshotContact{"JA1AA", "2024-01-05", "12:00"}));
    EXPECT_EQ(slot->card.call, "JA1BB");
    EXPECT_EQ(slot->lotw.call, "JA1CC");
    const ResultChanges changes = CompareSnapshots({}, s, ConfirmedBy::Any);
    // Just band and mode are compared, which is enough because this log holds a single entity.
    // Both returns must have the type std::string, as the lambda's return type is deduced from
    // them.
    const auto made = [&](const std::string& band, const std::string& mode) {
        for (const ResultChange& c : changes.newConfirmed)
            if (c.band == band && c.mode == mode) return c.call + " " + c.date;
        return std::string("none");
    };
    // Between the remembered card contact of 4 January and the LoTW contact of 3 January the
    // earlier date decides, even though the card comes first in the log.
    EXPECT_EQ(made("20M", "CW"), "JA1CC 2024-01-03");
    // A contact without a call confirms and names no one.
    EXPECT_EQ(made("Mixed", "Any Mode"), " 2024-01-01");
    const SnapshotSlot* band40 = Find(s, "Japan", "40M", "CW");
    ASSERT_NE(band40, nullptr);
    // The one contact on 40M has no call, so the slot keeps its card but does not count as worked.
    // A slot that is not worked is not reported as newly confirmed either, hence "none".
    EXPECT_FALSE(band40->worked);
    EXPECT_EQ(band40->card.date, "2024-01-01");
    EXPECT_EQ(made("40M", "CW"), "none");
}

TEST_F(ResultChangesTest, RecordWrittenAndReadBack) {
    ResultSnapshot s = Snapshot(kNew);
    // The TAB separates the fields of a line in the file. The one in the path must come back
    // unchanged, because the path is compared when reading, while a TAB in a contact's text may
    // turn into a space.
    s.logPath = "/home/k1ab/My Logs/odd\tname.adi";
    s.records.front().first.call = "K1AB\tX";  // a TAB of a log's text becomes a space
    const std::string file = SnapshotFileName(s.logPath);
    ASSERT_EQ(WriteSnapshot(file, s), 0);
    const std::optional<ResultSnapshot> back = ReadSnapshot(file, s.logPath);
    ASSERT_TRUE(back.has_value());
    // The expected record is adjusted to that space; all other slots have to come back exactly as
    // written.
    s.records.front().first.call = "K1AB X";
    EXPECT_EQ(back->records, s.records);
    EXPECT_EQ(back->logPath, s.logPath);
    // Another log with the same file (a hash collision, a copied folder) gives no record.
    EXPECT_FALSE(ReadSnapshot(file, "/home/k1ab/other.adi").has_value());
    EXPECT_FALSE(ReadSnapshot("missing.txt", s.logPath).has_value());
}

// A record the earlier version wrote, dates "2024/01/02", reads with today's dates and
// compares as one written now.
TEST_F(ResultChangesTest, RecordWithTheEarlierDateFormReadsAsANewOne) {
    const ResultSnapshot before = Snapshot(kOld);
    ASSERT_EQ(WriteSnapshot("now.txt", before), 0);
    std::string text = test::ReadWholeFile("now.txt");
    // The match starts at the TAB, so the year takes places 1 to 4 and the two dashes are at 5 and
    // 8: "2024-01-02" becomes "2024/01/02". The search goes on 5 characters later, behind the year
    // just handled.
    for (std::size_t at = 0; (at = text.find("\t2024-", at)) != std::string::npos; at += 5)
        text[at + 5] = text[at + 8] = '/';
    // Guards the test itself: if the file's layout changed and nothing was replaced, the rest
    // would compare two records of today's form and prove nothing.
    ASSERT_NE(text.find("\tK1AB\t2024/01/02\t12:00"), std::string::npos);
    test::WriteFile("old.txt", text);

    const std::optional<ResultSnapshot> old = ReadSnapshot("old.txt", before.logPath);
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(old->records, before.records);
    const ResultSnapshot after = Snapshot(kNew);
    // Dates are also compared to find the earlier contact, so a form left unconverted could change
    // the lines as well as their look.
    EXPECT_EQ(ChangeLines(CompareSnapshots(*old, after, ConfirmedBy::Any)),
              ChangeLines(CompareSnapshots(before, after, ConfirmedBy::Any)));
    EXPECT_TRUE(CompareSnapshots(*old, before, ConfirmedBy::Any).Empty());
}

TEST_F(ResultChangesTest, ForeignOrDamagedRecordIsNoRecord) {
    const std::string path = "/logs/log.adi";
    const std::string head =
        "Zelvora analysis record 1\r\nlog\t/logs/log.adi\r\nbands\tMixed\t20M\r\n";
    // A slot line ends with three contacts of call, date and time each. The middle one is empty
    // here, and its TABs must still be there.
    const std::string good =
        "slot\tDX\t339\tJapan\t20M\tCW\tWC\tJA1AA\t2024-01-01\t12:00"
        "\t\t\t\tJA1AA\t2024-01-01\t12:00\r\n";
    // The unchanged text has to be accepted first; otherwise the refusals below could come from a
    // mistake in head or good and not from the damage.
    test::WriteFile("good.txt", head + good);
    ASSERT_TRUE(ReadSnapshot("good.txt", path).has_value());
    // The damage is one kind at a time: another version number, a missing band list, a line that
    // ends early, an unknown flag, an unknown award. In the award case substr(7) skips "slot" with
    // its TAB and "DX", so the rest of the line stays valid. One bad line makes the whole record
    // unusable, since a partial one would report old contacts as new.
    const std::vector<std::string> bad = {
        "Zelvora analysis record 2" + head.substr(head.find("\r\n")) + good,
        "Zelvora analysis record 1\r\nlog\t/logs/log.adi\r\n" + good,  // no band list
        head + "slot\tDX\t339\tJapan\t20M\tCW\tWC\tJA1AA\r\n",         // cut off
        head + "slot\tDX\t339\tJapan\t20M\tCW\tWQ" + good.substr(good.find("\tJA1AA")),
        head + "slot\tIOTA" + good.substr(7),
        "",
        "\xFF\xFE\x00garbage",
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(i);
        test::WriteFile("bad.txt", bad[i]);
        EXPECT_FALSE(ReadSnapshot("bad.txt", path).has_value());
    }
}

TEST(ResultSnapshotFileName, SafeAndDistinctForEveryPath) {
    // The name depends on the path alone, so a later run finds the record of the same log again.
    const std::string a = SnapshotFileName("/home/k1ab/log.adi");
    EXPECT_EQ(a, SnapshotFileName("/home/k1ab/log.adi"));
    EXPECT_NE(a, SnapshotFileName("/home/k1ab/log2.adi"));
    for (const std::string path : {"/home/k1ab/log.adi", "../../etc/passwd", "a\\b:c*?.adi"}) {
        const std::string name = SnapshotFileName(path);
        // The length is the same for any path: 13 characters up to the dash, 16 hexadecimal digits
        // and 4 for the extension, 33 in all.
        EXPECT_EQ(name.size(), std::string("LastAnalysis-0123456789abcdef.txt").size());
        // The permitted characters are those of the fixed parts and the digits. Slashes,
        // backslashes, colons and wildcards of the path are not among them, so none can reach the
        // file name.
        EXPECT_EQ(name.find_first_not_of("LastAnlysi-0123456789abcdef.tx"), std::string::npos)
            << name;
    }
}

}  // namespace
}  // namespace zelvora
