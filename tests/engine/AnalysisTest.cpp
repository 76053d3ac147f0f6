/*
 * Feeds whole logs, given as strings, to the analysis and checks what comes out: country and state
 * slots, entity rows, error lines, counters and result lists. Most tests go through Analyze from
 * the base fixture, which leaves its answer in the shared outcome; Result(), Slot(), Errors() and
 * DX() then read the latest run, so a check has to follow the Analyze call it belongs to. A failed
 * run has no result, only an error with a kind, a message and a line number. Formatting of dates,
 * times and the record count is tested apart, without a log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <new>

#include "EngineTest.h"
#include "engine/Analysis.h"
#include "engine/AnalysisTexts.h"
#include "engine/QsoDateTime.h"
#include "engine/ResultLists.h"
#include "support/ScopedEnv.h"

namespace zelvora {
namespace {

using test::Record;

// Adds two shorthands to EngineTest. Their defaults ask for the mixed band and any mode, so a test
// names an index only when it looks at one band or mode.
class AnalysisTest : public test::EngineTest {
  protected:
    // The details of a country slot; "" when it lists no one.
    std::string Details(const std::string& country, int band = mixed, int mode = any) const {
        // The text is the country name and a colon, then one entry per listed contact, led by a
        // tab: call, band, mode, date, time. An absent field keeps its comma, so a contact with a
        // call alone reads "\tB1B, , , , ".
        return Slot(country, band, mode).details;
    }
    // Built afresh from the current result, so call it after the Analyze whose lists are wanted.
    ResultLists DX(int band = mixed, int mode = any) const {
        return BuildResultLists(Result(), AnalysisKind::DX, band, mode);
    }
};

// The three records name their country by COUNTRY, by DXCC and again by COUNTRY. Where both are
// given the code decides: DXCC 291 puts the second contact under United States although its
// COUNTRY says "anything".
TEST_F(AnalysisTest, TakesEveryFieldItUses) {
    const std::string log = Record({{"CALL", "N0CALL"},
                                    {"BAND", "20m"},
                                    {"COUNTRY", "Albania"},
                                    {"MODE", "CW"},
                                    {"QSO_DATE", "20240315"},
                                    {"TIME_ON", "091500"},
                                    {"COMMENT", "nice"}}) +
                            Record({{"CALL", "K1ABC"},
                                    {"BAND", "40M"},
                                    {"DXCC", "291"},
                                    {"COUNTRY", "anything"},
                                    {"STATE", "NH"},
                                    {"MODE", "FT8"},
                                    {"QSO_DATE", "20230101"},
                                    {"TIME_ON", "2359"},
                                    {"LOTW_QSL_RCVD", "Y"}}) +
                            Record({{"CALL", "JA1XYZ"},
                                    {"BAND", "15M"},
                                    {"COUNTRY", "Japan"},
                                    {"MODE", "SSB"},
                                    {"QSL_RCVD", "Y"}});
    // A failed run leaves no result to read, so this must stop the test and not merely record a
    // failure.
    ASSERT_TRUE(Analyze(log));
    EXPECT_EQ(Details("Albania"), "Albania:\tN0CALL, 20M, CW, 2024-03-15, 09:15");
    // Index 6 is 20M and index 1 is CW. One contact is listed in its own band and mode slot and in
    // the mixed one alike.
    EXPECT_EQ(Details("Albania", 6, 1), "Albania:\tN0CALL, 20M, CW, 2024-03-15, 09:15");

    const TallyStore& t = Result().Tallies;
    // Index 4 is 40M and 3 the mode slot FT8 goes to. LOTW_QSL_RCVD alone confirms here; the Japan
    // contact below is confirmed by QSL_RCVD alone.
    EXPECT_TRUE(Slot("United States", 4, 3).confirmed);
    EXPECT_EQ(Details("United States", 4, 3), "United States:\tK1ABC, 40M, FT8, 2023-01-01, 23:59");
    // With the fifty states numbered from 0 in alphabetical order, 28 is New Hampshire, the NH of
    // the second record.
    EXPECT_TRUE(t.Confirmed(t.StateSlot(28, mixed, any)));
    EXPECT_TRUE(Slot("Japan", 8, 2).confirmed);
    EXPECT_TRUE(Result().QslFound);
    EXPECT_EQ(Result().Records, 3);
    EXPECT_EQ(Result().LogFileName, "log.adi");
    EXPECT_TRUE(Errors().empty());
}

// Tag names and the end of record match in lower case too. Among the values the band changes, from
// 20m to 20M, while call and mode are shown as they were written.
TEST_F(AnalysisTest, TagsInAnyCaseAndOnlyTheBandUpperCased) {
    ASSERT_TRUE(
        Analyze("<call:6>n0call<band:3>20m<country:7>albania<mode:3>ssb"
                "<qso_date:8>20240315<time_on:4>0915<eor>\n"));
    EXPECT_EQ(Details("Albania"), "Albania:\tn0call, 20M, ssb, 2024-03-15, 09:15");
    // "ssb" is not one of the voice literals.
    EXPECT_FALSE(Slot("Albania", 6, 2).worked);
    // "ssb" falls into mode index 3, the one FT8 has in the test above.
    EXPECT_TRUE(Slot("Albania", 6, 3).worked);
}

// A record runs up to its EOR however many lines it covers. The length in the tag ends a value, so
// the two spaces after N0CALL do not become part of the call.
TEST_F(AnalysisTest, FieldsOnManyLinesAndSpacesAroundTags) {
    ASSERT_TRUE(
        Analyze("  <CALL:6>N0CALL  \n"
                "\t<BAND:3>20M\n"  // a tab is no space, but the tag is still found
                "<COUNTRY:7>Albania <MODE:2>CW\r\n"
                "   <EOR>   \n"));
    EXPECT_EQ(Details("Albania"), "Albania:\tN0CALL, 20M, CW, , ");
}

// Values read before EOH are still held when the first record ends, so HDRCL becomes the call of a
// record that has none of its own. They are dropped at that record's EOR and do not reach the
// second one.
TEST_F(AnalysisTest, HeaderFieldsCountForTheFirstRecordOnly) {
    ASSERT_TRUE(Analyze("Made by hand <ADIF_VER:5>3.1.4\n<CALL:5>HDRCL<PROGRAMID:3>abc<EOH>\n" +
                        Record({{"COUNTRY", "Albania"}, {"BAND", "20M"}}) +
                        Record({{"COUNTRY", "Japan"}, {"BAND", "20M"}})));
    EXPECT_EQ(Details("Albania"), "Albania:\tHDRCL, 20M, , , ");
    // The second record has no call: it is worked under no call and lists no one.
    EXPECT_EQ(Details("Japan"), "");
    EXPECT_FALSE(Slot("Japan", 0, 0).worked);
}

// Each record lacks fields that the one before it had, so a value kept past EOR would show: B1B
// would appear with CW and 12:00 borrowed from A1A. Contacts of one slot are listed in log order.
TEST_F(AnalysisTest, ValuesAreEmptiedAfterEveryRecord) {
    ASSERT_TRUE(Analyze(Record({{"CALL", "A1A"},
                                {"COUNTRY", "Albania"},
                                {"TIME_ON", "1200"},
                                {"MODE", "CW"},
                                {"QSO_DATE", "20240101"}}) +
                        Record({{"CALL", "B1B"}, {"COUNTRY", "Albania"}}) +
                        Record({{"CALL", "C1C"}})));
    EXPECT_EQ(Details("Albania"), "Albania:\tA1A, , CW, 2024-01-01, 12:00\tB1B, , , , ");
    // The third record has no country left over from the second.
    EXPECT_EQ(Errors(), std::vector<std::string>{"[No country entered]\tC1C\t\t\t\t\t" +
                                                 std::string(NoPrefixFileText)});
}

// The country is settled when the record ends, not when its field is met. Otherwise the contact
// would also stand under Japan, the first COUNTRY given.
TEST_F(AnalysisTest, AFieldGivenTwiceKeepsTheLaterValue) {
    ASSERT_TRUE(Analyze("<CALL:3>A1A<COUNTRY:5>Japan<CALL:3>B2B<COUNTRY:7>Albania<EOR>\n"));
    EXPECT_EQ(Details("Albania"), "Albania:\tB2B, , , , ");
    EXPECT_EQ(Details("Japan"), "");
}

// A line may begin with the rest of the previous line's value. The CALL tag behind that text has
// to be found all the same, or the contact would be listed without a call.
TEST_F(AnalysisTest, ValueBrokenOverLinesBeforeATag) {
    // The second half of the note stands in front of the only tag of its line.
    ASSERT_TRUE(
        Analyze("<COMMENT:21>Name: Fred\nQTH: Alencon <CALL:5>F1ABC\n<COUNTRY:6>France<EOR>\n"));
    EXPECT_EQ(Details("France"), "France:\tF1ABC, , , , ");
}

// A date is cut by position, four characters, two and two, with no check for digits: "2024/03/15"
// becomes "2024-/0-3/". Anything after the eighth character is dropped, and a short date keeps
// both dashes. Positions count characters, not bytes: the two-byte \xC3\xA9 takes one place, so
// what follows it moves by one. The literals are split after \xA9 because a hex escape would
// swallow the digits behind it.
TEST(FormatQso, DatesAndTimes) {
    // Both forms; the second writes over a longer text left from the record before.
    const std::pair<const char*, const char*> dates[] = {{"20240315", "2024-03-15"},
                                                         {"2024", "2024--"},
                                                         {"", ""},
                                                         {"202403151", "2024-03-15"},
                                                         {"20240315\xC3\xA9", "2024-03-15"},
                                                         {"2024\xC3\xA9"
                                                          "0315",
                                                          "2024-\xC3\xA9"
                                                          "0-31"},
                                                         {"2024/03/15", "2024-/0-3/"}};
    for (const auto& [in, out] : dates) {
        SCOPED_TRACE(in);
        EXPECT_EQ(FormatQsoDate(in), out);
        std::string target = "a longer date from before";
        FormatQsoDate(std::string_view(in), target);
        EXPECT_EQ(target, out);
    }
    // Times take two characters, a colon and the next two, so the seconds of "123456" are dropped
    // and "1" gives "1:". An empty time stays empty, without a colon.
    const std::pair<const char*, const char*> times[] = {{"0915", "09:15"},
                                                         {"123456", "12:34"},
                                                         {"1", "1:"},
                                                         {"", ""},
                                                         {"\xC3\xA9"
                                                          "915",
                                                          "\xC3\xA9"
                                                          "9:15"}};
    for (const auto& [in, out] : times) {
        SCOPED_TRACE(in);
        EXPECT_EQ(FormatQsoTime(in), out);
        std::string target = "a longer time from before";
        FormatQsoTime(std::string_view(in), target);
        EXPECT_EQ(target, out);
    }
}

// 999 and 1234 stand on either side of the first comma; 1234567 needs two.
TEST(RecordsAnalyzed, GroupsThousands) {
    EXPECT_EQ(RecordsAnalyzedText(0), "Records Analyzed: 0");
    EXPECT_EQ(RecordsAnalyzedText(999), "Records Analyzed: 999");
    EXPECT_EQ(RecordsAnalyzedText(1234), "Records Analyzed: 1,234");
    EXPECT_EQ(RecordsAnalyzedText(1234567), "Records Analyzed: 1,234,567");
}

TEST_F(AnalysisTest, EveryRecordCountsAndTheProgressIsToldInBytes) {
    std::string log;
    // DXCC 7 is a known entity, so these 60000 records count without adding an error line.
    for (int i = 0; i < 60000; ++i)
        log += Record({{"CALL", "K" + std::to_string(i)}, {"DXCC", "7"}});
    log += Record({{"CALL", "X1X"}, {"COUNTRY", "Kingdom of Nowhere"}});
    // A contact whose comment carries this word still counts as a record, and it adds no error.
    log += Record({{"CALL", "Y1Y"}, {"COUNTRY", "Japan"}, {"COMMENT", "zelvora-ignore"}});
    // No country at all, which adds an error line. The space behind EOR must not hide the end of
    // the record.
    log += "<CALL:3>Z1Z<EOR> \n";
    // A lone byte E9 is not valid UTF-8. These records have no country either, so each adds an
    // error.
    for (int i = 0; i < 5000; ++i)  // lines read one by one
        log += Record({{"CALL", "R" + std::to_string(i)}, {"COMMENT", "R\xE9union"}});
    std::vector<std::pair<std::uint64_t, std::uint64_t>> reports;
    // The hook gets the bytes read so far and the total, and returns true to let the run go on.
    ASSERT_TRUE(Analyze(log, "log.adi", [&reports](std::uint64_t read, std::uint64_t total) {
        reports.emplace_back(read, total);
        return true;
    }));
    // 60000 with a code, one each for X1X, Y1Y and Z1Z, and 5000 from the last loop make 65003.
    EXPECT_EQ(Result().Records, 65003);
    // The 5000 contacts of the last loop, X1X with an unknown country and Z1Z with none make 5002.
    EXPECT_EQ(Errors().size(), 5002U);
    ASSERT_GE(reports.size(), 3U);  // a report per piece of the log and at its end
    // The total stays fixed at the size of the log while the bytes read may stand still but not go
    // back; a progress bar can rely on both.
    for (std::size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reports[i].second, log.size());
        EXPECT_LE(reports[i].first, log.size());
        if (i > 0) {
            EXPECT_GE(reports[i].first, reports[i - 1].first);
        }
    }
    // The last report reaches the full size, so progress ends at 100 percent even when the final
    // piece is short.
    EXPECT_EQ(reports.back().first, log.size());
}

// The hook may stop a run at any report, on plain lines read together as on lines read one
// by one; the run then gives no result and nothing to tell the user.
TEST_F(AnalysisTest, CancelledThroughTheProgressHook) {
    // Both logs must be long enough for at least two reports, or the case that stops at the second
    // would run to its end and succeed.
    std::string plain;
    std::string windows;
    for (int i = 0; i < 100000; ++i) {
        plain += Record({{"CALL", "K" + std::to_string(i)}, {"DXCC", "291"}});
        windows += Record({{"CALL", "K" + std::to_string(i)}, {"COMMENT", "caf\xE9"}});
    }
    for (const std::string* log : {&plain, &windows})
        for (const int stopAt : {1, 2}) {
            SCOPED_TRACE(testing::Message() << (log == &plain ? "plain" : "Windows-1252")
                                            << ", stopped at report " << stopAt);
            int reports = 0;
            // True is returned while the count is below stopAt. With stopAt 2 the first report
            // gives 1 < 2 and goes on, the second gives 2 < 2 and stops the run.
            EXPECT_FALSE(Analyze(*log, "log.adi", [&reports, stopAt](std::uint64_t, std::uint64_t) {
                return ++reports < stopAt;
            }));
            ASSERT_TRUE(outcome.error.has_value());
            // A caller has to tell a cancelled run by its kind, since the message is empty and the
            // line is 0.
            EXPECT_EQ(outcome.error->kind, AnalysisError::Kind::Cancelled);
            EXPECT_EQ(outcome.error->message, "");
            EXPECT_EQ(outcome.error->line, 0);
            // An exact count: once the hook has returned false it is not called again.
            EXPECT_EQ(reports, stopAt);
        }
}

// Memory refused anywhere in a run ends it with a sentence the user can read, not with an
// exception: the progress hook stands for any allocation between two records.
TEST_F(AnalysisTest, MemoryRefusedDuringTheRunIsAnError) {
    // Long enough for a second report, so that memory can also run out after part of the log has
    // been analysed.
    std::string log;
    for (int i = 0; i < 100000; ++i) log += Record({{"CALL", "K" + std::to_string(i)}});
    for (const int failAt : {1, 2}) {
        SCOPED_TRACE(failAt);
        int reports = 0;
        // The exception starts inside the callback and has to be turned into an error within the
        // analysis; if it came through, this call would throw instead of returning false.
        EXPECT_FALSE(Analyze(log, "log.adi", [&](std::uint64_t, std::uint64_t) {
            if (++reports == failAt) throw std::bad_alloc();
            return true;
        }));
        // What was tallied before the failure is not handed out as a partial result.
        EXPECT_EQ(outcome.result, nullptr);
        ASSERT_TRUE(outcome.error.has_value());
        EXPECT_EQ(outcome.error->kind, AnalysisError::Kind::Failed);
        EXPECT_EQ(outcome.error->message, "Not enough memory to analyse this log");
    }
}

// A contact is counted at its EOR, so this one stays uncounted although its fields are complete.
// The run still succeeds, and the whole loaded country list is needed.
TEST_F(AnalysisTest, LogWithoutEorSucceedsWithNothingCounted) {
    ASSERT_TRUE(Analyze("<ADIF_VER:5>3.1.4<EOH>\n<CALL:6>N0CALL<COUNTRY:7>Albania\n"));
    EXPECT_EQ(Result().Records, 0);
    const ResultLists lists = DX();
    EXPECT_TRUE(lists.Confirmed.empty());
    EXPECT_TRUE(lists.Unconfirmed.empty());
    EXPECT_EQ(static_cast<int>(lists.Needed.size()), reference.NumOfCountries());
}

// Fields after the last EOR belong to a record that was not finished. They are left out without an
// error.
TEST_F(AnalysisTest, LinesAfterTheLastEorAreNotAnalysed) {
    ASSERT_TRUE(Analyze(Record({{"CALL", "A1A"}, {"COUNTRY", "Albania"}}) +
                        "<CALL:3>B1B<COUNTRY:5>Japan\n"));
    EXPECT_EQ(Result().Records, 1);
    EXPECT_EQ(Details("Japan"), "");
}

// The flag tells whether a log has either QSL field at all, not whether anything is confirmed: "N"
// and an empty value set it too. The last log sets it on a contact that has no country.
TEST_F(AnalysisTest, QslFoundWhateverTheValue) {
    const std::pair<std::string, bool> logs[] = {
        {Record({{"CALL", "A1A"}, {"COUNTRY", "Albania"}}), false},
        {Record({{"CALL", "A1A"}, {"COUNTRY", "Albania"}, {"QSL_RCVD", "N"}}), true},
        {Record({{"CALL", "A1A"}, {"LOTW_QSL_RCVD", ""}}), true},
    };
    for (const auto& [log, found] : logs) {
        SCOPED_TRACE(log);
        ASSERT_TRUE(Analyze(log));
        EXPECT_EQ(Result().QslFound, found);
    }
}

// The analysis writes nothing: a temporary folder it cannot use does not matter.
TEST_F(AnalysisTest, NeedsNoFolderToWriteIn) {
    // TMPDIR names a plain file, so an attempt to create a file beneath it would fail.
    test::WriteFile("tmp", "a file where the temporary folder should be");
    const test::ScopedEnv tmpDir("TMPDIR", "tmp");
    ASSERT_TRUE(Analyze(Record({{"CALL", "A1A"}, {"COUNTRY", "Albania"}})));
    EXPECT_TRUE(Worked("Albania"));
    // The log and the file made above are the only names left in the folder; a leftover work file
    // would show up here.
    EXPECT_EQ(test::FolderNames(), (std::vector<std::string>{"log.adi", "tmp"}));
}

// Missing files, devices and pipes each have their own sentence, while other failures carry the
// system's error number. The device and the pipe are refused for what they are: /dev/zero has no
// end to read to.
TEST_F(AnalysisTest, LogThatCannotBeReadIsAnError) {
    std::filesystem::create_directory("folder.adi");
    ASSERT_EQ(::mkfifo("pipe.adi", 0600), 0);  // no writer: opening it to read would block
    const std::pair<const char*, std::string> cases[] = {
        {"missing.adi", "File \"missing.adi\" Not Found."},
        {"folder.adi", "Error # " + std::to_string(EISDIR) + " reading folder.adi"},
        {"/dev/zero", "File \"/dev/zero\" is a device, not a log file."},
        {"pipe.adi", "File \"pipe.adi\" is a pipe, not a log file."},
        // Reading this file from its start fails with EIO on Linux: address 0 is never mapped.
        {"/proc/self/mem", "Error # " + std::to_string(EIO) + " reading /proc/self/mem"},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        // AnalyzeLog is called directly because the file to open is named here and no log text is
        // involved. Storing into outcome replaces the previous case's answer.
        outcome = AnalyzeLog(name, reference, calls);
        EXPECT_EQ(outcome.result, nullptr);
        ASSERT_TRUE(outcome.error.has_value());
        EXPECT_EQ(outcome.error->kind, AnalysisError::Kind::Failed);
        EXPECT_EQ(outcome.error->message, message);
        EXPECT_EQ(outcome.error->line, 0);
    }
}

std::string ManyRecords(int records) {
    std::string log;
    for (int i = 0; i < records; ++i) log += "<CALL:5>K1ABC<DXCC:3>291<BAND:3>20M<EOR>\n";
    return log;
}

// A length has to be digits and nothing else: "-5" and "3x" are refused as well as "x" and an
// empty one. Each log has one such tag, and the error must name it even when good records come
// before it.
TEST_F(AnalysisTest, LengthThatIsNoNumberNamesItsLineOfTheLog) {
    const struct {
        const char* what;
        std::string log;
        long long line;
        // The tag as the log spells it, through its ">" or, where that is lacking, up to the next
        // "<".
        const char* tag;
    } cases[] = {
        {"after a header",
         "header <ADIF_VER:5>3.1.4\n<EOH>\n" + Record({{"CALL", "A1A"}, {"COUNTRY", "Albania"}}) +
             "<MODE:2>CW <CALL:x>N0CALL<COUNTRY:5>Japan<EOR>\n",
         4, "<CALL:x>"},
        {"after other fields of its line", "<CALL:1>A<BAND:3>20M<MODE:-5>CW<EOR>\n", 1,
         "<MODE:-5>"},
        {"no \">\" before the next tag", "<EOR>\n<CALL:6N0CALL<COUNTRY:5>Japan<EOR>\n", 2,
         "<CALL:6N0CALL"},
        {"after empty lines", "<CALL:1>A<EOR>\r\n\r\n\r\n<QSO_DATE:x:D>20240101<EOR>\r\n", 4,
         "<QSO_DATE:x:D>"},
        {"as written, although read upper-cased", "<EOR>\n<EOR>\n<band:>20m<EOR>\n", 3, "<band:>"},
        {"on a Windows-1252 line after plain ones",
         "<CALL:1>A<EOR>\n<CALL:1>B<EOR>\n<COMMENT:4>R\xE9un<CALL:->C<EOR>\n", 3, "<CALL:->"},
        {"on a plain line after a Windows-1252 one", "<COMMENT:1>\xE9\n\n<STATE:?>NH\n", 3,
         "<STATE:?>"},
        {"on the last line, without its end", "<EOR>\n<CALL:x>", 2, "<CALL:x>"},
        {"far into a log read in pieces", ManyRecords(100000) + "<DXCC:3x>291<EOR>\n", 100001,
         "<DXCC:3x>"},
        {"in UTF-16", test::Utf16("<EOH>\n<CALL:3>A1A\n<CALL:-3>A1A<EOR>\n", true), 3, "<CALL:-3>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One bad length fails the whole run; the good records ahead of it, 100000 in one case,
        // are not returned.
        EXPECT_FALSE(Analyze(c.log, "bad.adi"));
        ASSERT_TRUE(outcome.error.has_value());
        EXPECT_EQ(outcome.error->kind, AnalysisError::Kind::Failed);
        EXPECT_EQ(outcome.error->line, c.line);
        EXPECT_EQ(outcome.error->message, "Line " + std::to_string(c.line) + " of \"bad.adi\": \"" +
                                              c.tag + "\" has no valid length.");
    }
}

TEST_F(AnalysisTest, Utf16LogsInEitherByteOrder) {
    // Mixes character widths: é is one UTF-16 unit, while the four-byte character at the end of
    // the comment needs a surrogate pair. QSL_RCVD comes right after it, so a miscounted length
    // there would cost the confirmation checked below.
    const std::string log = "<ADIF_VER:5>3.1.4<EOH>\r\n" +
                            Record({{"CALL", "F1ABC"},
                                    {"COUNTRY", "Reunion Island"},
                                    {"COMMENT", "Réunion 73 \xF0\x9F\x93\xBB"},
                                    {"QSL_RCVD", "Y"}}) +
                            Record({{"CALL", "F2ABC"}, {"COUNTRY", "Réunion"}}) +
                            Record({{"CALL", "JA1XYZ"}, {"DXCC", "339"}, {"BAND", "20m"}});
    // Same text in both byte orders, with the same outcome expected.
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "FE FF" : "FF FE");
        ASSERT_TRUE(Analyze(test::Utf16(log, big)));
        EXPECT_EQ(Result().Records, 3);
        EXPECT_TRUE(Result().QslFound);
        EXPECT_TRUE(Slot("Reunion Island").confirmed);
        EXPECT_EQ(Details("Japan"), "Japan:\tJA1XYZ, 20M, , , ");
        // "Réunion" decoded is a name of the entity.
        EXPECT_EQ(Details("Reunion Island"), "Reunion Island:\tF1ABC, , , , \tF2ABC, , , , ");
        EXPECT_TRUE(Errors().empty());
    }
}

// A second colon and a type letter may follow the length. The number between the colons is still
// the length, and the letter does not end up in the value.
TEST_F(AnalysisTest, TypeIndicatorsAreRead) {
    ASSERT_TRUE(
        Analyze("<CALL:6:S>N0CALL<DXCC:1:N>7<QSO_DATE:8:D>20240101<TIME_ON:4:T>1200"
                "<QSL_RCVD:1:S>Y<EOR>\n"));
    EXPECT_TRUE(Slot("Albania").confirmed);
    EXPECT_EQ(Details("Albania"), "Albania:\tN0CALL, , , 2024-01-01, 12:00");
}

// The byte order mark is skipped, so the first tag is read. It does not settle how later lines are
// decoded: the lone byte E9 in the second record is still taken as é, and both contacts meet in
// one row.
TEST_F(AnalysisTest, WindowsLogWithByteOrderMark) {
    ASSERT_TRUE(
        Analyze("\xEF\xBB\xBF<CALL:5>F1ABC<COUNTRY:14>Reunion Island<EOR>\r\n"
                "<CALL:5>F2ABC<COUNTRY:7>R\xE9union<EOR>\r\n"));
    EXPECT_EQ(Details("Reunion Island"), "Reunion Island:\tF1ABC, , , , \tF2ABC, , , , ");
    EXPECT_TRUE(Errors().empty());
}

// A COUNTRY "Germany" is the current entity whatever the log met first; DXCC 81 is the
// deleted one, whose row stands apart.
TEST_F(AnalysisTest, CountryGermanyIsTheCurrentEntityWhateverCameFirst) {
    // The card belongs to the deleted entity and the contact by name has none, so a mix-up of the
    // two rows would move the confirmation.
    const std::string byCode = Record({{"CALL", "DL1OLD"}, {"DXCC", "81"}, {"QSL_RCVD", "Y"}});
    const std::string byName = Record({{"CALL", "DL2NEW"}, {"COUNTRY", "Germany"}});
    for (const std::string& log : {byCode + byName, byName + byCode}) {
        SCOPED_TRACE(log);
        ASSERT_TRUE(Analyze(log));
        // A call list is stored with its opening parenthesis only; the closing one appears in the
        // DX list, as in "Fed. Rep. of Germany  (DL2NEW)" below.
        EXPECT_EQ(Slot("Fed. Rep. of Germany").callList, "(DL2NEW");
        EXPECT_FALSE(Slot("Fed. Rep. of Germany").confirmed);
        const int deleted = Row("Germany");
        // Loaded rows are numbered from 0, so the first row added during a run has the index
        // NumOfCountries().
        ASSERT_EQ(deleted, reference.NumOfCountries());  // after the loaded rows
        EXPECT_TRUE(Result().Entities[static_cast<std::size_t>(deleted)].deleted);
        EXPECT_EQ(Result().Entities[static_cast<std::size_t>(deleted)].dxcc, 81);
        EXPECT_TRUE(Slot("Germany").confirmed);
        EXPECT_EQ(Slot("Germany").callList, "(DL1OLD");
        const ResultLists lists = DX();
        EXPECT_EQ(lists.Confirmed, std::vector<std::string>{"Germany"});
        EXPECT_EQ(lists.Unconfirmed, std::vector<std::string>{"Fed. Rep. of Germany  (DL2NEW)"});
    }
}

// Logs pieced together from fields, values, line ends and stray fragments: every run either
// succeeds with lists that add up, or fails naming the line of a length that is no number.
TEST_F(AnalysisTest, PiecedTogetherLogsNeverBreakTheRun) {
    const char* tags[] = {"CALL",     "call",          "BAND",  "COUNTRY", "DXCC",
                          "QSL_RCVD", "LOTW_QSL_RCVD", "STATE", "MODE",    "COMMENT",
                          "QSO_DATE", "TIME_ON",       "FREQ"};
    const char* values[] = {"K1A",
                            "K1AB",
                            "Albania",
                            "Germany",
                            "81",
                            "291",
                            "0",
                            "NH",
                            "hawaii",
                            "20m",
                            "2190M",
                            "70CM",
                            "CW",
                            "FT8",
                            "Y",
                            "y",
                            "Zelvora-Ignore",
                            "20240315",
                            "0915",
                            "é",
                            "\xE9",
                            "a:b>c",
                            ""};
    // The order matters: the check n < 8 below lets the first eight pass freely and thins out the
    // rest. Put a new fragment on the side it belongs to and adjust that number.
    const char* noise[] = {"<EOR>",        "<eor>", "<EOH>", "\n", "\r\n", " ",        "\t",
                           "\xEF\xBB\xBF", "text ", "<",     ":",  ">",    "<CALL:x>", "<DXCC:>"};
    // A fixed seed gives the same 150 logs in every run, so a failure can be repeated.
    std::uint64_t state = 12345;
    auto next = [&state](std::uint64_t n) {
        // A linear congruential step that relies on unsigned wrap-around. The shift by 33 keeps
        // the upper bits, as the low bits of such a generator repeat after short periods.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::size_t>((state >> 33) % n);
    };
    int succeeded = 0;
    int failed = 0;
    for (int run = 0; run < 150; ++run) {
        std::string log;
        const std::size_t length = 1 + next(60);
        for (std::size_t i = 0; i < length; ++i) {
            if (next(4) == 0) {
                // Stray fragments that break a length are kept rare.
                const std::size_t n = next(std::size(noise));
                // Fragments from index 8 on get in one time out of eight; let in freely, they
                // would make too many logs fail.
                if (n < 8 || next(8) == 0) log += noise[n];
                continue;
            }
            const std::string value = values[next(std::size(values))];
            const std::string type = next(5) == 0 ? ":S" : "";
            // The length, 0 to 11, is drawn without regard to the value, so values are cut short
            // or reach into the text behind them.
            log += "<" + std::string(tags[next(std::size(tags))]) + ":" + std::to_string(next(12)) +
                   type + ">" + value;
        }
        SCOPED_TRACE(log);
        // Runs alternate between the two band lists. Set it before Analyze, and read
        // reference.Bands again afterwards as the loop below does.
        reference.SetBandList(run % 2 == 1);
        if (!Analyze(log)) {
            ASSERT_EQ(outcome.error->kind, AnalysisError::Kind::Failed);
            EXPECT_GT(outcome.error->line, 0);
            EXPECT_TRUE(outcome.error->message.starts_with("Line ")) << outcome.error->message;
            ++failed;
            continue;
        }
        ++succeeded;
        // Every row of the loaded list is listed; a deleted entity only where it was worked.
        const std::size_t rows = Result().Entities.size();
        const auto loaded = static_cast<std::size_t>(reference.NumOfCountries());
        // Both are unsigned, so fewer rows than loaded would wrap to a huge number and fail here
        // as well.
        ASSERT_LE(rows - loaded, 1U);  // DXCC 81, the one deleted entity the values name
        for (int b = 0; b < reference.Bands; b += 3)
            for (int m = 0; m < Modes; ++m) {
                const ResultLists dx = BuildResultLists(Result(), AnalysisKind::DX, b, m);
                const std::size_t listed =
                    dx.Confirmed.size() + dx.Unconfirmed.size() + dx.Needed.size();
                // The three lists together hold a row at most once. Only the added deleted entity
                // may be absent, when it was not worked on this band and mode.
                ASSERT_GE(listed, loaded);
                ASSERT_LE(listed, rows);
                // Details run parallel to Unconfirmed, one for one, while Entries covers the three
                // lists together.
                ASSERT_EQ(dx.Details.size(), dx.Unconfirmed.size());
                ASSERT_EQ(dx.Entries.size(), listed);
                const ResultLists was = BuildResultLists(Result(), AnalysisKind::WAS, b, m);
                // The WAS lists add up to the fifty states whatever the log holds.
                ASSERT_EQ(was.Confirmed.size() + was.Unconfirmed.size() + was.Needed.size(), 50U);
            }
    }
    // Both outcomes must be common, or the table no longer tests what it is meant to.
    EXPECT_GT(succeeded, 30);
    EXPECT_GT(failed, 5);
}

}  // namespace
}  // namespace zelvora
