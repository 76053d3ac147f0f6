/*
 * Checks how the local copy of a LoTW report is named, how its contacts are matched, how an answer
 * is judged complete and how answers are merged into the copy. Report and Qso build ADIF text
 * whose contacts share band, mode, date and own call, so call and time decide which of them match.
 * The merge tests write the copy and the answers as files, run MergeLotwCopy and read the outcome
 * back through ReadLotwSince, AdifRecordReader and, once, a full analysis. A merge that fails or
 * is stopped has to leave the stored copy byte for byte as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "base/Strings.h"
#include "engine/LotwAnswer.h"
#include "engine/LotwMerge.h"
#include "support/AdifText.h"
#include "support/Files.h"

namespace zelvora::test {
namespace {

// A report as LoTW writes one: free-text preamble, its "since" value, one field a line.
std::string Report(const std::string& sinceField, const std::vector<std::string>& records) {
    // The since value belongs before <eoh>, in the header. An empty sinceField still gives a
    // complete report, just one without such a value.
    std::string text =
        "ARRL Logbook of the World Status Report\nGenerated at 2024-06-04 21:57:10\nfor "
        "n0own\n\n<PROGRAMID:4>LoTW\n" +
        sinceField + "\n\n<eoh>\n";
    for (const std::string& record : records) text += "\n" + record;
    // This trailer is 16 characters long, line breaks included. The answer check takes its absence
    // as a sign that the download was cut off.
    return text + "\n<APP_LoTW_EOF>\n";
}

// The text in extra lands just before <eor>, so callers end it with a line break of their own to
// keep one field a line.
std::string Qso(const std::string& call, const std::string& time, const std::string& qsl,
                const std::string& extra = "") {
    return Field("STATION_CALLSIGN", "N0OWN") + "\n" + Field("CALL", call) + "\n" +
           Field("BAND", "20M") + "\n" + Field("MODE", "CW") + "\n" +
           Field("QSO_DATE", "20240601") + "\n" + Field("TIME_ON", time) + "\n" +
           Field("QSL_RCVD", qsl) + "\n" + extra + "<eor>\n";
}

// Names are upper-cased here, so APP_LoTW_OWNCALL is stored as APP_LOTW_OWNCALL. Values keep their
// case, which leaves the folding of "dl1abc" to LotwQsoKey, where the test wants it.
zelvora::AdifRecord RecordOf(Fields fields) {
    zelvora::AdifRecord record;
    for (const auto& [name, value] : fields) record.Fields.push_back({UpperCase(name), value});
    return record;
}

TEST(LotwCopyFileName, KeepsTheNameInsideItsFolder) {
    // Each byte other than a letter, a digit, "-" or "_" becomes one underscore. The six
    // characters of "../../" give six underscores, and the two UTF-8 bytes of the o-umlaut give
    // two. Without separators or dots from the user name, the copy cannot land in another folder.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"k9cts", "LoTW-k9cts.adi"},
        {"W1AW-2_x", "LoTW-W1AW-2_x.adi"},
        {"../../etc/passwd", "LoTW-______etc_passwd.adi"},
        {"a/b\\c", "LoTW-a_b_c.adi"},
        {"..", "LoTW-__.adi"},
        {"n0\ncall\x01", "LoTW-n0_call_.adi"},
        {"K\xC3\xB6ln", "LoTW-K__ln.adi"},
    };
    for (const auto& [user, name] : cases) {
        SCOPED_TRACE(user);
        EXPECT_EQ(LotwCopyFileName(user), name);
    }
}

TEST(LotwQsoKey, SameContactWithoutCaseAndSecondsNotWithAnotherOwnCall) {
    const zelvora::AdifRecord stored = RecordOf({{"CALL", "DL1ABC"},
                                                 {"BAND", "20M"},
                                                 {"MODE", "FT8"},
                                                 {"QSO_DATE", "20240601"},
                                                 {"TIME_ON", "123456"},
                                                 {"STATION_CALLSIGN", "N0OWN"}});
    // Three differences must vanish in the key: letter case, the seconds (123456 against 1234),
    // and the field that holds the own call, which is STATION_CALLSIGN in one record and
    // APP_LoTW_OWNCALL in the other.
    const zelvora::AdifRecord same = RecordOf({{"CALL", "dl1abc"},
                                               {"BAND", "20m"},
                                               {"MODE", "ft8"},
                                               {"QSO_DATE", "20240601"},
                                               {"TIME_ON", "1234"},
                                               {"APP_LoTW_OWNCALL", "n0own"}});
    EXPECT_EQ(LotwQsoKey(stored), LotwQsoKey(same));

    // One field is changed at a time, so a key that ignored that field would fail under its name.
    // The time moves from 12:34 to 12:35 with the same seconds, because a change of seconds alone
    // must not matter.
    const std::vector<std::pair<std::string, std::string>> differences = {
        {"CALL", "DL1ABD"},       {"BAND", "40M"},       {"MODE", "CW"},
        {"QSO_DATE", "20240602"}, {"TIME_ON", "123556"}, {"STATION_CALLSIGN", "N0OWN/P"},
    };
    for (const auto& [name, value] : differences) {
        SCOPED_TRACE(name);
        zelvora::AdifRecord other = stored;
        for (AdifField& field : other.Fields)
            if (field.Name == name) field.Value = value;
        EXPECT_NE(LotwQsoKey(stored), LotwQsoKey(other));
    }
    // A record that lacks the identifying fields has an empty key. Callers have to treat that as
    // "no key", or all such records would match one another.
    EXPECT_EQ(LotwQsoKey(RecordOf({{"BAND", "20M"}})), "");
}

TEST(LotwAnswerCheck, TellsAWholeReportFromThePagesServedInItsPlace) {
    // The last case below drops 20 characters from this text: the 16 of the trailer and the last 4
    // of the final record, which then breaks off at "<e". The header and a field stay intact, so
    // the text still looks like ADIF and just its end is missing.
    const std::string whole =
        Report("<APP_LoTW_LASTQSL:19>2024-06-02 23:31:22", {Qso("DL1ABC", "120000", "Y")});
    const struct {
        const char* name;
        std::string body;
        std::string failureStart;  // empty: a whole report
    } cases[] = {
        {"whole report", whole, ""},
        {"lower-case marks", "<eoh>\n<call:4>K1AB<eor>\n<app_lotw_eof>\n", ""},
        {"wrong login", "<html><body><p>Username/password incorrect</p></body></html>",
         "Logbook of the World did not accept the user name or password"},
        {"request limit", "<html><body><h1>Page Request Limit!</h1></body></html>",
         "Logbook of the World refused the request: too many requests"},
        {"another page", "<!DOCTYPE html><html><body>Maintenance</body></html>",
         "The answer of Logbook of the World is not an ADIF report."},
        {"empty body", "", "The answer of Logbook of the World is not an ADIF report."},
        {"cut before the end", whole.substr(0, whole.size() - 20),
         "The answer of Logbook of the World was cut off before its end."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Whole, and one byte at a time, so that no mark is missed between two pieces.
        LotwAnswerCheck atOnce;
        atOnce.Feed(c.body);
        LotwAnswerCheck byBytes;
        // The view refers to the loop variable, which is gone after the iteration. Feed therefore
        // has to keep its own copy of whatever it needs to join a mark across two calls.
        for (const char byte : c.body) byBytes.Feed(std::string_view(&byte, 1));
        for (const LotwAnswerCheck* check : {&atOnce, &byBytes}) {
            // A whole report is compared in full, because a beginning of length 0 would equal the
            // beginning of any message and the check would pass whatever Failure returned.
            if (c.failureStart.empty())
                EXPECT_EQ(check->Failure(), "");
            else
                EXPECT_EQ(check->Failure().substr(0, c.failureStart.size()), c.failureStart);
        }
    }
    // The same phrase that marks the request-limit page stands here inside a COMMENT value. Feed
    // must not look for it regardless of context, or a partner's remark could make a complete
    // download fail.
    LotwAnswerCheck fieldText;
    fieldText.Feed(
        Report("", {Qso("DL1ABC", "120000", "N", Field("COMMENT", "Page Request Limit!") + "\n")}));
    EXPECT_EQ(fieldText.Failure(), "") << "words in a report's field are no page";
}

class LotwMergeTest : public EngineTest {};

TEST_F(LotwMergeTest, NewContactsAndConfirmationsMergeIntoTheStoredCopy) {
    WriteFile("copy.adi", Report("<APP_LoTW_LASTQSORX:19>2024-06-01 10:00:00\n"
                                 "<APP_LoTW_LASTQSL:19>2024-06-01 09:00:00",
                                 {Qso("DL1ABC", "120000", "N"),
                                  Qso("JA1XYZ", "130000", "Y", Field("DXCC", "339") + "\n"),
                                  Qso("VK2AAA", "140000", "N")}));
    // New contacts; JA1XYZ again, as "since" answers give the contact at its boundary.
    WriteFile("qsos.adi", Report("<APP_LoTW_LASTQSORX:19>2024-06-05 08:00:00",
                                 {Qso("ja1xyz", "130059", "Y", Field("DXCC", "339") + "\n"),
                                  Qso("F5NEW", "150000", "N", Field("DXCC", "227") + "\n")}));
    // DL1ABC confirmed since, with the partner's details.
    WriteFile("qsls.adi",
              Report("<APP_LoTW_LASTQSL:19>2024-06-05 09:30:00",
                     {Qso("DL1ABC", "1200", "Y",
                          Field("DXCC", "230") + "\n" + Field("QSLRDATE", "20240605") + "\n")}));

    // Source and target are the same file, so the old copy must be read before it is replaced.
    // Three stored contacts and F5NEW make 4 records. The 2 updates are DL1ABC, where 1200 matches
    // 120000, and JA1XYZ, where 130059 and the lower-case call match the stored 130000.
    const LotwMergeResult merged =
        MergeLotwCopy("copy.adi", {"qsos.adi", "qsls.adi"}, "copy.adi", "n0own");
    ASSERT_EQ(merged.Error, "");
    EXPECT_EQ(merged.Records, 4U);
    EXPECT_EQ(merged.Added, 1U);
    EXPECT_EQ(merged.Updated, 2U);

    const std::string copy = ReadWholeFile("copy.adi");
    // Searching backwards from position 0 can match just at the start, so this tests the beginning
    // of the file. The input had bare line feeds, while the copy is written with CR LF.
    EXPECT_EQ(copy.rfind("ARRL Logbook of the World Status Report\r\n", 0), 0U);
    EXPECT_NE(copy.find("<APP_LoTW_EOF>"), std::string::npos);
    // Each answer carried one of the two values, and both are later than those of the old copy.
    // Taking them from a single answer would lose one, and the next request would start too early.
    const LotwSince since = ReadLotwSince("copy.adi");
    EXPECT_EQ(since.LastQsoRx, "2024-06-05 08:00:00");
    EXPECT_EQ(since.LastQsl, "2024-06-05 09:30:00");

    std::vector<std::string> calls;
    zelvora::AdifRecordReader reader("copy.adi");
    zelvora::AdifRecord record;
    while (reader.Next(record)) {
        calls.push_back(*record.Find("CALL") + " " + *record.Find("QSL_RCVD"));
        // The stored DL1ABC had neither QSLRDATE nor DXCC, so the merge has to add fields and not
        // just overwrite the ones it finds.
        if (*record.Find("CALL") == "DL1ABC") {
            ASSERT_NE(record.Find("QSLRDATE"), nullptr);
            EXPECT_EQ(*record.Find("DXCC"), "230");
        }
    }
    // Stored contacts keep their places and the new one goes to the end. JA1XYZ appears in its
    // stored spelling although the answer wrote it in lower case.
    EXPECT_EQ(calls, (std::vector<std::string>{"DL1ABC Y", "JA1XYZ Y", "VK2AAA N", "F5NEW N"}));

    // The copy reads as a LoTW report: its QSL_RCVD counts as LoTW's confirmation.
    ASSERT_TRUE(Analyze(copy));
    // Germany is found through DXCC 230, which came with the confirmation. F5NEW has QSL_RCVD "N",
    // so France is worked but not confirmed.
    EXPECT_EQ(Result().Records, 4);
    EXPECT_TRUE(Slot("Fed. Rep. of Germany").confirmed);
    EXPECT_TRUE(Slot("France").worked);
    EXPECT_FALSE(Slot("France").confirmed);
}

TEST_F(LotwMergeTest, AFirstAnswerBecomesTheCopyAndAsksForConfirmationsSinceItsNewestContact) {
    WriteFile("answer.adi", Report("<APP_LoTW_LASTQSORX:19>2024-06-05 08:00:00",
                                   {Qso("DL1ABC", "120000", "Y"), Qso("F5NEW", "150000", "N")}));
    // With no further answers the first report itself becomes the copy. Its header has no LASTQSL
    // value, so LastQsl falls back to the time of the newest contact, 08:00:00. A file that is
    // missing gives empty values, not an error.
    const LotwMergeResult merged = MergeLotwCopy("answer.adi", {}, "LoTW-n0own.adi", "n0own");
    ASSERT_EQ(merged.Error, "");
    EXPECT_EQ(merged.Records, 2U);
    const LotwSince since = ReadLotwSince("LoTW-n0own.adi");
    EXPECT_EQ(since.LastQsoRx, "2024-06-05 08:00:00");
    EXPECT_EQ(since.LastQsl, "2024-06-05 08:00:00");
    EXPECT_EQ(ReadLotwSince("missing.adi").LastQsoRx, "");
}

TEST_F(LotwMergeTest, AFailedOrStoppedMergeLeavesTheCopyAsItWas) {
    // The text has bare line feeds, whereas a merge writes CR LF. Even a rewrite with the same
    // contacts would therefore show in the comparison at the end.
    const std::string stored =
        Report("<APP_LoTW_LASTQSORX:19>2024-06-01 10:00:00", {Qso("DL1ABC", "120000", "N")});
    WriteFile("copy.adi", stored);

    // Error number 2 is the system's "no such file". The stored copy could be read, so the failure
    // comes from the second input.
    const LotwMergeResult missing = MergeLotwCopy("copy.adi", {"gone.adi"}, "copy.adi", "u");
    EXPECT_EQ(missing.Error, "Error # 2 reading gone.adi");

    std::string many;
    // The report must be long enough for progress to be reported before the merge is done; with a
    // few contacts the callback might not run at all.
    for (int i = 0; i < 3000; ++i) many += Qso("K" + std::to_string(i), "120000", "N");
    WriteFile("big.adi", Report("<APP_LoTW_LASTQSORX:19>2024-06-01 10:00:00", {many}));
    int calls = 0;
    // Returning false asks the merge to stop. It must obey at once, so exactly one call is
    // counted, and the target, which is a different file from the source here, must not be
    // replaced.
    const LotwMergeResult stopped =
        MergeLotwCopy("big.adi", {}, "copy.adi", "u", [&](std::uint64_t done, std::uint64_t total) {
            ++calls;
            EXPECT_LE(done, total);
            return false;
        });
    EXPECT_TRUE(stopped.Stopped);
    EXPECT_EQ(calls, 1);

    EXPECT_EQ(ReadWholeFile("copy.adi"), stored);
    // Checks that neither merge left a working file beside the copy.
    EXPECT_EQ(FolderNames(".", "copy.adi"), std::vector<std::string>{"copy.adi"});
}

}  // namespace
}  // namespace zelvora::test
