/*
 * Checks where an analysis puts each contact: into the tallies, among the country errors or among
 * the ignored ones. The tests pass ADIF text to Analyze, and EndOfRunReport then turns the
 * finished result into menu states, a window and messages, which a recording view and recording
 * dialogs keep for inspection. Both kinds of set-aside contacts are listed twice, once ordered by
 * country and once by call. The last two tests check the ordering rule of SortedEntryList, on
 * which the expected lists of the others rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "EngineTest.h"
#include "base/Strings.h"
#include "engine/AnalysisTexts.h"
#include "engine/RecordDisposition.h"
#include "reference/ReferenceTables.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"

namespace zelvora {
namespace {

using test::Record;

class DispositionTest : public test::EngineTest {
  protected:
    // Analyses the log and reports its end as a window would.
    bool AnalyzeAndReport(const std::string& log) {
        // A failed analysis is not reported, so the recorders stay untouched and the caller's
        // ASSERT_TRUE ends the test.
        if (!Analyze(log)) return false;
        EndOfRunReport(Result(), view, dialogs);
        return true;
    }
    // Errors1 and Ignored1 give the entries that start with the country, Errors2 and Ignored2 the
    // same contacts starting with the call. The country there is the text of the log's COUNTRY
    // field, or "[No country entered]".
    const std::vector<std::string>& Errors1() const {
        return Result().SetAside.CountryErrors.ByCountry.Entries();
    }
    const std::vector<std::string>& Errors2() const {
        return Result().SetAside.CountryErrors.ByCall.Entries();
    }
    const std::vector<std::string>& Ignored1() const {
        return Result().SetAside.Ignored.ByCountry.Entries();
    }
    const std::vector<std::string>& Ignored2() const {
        return Result().SetAside.Ignored.ByCall.Entries();
    }

    // GoogleTest builds a new fixture for each test, so both recorders start empty. Within a test
    // they collect over several runs, and a loop has to reset them itself.
    test::RecordingView view;
    test::RecordingDialogs dialogs;
};

TEST_F(DispositionTest, CountryErrorsAreListedTwiceSortedAndTheWindowOpens) {
    // Four ways to find no entity: an unknown name, neither name nor code, and two codes that
    // belong to no entity. The codes come with a name, and the reason speaks of the code: once a
    // DXCC value is present, the name is not consulted.
    ASSERT_TRUE(
        AnalyzeAndReport(Record({{"CALL", "N0CALL"},
                                 {"COUNTRY", "Kingdom of Nowhere"},
                                 {"QSO_DATE", "20240315"},
                                 {"TIME_ON", "1234"},
                                 {"BAND", "20m"},
                                 {"MODE", "CW"}}) +
                         Record({{"CALL", "A1A"}, {"QSO_DATE", "20240101"}}) +
                         Record({{"CALL", "b2b"}, {"COUNTRY", "atlantis"}, {"DXCC", "0"}}) +
                         Record({{"CALL", "C3C"}, {"COUNTRY", "Albania"}, {"DXCC", "73"}})));
    // Ordinal order of the upper-cased text: "[" comes after the letters. Each entry has the
    // contact's date, time, band and mode, and why it found no entity.
    const std::string nowhere = "\t2024-03-15\t12:34\t20M\tCW\tcountry not in the country list";
    // After the first two columns come date, time, band, mode and reason, and an empty value keeps
    // its TAB. A1A has just a date, hence four TABs between it and the reason.
    const std::string a1a = "\t2024-01-01\t\t\t\tno DXCC or country, and no call-sign lookup";
    // Sorting ignores case but the entry keeps its spelling, so "atlantis" stands between
    // "Albania" and "Kingdom".
    const std::vector<std::string> byCountry = {
        "Albania\tC3C\t\t\t\t\tDXCC 73 is no entity", "atlantis\tb2b\t\t\t\t\tDXCC 0 is no entity",
        "Kingdom of Nowhere\tN0CALL" + nowhere, "[No country entered]\tA1A" + a1a};
    const std::vector<std::string> byCall = {
        "A1A\t[No country entered]" + a1a, "b2b\tatlantis\t\t\t\t\tDXCC 0 is no entity",
        "C3C\tAlbania\t\t\t\t\tDXCC 73 is no entity", "N0CALL\tKingdom of Nowhere" + nowhere};
    EXPECT_EQ(Errors1(), byCountry);
    EXPECT_EQ(Errors2(), byCall);
    // Albania is a listed name, yet the contact must not count for it, because its DXCC 73
    // decides.
    EXPECT_FALSE(Worked("Albania"));
    EXPECT_EQ(view.CountryErrorWindows, 1);
    EXPECT_EQ(view.CountryErrorsEnabled, true);
    EXPECT_EQ(view.IgnoredEnabled, false);
    // Country errors announce themselves by opening their window; a message box on top is reserved
    // for ignored contacts.
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_EQ(Result().Records, 4);
}

TEST_F(DispositionTest, CleanRunOpensNothing) {
    // The menu states are set to false explicitly, since a window may still show those of an
    // earlier log.
    ASSERT_TRUE(AnalyzeAndReport(Record({{"CALL", "A1A"}, {"COUNTRY", "Albania"}})));
    EXPECT_EQ(view.CountryErrorWindows, 0);
    EXPECT_EQ(view.CountryErrorsEnabled, false);
    EXPECT_EQ(view.IgnoredEnabled, false);
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(DispositionTest, IgnoredContactsAreSetAsideInAnyLetterCase) {
    // The marker may stand anywhere in the comment and in any letter case.
    const char* markers[] = {"Zelvora-Ignore", "zelvora-ignore", "please ZELVORA-IGNORE this",
                             "x zElVoRa-IgNoRe"};
    std::string log;
    int n = 0;
    for (const char* marker : markers)
        log += Record({{"CALL", "K" + std::to_string(n++)},
                       {"COUNTRY", "Japan"},
                       {"COMMENT", marker},
                       {"QSO_DATE", "20240102"}});
    // Not a marker: misspelt, or cut by a "<" inside the value.
    log += Record({{"CALL", "J1"}, {"COUNTRY", "Japan"}, {"COMMENT", "Zelvora Ignore"}});
    log += Record({{"CALL", "J3"}, {"COUNTRY", "Japan"}, {"COMMENT", "Zelvora-<b>Ignore"}});
    log += Record({{"CALL", "J2"}, {"COUNTRY", "Albania"}});
    ASSERT_TRUE(AnalyzeAndReport(log));
    EXPECT_EQ(Ignored1().size(), 4U);
    EXPECT_EQ(Ignored2().size(), 4U);
    // An entry for a marked contact ends with the date. The further columns appear just where
    // there is a reason to show, as with relayed contacts.
    EXPECT_EQ(Ignored1()[0], "Japan\tK0\t2024-01-02");
    EXPECT_EQ(Ignored2()[3], "K3\tJapan\t2024-01-02");
    // The two near misses count as normal contacts. The slot holds its list with an opening
    // parenthesis and no closing one, so the expected text has none either.
    EXPECT_EQ(Slot("Japan").callList, "(J1, J3");
    EXPECT_TRUE(Worked("Albania"));
    EXPECT_EQ(view.IgnoredEnabled, true);
    ASSERT_EQ(dialogs.Messages.size(), 1U);
    EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Information);
    EXPECT_EQ(dialogs.Messages[0].Text,
              "Your log has \"Zelvora-Ignore\" notations.  You can review them using the "
              "View/Ignored Countries menu.");
    // Contacts set aside are still records of the log: 4 marked and 3 tallied make 7.
    EXPECT_EQ(Result().Records, 7);
}

// ARRL's awards accept no contact via the internet or a repeater: such a contact counts
// nowhere, stands among the ignored ones with its reason, and the end of the run counts them.
TEST_F(DispositionTest, InternetAndRepeaterContactsAreSetAsideWithTheirReason) {
    // "irl" and "Rpt" show that case does not matter, and RPTX that the whole value must match,
    // not just its beginning. SAT and EME are propagation modes too, but no reason to refuse a
    // contact.
    const struct {
        const char* propMode;
        const char* reason;  // "" when the contact counts
    } cases[] = {
        {"INTERNET", "via the internet (PROP_MODE INTERNET)"},
        {"ECH", "via EchoLink (PROP_MODE ECH)"},
        {"irl", "via IRLP (PROP_MODE IRL)"},
        {"Rpt", "via a repeater (PROP_MODE RPT)"},
        {"SAT", ""},
        {"EME", ""},
        {"RPTX", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.propMode);
        // Without this reset the messages of earlier cases would add up, and the check for exactly
        // one message would fail from the second relayed case on.
        view = {};
        dialogs.Messages.clear();
        ASSERT_TRUE(AnalyzeAndReport(
            Record({{"CALL", "JA1X"},
                    {"COUNTRY", "Japan"},
                    {"STATE", "NH"},
                    {"PROP_MODE", c.propMode},
                    {"QSL_RCVD", "Y"},
                    {"QSO_DATE", "20240102"}}) +
            Record(
                {{"CALL", "W1AW"}, {"DXCC", "291"}, {"STATE", "CT"}, {"PROP_MODE", c.propMode}})));
        const bool setAside = *c.reason != '\0';
        EXPECT_EQ(Worked("Japan"), !setAside);
        EXPECT_EQ(Worked("United States"), !setAside);
        // The state tally has to follow the same decision as the entities, or a refused contact
        // would still count for WAS.
        EXPECT_EQ(Result().Tallies.Worked(Result().Tallies.StateSlot(6, mixed, any)), !setAside);
        EXPECT_EQ(view.IgnoredEnabled, setAside);
        if (!setAside) {
            EXPECT_TRUE(Ignored1().empty());
            EXPECT_TRUE(dialogs.Messages.empty());
            continue;
        }
        // W1AW was logged with DXCC 291 and no COUNTRY, so it is listed without a country although
        // the code names one. It comes second because "[" sorts after the letters.
        EXPECT_EQ(Ignored1(), (std::vector<std::string>{
                                  std::string("Japan\tJA1X\t2024-01-02\t\t\t\t") + c.reason,
                                  std::string("[No country entered]\tW1AW\t\t\t\t\t") + c.reason}));
        EXPECT_EQ(Ignored2()[0], std::string("JA1X\tJapan\t2024-01-02\t\t\t\t") + c.reason);
        ASSERT_EQ(dialogs.Messages.size(), 1U);
        EXPECT_EQ(dialogs.Messages[0].Text,
                  "2 contacts via the internet or a repeater were set aside: ARRL's awards "
                  "accept none of them.\nYou can review them using the View/Ignored Countries "
                  "menu.");
    }
}

// Both notices when both kinds were set aside; an ignore marker decides first.
TEST_F(DispositionTest, IgnoredAndRelayedContactsEachHaveTheirNotice) {
    ASSERT_TRUE(
        AnalyzeAndReport(Record({{"CALL", "JA1X"}, {"COUNTRY", "Japan"}, {"PROP_MODE", "ECH"}}) +
                         Record({{"CALL", "JA2X"},
                                 {"COUNTRY", "Japan"},
                                 {"PROP_MODE", "ECH"},
                                 {"COMMENT", "Zelvora-Ignore"}})));
    // JA2X qualifies on both grounds. The marker wins, so its entry ends after the empty date and
    // has no reason, and the notice about relayed contacts counts 1, not 2.
    EXPECT_EQ(Ignored1(),
              (std::vector<std::string>{"Japan\tJA1X\t\t\t\t\tvia EchoLink (PROP_MODE ECH)",
                                        "Japan\tJA2X\t"}));
    // The order of the two messages is fixed: first the marked contacts, then the relayed ones.
    ASSERT_EQ(dialogs.Messages.size(), 2U);
    EXPECT_EQ(dialogs.Messages[0].Text, IgnoredNoticeText);
    EXPECT_EQ(dialogs.Messages[1].Text, RelayedNoticeText(1));
    // The first 52 characters are enough to show the singular: "1 contact" and "was", where a
    // count of 2 gives "2 contacts" and "were".
    EXPECT_EQ(RelayedNoticeText(1).substr(0, 52),
              "1 contact via the internet or a repeater was set asi");
}

TEST_F(DispositionTest, TheNextRecordWithoutCommentIsTalliedNormally) {
    // A2A has no COMMENT field at all, so nothing overwrites the value of A1A. The analysis has to
    // clear it between records, or A2A would be ignored as well.
    ASSERT_TRUE(
        Analyze(Record({{"CALL", "A1A"}, {"COUNTRY", "Albania"}, {"COMMENT", "zelvora-ignore"}}) +
                Record({{"CALL", "A2A"}, {"COUNTRY", "Albania"}})));
    EXPECT_EQ(Slot("Albania").callList, "(A2A");
}

TEST_F(DispositionTest, TheSecondCommentOfARecordDecides) {
    // The fields are written out by hand so that COMMENT occurs twice in one record. The later
    // value replaces the earlier one: A1A ends with "ok" and counts, B1B ends with the marker and
    // does not.
    ASSERT_TRUE(
        Analyze("<CALL:3>A1A<COUNTRY:7>Albania<COMMENT:14>Zelvora-Ignore<COMMENT:2>ok<EOR>\n"
                "<CALL:3>B1B<COUNTRY:5>Japan<COMMENT:2>ok<COMMENT:14>Zelvora-Ignore<EOR>\n"));
    EXPECT_TRUE(Worked("Albania"));
    EXPECT_FALSE(Worked("Japan"));
    EXPECT_EQ(Ignored1(), std::vector<std::string>{"Japan\tB1B\t"});
}

TEST_F(DispositionTest, IgnoredContactIsNeverLookedUp) {
    // Each of these contacts would leave a trace if it were looked up: "Nowhere" as a country
    // error, DXCC 81 as an extra row for a deleted entity, and E1E as a contact without a country.
    // The marker therefore has to be tested before the lookup.
    ASSERT_TRUE(
        Analyze(Record({{"CALL", "A1A"}, {"COUNTRY", "Nowhere"}, {"COMMENT", "Zelvora-Ignore"}}) +
                Record({{"CALL", "D1D"}, {"DXCC", "81"}, {"COMMENT", "Zelvora-Ignore"}}) +
                Record({{"CALL", "E1E"}, {"COMMENT", "Zelvora-Ignore"}})));
    EXPECT_TRUE(Errors1().empty());
    EXPECT_EQ(Result().Entities.size(), 340U);  // "Germany" was not added
    const std::vector<std::string> expected = {"Nowhere\tA1A\t", "[No country entered]\tD1D\t",
                                               "[No country entered]\tE1E\t"};
    EXPECT_EQ(Ignored1(), expected);
}

TEST_F(DispositionTest, DeletedEntityMovesNoRow) {
    // By name, and by DXCC code, whose rows a run remembers: Ghana is met before and after
    // the deleted entity's row was added.
    struct Case {
        const char* field;
        const char* ghana;
        const char* gibraltar;
    };
    for (const Case& c : {Case{"COUNTRY", "Ghana", "Gibraltar"}, Case{"DXCC", "424", "233"}}) {
        SCOPED_TRACE(c.field);
        // The name Germany would sort between Georgia and Ghana. Inserting its row there would
        // shift Ghana and Gibraltar, and rows remembered from the first two contacts would then
        // point one place too low.
        ASSERT_TRUE(Analyze(Record({{"CALL", "9G1AA"}, {c.field, c.ghana}, {"QSL_RCVD", "Y"}}) +
                            Record({{"CALL", "ZB2A"}, {c.field, c.gibraltar}}) +
                            Record({{"CALL", "DL1OLD"}, {"DXCC", "81"}, {"BAND", "20M"}}) +
                            Record({{"CALL", "9G1BB"}, {c.field, c.ghana}}) +
                            Record({{"CALL", "ZB2B"}, {c.field, c.gibraltar}})));
        // The new row goes to the end: the 340 regular rows have indexes 0 to 339, so Germany gets
        // 340 and the size becomes 341. The second pass of the loop expects the same numbers, so a
        // run must not inherit the row added by the one before.
        EXPECT_EQ(Result().Entities.size(), 341U);
        EXPECT_EQ(Row("Germany"), 340);
        // Regular entities keep the same index in the result as in the reference table, and other
        // code may use one for the other.
        EXPECT_EQ(Row("Ghana"), reference.FindCountryUpper("GHANA"));
        EXPECT_EQ(Row("Gibraltar"), reference.FindCountryUpper("GIBRALTAR"));
        EXPECT_TRUE(Slot("Ghana").confirmed);
        EXPECT_TRUE(Slot("Ghana").worked);
        // One contact came before the added row and one after it; both must reach the same slot.
        EXPECT_EQ(Slot("Gibraltar").callList, "(ZB2A, ZB2B");
        EXPECT_EQ(Slot("Germany", 6, any).details, "Germany:\tDL1OLD, 20M, , , ");
        EXPECT_FALSE(Worked("Georgia"));
    }
}

TEST_F(DispositionTest, EndOfRunReportOfAResultMadeByHand) {
    // EndOfRunReport works from the result alone, without a preceding analysis. Fields not named
    // in the braces keep their defaults, so the ignored contact has no reason and causes just the
    // one notice.
    AnalysisResult result;
    result.SetAside.CountryErrors.Add({.country = "Nowhere", .call = "A1A"});
    result.SetAside.Ignored.Add({.country = "Japan", .call = "B1B"});
    EndOfRunReport(result, view, dialogs);
    EXPECT_EQ(view.CountryErrorWindows, 1);
    EXPECT_EQ(view.CountryErrorsEnabled, true);
    EXPECT_EQ(view.IgnoredEnabled, true);
    ASSERT_EQ(dialogs.Messages.size(), 1U);
    EXPECT_EQ(dialogs.Messages[0].Text, IgnoredNoticeText);
}

TEST(SortedEntryList, OrdinalUpperCaseOrderKeepsEqualsInArrivalOrder) {
    SortedEntryList list;
    for (const char* e : {"b\t1", "A\t2", "a\t3", "[x\t4", "Z\t5", "_\t6", "é\t7", "B\t8"})
        list.Add(e);
    // The text is compared byte by byte after upper-casing: Z is 0x5A, "[" 0x5B and "_" 0x5F, and
    // the first byte of "é" lies above them all. Folding to lower case instead would put "[" and
    // "_" before the letters.
    const std::vector<std::string> expected = {"A\t2", "a\t3",  "b\t1", "B\t8",
                                               "Z\t5", "[x\t4", "_\t6", "é\t7"};
    EXPECT_EQ(list.Entries(), expected);
    // Added after the entries were read once, so the order must hold for later arrivals too. TAB
    // is lower than any letter, which puts "AA" behind both entries of "A" and before "b".
    list.Add("AA\t9");
    EXPECT_EQ(list.Entries()[2], "AA\t9");
    EXPECT_EQ(list.Count(), 9);
}

// Long shared beginnings, entries that are the beginning of others, NUL and high bytes: the
// order is that of a stable sort by the upper-cased text.
TEST(SortedEntryList, OrderMatchesAStableSortOfTheUpperCasedText) {
    // The fixed seed gives the same entries on each run, so a failure can be repeated.
    std::mt19937 random(15);
    // The length is given because the text contains a NUL; without it the string would end after
    // the TAB, with 5 letters instead of 8.
    const std::string letters("aAbB\t\0\xe9_", 8);
    // The second stem is, once upper-cased, the beginning of the third, and the 40 equal
    // characters push the first difference far into the text. A comparison that looks at a short
    // beginning only would go wrong here.
    const std::string stems[] = {"", "Kingdom of Nowhere\t", "KINGDOM OF NOWHERE\tDL1ABC/P\t",
                                 std::string(40, 'x')};
    std::vector<std::string> added;
    SortedEntryList list;
    for (int i = 0; i < 3000; ++i) {
        std::string entry = stems[random() % 4];
        for (std::size_t n = random() % 20; n > 0; --n) entry += letters[random() % letters.size()];
        added.push_back(entry);
        list.Add(entry);
    }
    std::vector<std::string> expected = added;
    // The sort must be stable: entries that differ just in letter case compare as equal and have
    // to stay in the order of arrival, which std::sort does not promise.
    std::stable_sort(
        expected.begin(), expected.end(),
        [](const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); });
    EXPECT_EQ(list.Entries(), expected);
}

}  // namespace
}  // namespace zelvora
