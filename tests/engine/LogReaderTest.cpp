/*
 * Runs small ADIF logs through the reader from end to end and checks what is left behind: tallies
 * and hints in the session, labels and progress in the view, messages in the dialogs. Most tests
 * hand a log text to Analyze; those that need a particular file name write the file themselves and
 * call ReadFile. The fixture's session, view and dialogs are shared by all runs within one test,
 * so a later run also shows what the earlier one left. Plain failures come back as false with a
 * dialog, while a malformed length or full tallies come out as exceptions. A few tests check the
 * date, time and label formatting by itself.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineTest.h"
#include "engine/AdifNormaliser.h"
#include "engine/LogReader.h"
#include "engine/QsoDateTime.h"
#include "engine/ResultLists.h"
#include "reference/ReferenceTables.h"

namespace zelvora {
namespace {

using test::Field;
using test::Record;

class ReadFileTest : public test::EngineTest {
  protected:
    // The HintList of a country slot; "" when it lists no one.
    std::string Hints(const std::string& country, int band = mixed, int mode = any) const {
        // A hint list belongs to one slot, the combination of table row, band and mode. The
        // defaults name the mixed band and any mode, so a test that gives just a country reads the
        // slot that contacts on different bands and modes share.
        return session.Tallies.Read(session.Tallies.CountrySlot(Row(country), band, mode)).HintList;
    }
    // Returned by reference into the session, so the content changes with the next run; read it
    // after the run that is meant.
    const std::vector<std::string>& Errors() const {
        return session.SetAside.CountryErrors.ByCountry.Entries();
    }
};

// The three records differ in how the country is given and how the contact is confirmed: by name
// and unconfirmed, by DXCC number with a LoTW confirmation, and by name with a QSL_RCVD
// confirmation.
TEST_F(ReadFileTest, TakesEveryFieldItUses) {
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
    ASSERT_TRUE(Analyze(log));
    EXPECT_EQ(Hints("Albania"), "Albania:\tN0CALL, 20M, CW, 2024/03/15, 09:15");
    // The same contact must appear in the narrow slot too. Band index 6 is 20M and mode index 1 is
    // CW, as the record's fields show.
    EXPECT_EQ(Hints("Albania", 6, 1), "Albania:\tN0CALL, 20M, CW, 2024/03/15, 09:15");

    const TallyStore& t = session.Tallies;
    // DXCC 291 decides the country here, although COUNTRY says "anything". Band index 4 is 40M,
    // and FT8 is tallied under mode index 3.
    EXPECT_TRUE(t.Confirmed(t.CountrySlot(Row("United States"), 4, 3)));
    EXPECT_EQ(t.Read(t.CountrySlot(Row("United States"), 4, 3)).HintList,
              "United States:\tK1ABC, 40M, FT8, 2023/01/01, 23:59");
    // State rows count from 0 in alphabetical order of the names, so STATE "NH" lands in row 28.
    EXPECT_TRUE(t.Confirmed(t.StateSlot(28, mixed, any)));
    EXPECT_TRUE(t.Confirmed(t.CountrySlot(Row("Japan"), 8, 2)));
    EXPECT_TRUE(session.QSLFound);
    EXPECT_TRUE(session.FileLoaded);
    EXPECT_EQ(view.RecordsLabel, "Records Analyzed: 3");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ReadFileTest, TagsInAnyCaseAndOnlyTheBandUpperCased) {
    ASSERT_TRUE(
        Analyze("<call:6>n0call<band:3>20m<country:7>albania<mode:3>ssb"
                "<qso_date:8>20240315<time_on:4>0915<eor>\n"));
    // The call and mode keep the letter case of the log, the band becomes "20M", and "albania"
    // still finds its country, whose name is printed as the reference table spells it.
    EXPECT_EQ(Hints("Albania"), "Albania:\tn0call, 20M, ssb, 2024/03/15, 09:15");
    // "ssb" is not one of the voice literals.
    EXPECT_FALSE(session.Tallies.Worked(session.Tallies.CountrySlot(Row("Albania"), 6, 2)));
    // Mode index 3 also took FT8 above: a mode that matches neither CW nor a voice literal is
    // tallied there instead of being dropped.
    EXPECT_TRUE(session.Tallies.Worked(session.Tallies.CountrySlot(Row("Albania"), 6, 3)));
}

TEST_F(ReadFileTest, FieldsOnManyLinesAndSpacesAroundTags) {
    ASSERT_TRUE(
        Analyze("  <CALL:6>N0CALL  \n"
                "\t<BAND:3>20M\n"  // a tab is no space, but the tag is still found
                "<COUNTRY:7>Albania <MODE:2>CW\r\n"
                "   <EOR>   \n"));
    // Missing date and time still leave their separators, so the position of each part in a hint
    // stays fixed.
    EXPECT_EQ(Hints("Albania"), "Albania:\tN0CALL, 20M, CW, , ");
}

// An <EOH> does not empty the values gathered so far; <EOR> does. The header's call HDRCL
// therefore joins the first record, and the second record starts without one.
TEST_F(ReadFileTest, HeaderFieldsCountForTheFirstRecordOnly) {
    ASSERT_TRUE(Analyze("Made by hand <ADIF_VER:5>3.1.4\n<CALL:5>HDRCL<PROGRAMID:3>abc<EOH>\n" +
                        Record({{"COUNTRY", "Albania"}, {"BAND", "20M"}}) +
                        Record({{"COUNTRY", "Japan"}, {"BAND", "20M"}})));
    EXPECT_EQ(Hints("Albania"), "Albania:\tHDRCL, 20M, , , ");
    // The second record has no call: it is worked under no call and lists no one.
    EXPECT_EQ(Hints("Japan"), "");
    EXPECT_FALSE(session.Tallies.Worked(session.Tallies.CountrySlot(Row("Japan"), 0, 0)));
}

TEST_F(ReadFileTest, ValuesAreEmptiedAfterEveryRecord) {
    ASSERT_TRUE(Analyze(Record({{"CALL", "A1A"},
                                {"COUNTRY", "Albania"},
                                {"TIME_ON", "1200"},
                                {"MODE", "CW"},
                                {"QSO_DATE", "20240101"}}) +
                        Record({{"CALL", "B1B"}, {"COUNTRY", "Albania"}}) +
                        Record({{"CALL", "C1C"}})));
    // B1B's empty parts prove that band, mode, date and time did not carry over from A1A. Contacts
    // in one list are separated by a tab.
    EXPECT_EQ(Hints("Albania"), "Albania:\tA1A, , CW, 2024/01/01, 12:00\tB1B, , , , ");
    // The third record has no country left over from the second.
    ASSERT_EQ(Errors().size(), 1U);
    // An error entry is the country text, or this placeholder when there is none, followed by a
    // tab and then the call with a tab after it. The spelling is part of the expected text.
    EXPECT_EQ(Errors()[0], "[No country enterred]\tC1C\t");
}

TEST_F(ReadFileTest, AFieldGivenTwiceKeepsTheLaterValue) {
    ASSERT_TRUE(Analyze("<CALL:3>A1A<COUNTRY:5>Japan<CALL:3>B2B<COUNTRY:7>Albania<EOR>\n"));
    // Both the call and the country are replaced before <EOR> is reached, so the values given
    // first leave no trace under either country.
    EXPECT_EQ(Hints("Albania"), "Albania:\tB2B, , , , ");
    EXPECT_EQ(Hints("Japan"), "");
}

TEST_F(ReadFileTest, ValueBrokenOverLinesBeforeATag) {
    // The second half of the note stands in front of the only tag of its line, so the line
    // is copied whole.
    ASSERT_TRUE(
        Analyze("<COMMENT:21>Name: Fred\nQTH: Alencon <CALL:5>F1ABC\n<COUNTRY:6>France<EOR>\n"));
    // The ":" in "QTH: Alencon" comes before the tag and must not be taken for the one that
    // separates tag name and length.
    EXPECT_EQ(Hints("France"), "France:\tF1ABC, , , , ");
}

TEST(FormatQso, DatesAndTimes) {
    // Both forms; the second writes over a longer text left from the record before.
    const std::pair<const char*, const char*> dates[] = {{"20240315", "2024/03/15"},
                                                         {"2024", "2024//"},
                                                         {"", ""},
                                                         {"202403151", "2024/03/15"},
                                                         {"20240315\xC3\xA9", "2024/03/15"},
                                                         {"2024\xC3\xA9"
                                                          "0315",
                                                          "2024/\xC3\xA9"
                                                          "0/31"}};
    for (const auto& [in, out] : dates) {
        SCOPED_TRACE(in);
        EXPECT_EQ(FormatQsoDate(in), out);
        std::string target = "a longer date from before";
        FormatQsoDate(std::string_view(in), target);
        EXPECT_EQ(target, out);
    }
    // Just the first four characters count, so the seconds of "123456" are dropped. A lone "1"
    // still gets its colon, and "é" takes one position although it is two bytes.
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

TEST(RecordsAnalyzed, GroupsThousands) {
    EXPECT_EQ(RecordsAnalyzedText(0), "Records Analyzed: 0");
    EXPECT_EQ(RecordsAnalyzedText(999), "Records Analyzed: 999");
    EXPECT_EQ(RecordsAnalyzedText(1234), "Records Analyzed: 1,234");
    EXPECT_EQ(RecordsAnalyzedText(1234567), "Records Analyzed: 1,234,567");
}

// The records add up to 1,234 + 3 = 1,237. One has an unknown country and one carries the ignore
// comment, yet both are counted. The last ends in "<EOR> " with a trailing blank, which the count
// for the progress bar passes over.
TEST_F(ReadFileTest, EveryRecordCountsAndTheProgressFollowsThem) {
    std::string log;
    for (int i = 0; i < 1234; ++i)
        log += Record({{"CALL", "K" + std::to_string(i)}, {"DXCC", "7"}});
    log += Record({{"CALL", "X1X"}, {"COUNTRY", "Kingdom of Nowhere"}});
    log += Record({{"CALL", "Y1Y"}, {"COUNTRY", "Japan"}, {"COMMENT", "zelvora-ignore"}});
    log += "<CALL:3>Z1Z<EOR> \n";  // ends a record, but is no "<EOR>" line for the bar
    ASSERT_TRUE(Analyze(log));
    EXPECT_EQ(view.RecordsLabel, "Records Analyzed: 1,237");
    // The count taken for the bar is one below the number of records analysed, because of the Z1Z
    // line.
    EXPECT_EQ(session.NumOfRecords, 1236);
    EXPECT_EQ(view.ProgressMaximum, 1236);
    // The bar is advanced for that line as well, so the steps may exceed the maximum; the two must
    // not be assumed equal.
    EXPECT_EQ(view.ProgressSteps, 1237);
    EXPECT_FALSE(view.ProgressVisible);
    EXPECT_EQ(view.StatusLine(), "");
    EXPECT_EQ(test::WorkingFiles(), std::vector<std::string>{});
}

TEST_F(ReadFileTest, LogWithoutEorSucceedsWithNothingCounted) {
    ASSERT_TRUE(Analyze("<ADIF_VER:5>3.1.4<EOH>\n<CALL:6>N0CALL<COUNTRY:7>Albania\n"));
    EXPECT_EQ(view.RecordsLabel, "Records Analyzed: 0");
    EXPECT_TRUE(session.FileLoaded);
    const ResultLists lists = BuildResultLists(session, AnalysisKind::DX, mixed, any);
    EXPECT_TRUE(lists.Confirmed.empty());
    EXPECT_TRUE(lists.Unconfirmed.empty());
    // With no record handed over, every country of the reference table is still needed.
    EXPECT_EQ(static_cast<int>(lists.Needed.size()), session.Reference.NumOfCountries());
}

TEST_F(ReadFileTest, LinesAfterTheLastEorAreNotAnalysed) {
    ASSERT_TRUE(Analyze(Record({{"CALL", "A1A"}, {"COUNTRY", "Albania"}}) +
                        "<CALL:3>B1B<COUNTRY:5>Japan\n"));
    EXPECT_EQ(view.RecordsLabel, "Records Analyzed: 1");
    EXPECT_EQ(Hints("Japan"), "");
}

// The flag tells whether a log holds a confirmation field at all, not whether a contact is
// confirmed: "N" and an empty value both set it. A country is not needed for it either, as the
// third log shows.
TEST_F(ReadFileTest, QslFoundWhateverTheValue) {
    ASSERT_TRUE(Analyze(Record({{"CALL", "A1A"}, {"COUNTRY", "Albania"}})));
    EXPECT_FALSE(session.QSLFound);
    ASSERT_TRUE(Analyze(Record({{"CALL", "A1A"}, {"COUNTRY", "Albania"}, {"QSL_RCVD", "N"}})));
    EXPECT_TRUE(session.QSLFound);
    ASSERT_TRUE(Analyze(Record({{"CALL", "A1A"}, {"LOTW_QSL_RCVD", ""}})));
    EXPECT_TRUE(session.QSLFound);
    // Each run starts without it.
    ASSERT_TRUE(Analyze(Record({{"CALL", "A1A"}})));
    EXPECT_FALSE(session.QSLFound);
}

TEST_F(ReadFileTest, EachRunStartsFromEmptyTallies) {
    ASSERT_TRUE(Analyze(Record({{"CALL", "A1A"}, {"COUNTRY", "Albania"}}) +
                        Record({{"CALL", "B1B"}, {"COUNTRY", "Nowhere"}})));
    ASSERT_EQ(Errors().size(), 1U);
    // Even a run that fails has emptied the tallies and the lists first.
    EXPECT_FALSE(ReadFile(session, "missing.adi", view, dialogs));
    EXPECT_EQ(Hints("Albania"), "");
    EXPECT_TRUE(Errors().empty());
}

// A missing log is reported through one dialog and a false result, not an exception, and before
// the progress bar is started.
TEST_F(ReadFileTest, MissingLog) {
    EXPECT_FALSE(ReadFile(session, "missing.adi", view, dialogs));
    ASSERT_EQ(dialogs.Messages.size(), 1U);
    EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Error);
    EXPECT_EQ(dialogs.Messages[0].Text, "File \"missing.adi\" Not Found.");
    EXPECT_EQ(view.StatusLine(), "");
    EXPECT_EQ(view.ProgressStarts, 0);
    EXPECT_FALSE(session.FileLoaded);
    EXPECT_EQ(view.RecordsLabel, "Records Analyzed: 0");
}

TEST_F(ReadFileTest, WorkingFileThatCannotBeCreated) {
    // With a plain file in the folder's place, creating anything below it fails with ENOTDIR,
    // whichever user runs the test.
    test::WriteFile("tmp", "a file where the temporary folder should be");
    ::setenv("TMPDIR", "tmp", 1);
    EXPECT_FALSE(Analyze(Record({{"CALL", "A1A"}, {"COUNTRY", "Albania"}})));
    ASSERT_EQ(dialogs.Messages.size(), 1U);
    EXPECT_EQ(dialogs.Messages[0].Text, "Error # " + std::to_string(ENOTDIR) +
                                            " writing the working file in tmp: Not a directory");
    EXPECT_EQ(view.StatusLine(), "");
    EXPECT_EQ(view.ProgressStarts, 0);
}

TEST_F(ReadFileTest, LengthThatIsNoNumberAbandonsTheRunNamingLineAndTag) {
    // field is the fragment put into the log; tag is the part the error message must quote, which
    // runs up to the ">" or, if there is none, to the end of the field.
    struct Case {
        const char* field;
        const char* tag;
    };
    const Case cases[] = {
        {"<CALL:x>N0CALL", "<CALL:x>"},
        {"<CALL:>N0CALL", "<CALL:>"},
        {"<CALL:6N0CALL", "<CALL:6N0CALL"},  // no ">" before the next tag
        {"<CALL:-5>N0CALL", "<CALL:-5>"},    // no length is below 0
        {"<band:-1>20m", "<band:-1>"},       // as written, although read upper-cased
        {"<QSO_DATE:x:D>20240101", "<QSO_DATE:x:D>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh view for each case, since ProgressStarts would otherwise add up over the loop
        // and the check for 1 would fail from the second case on.
        view = test::RecordingView();
        session.FileLoaded = false;
        // The bad field is on line 4 of the log, the 7th line of the working file.
        const std::string log = "header <ADIF_VER:5>3.1.4\n<EOH>\n" +
                                Record({{"CALL", "A1A"}, {"COUNTRY", "Albania"}}) + "<MODE:2>CW " +
                                c.field + "<COUNTRY:5>Japan<EOR>\n";
        test::WriteFile("bad.adi", log);
        // ReadFile is called directly because the message quotes the file name. If it returns
        // normally, ADD_FAILURE reports it; an exception of another type leaves the test and fails
        // it too.
        try {
            ReadFile(session, "bad.adi", view, dialogs);
            ADD_FAILURE() << "no ConversionError";
        } catch (const ConversionError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Line 4 of \"bad.adi\": \"" + std::string(c.tag) + "\" has no valid length.");
        }
        EXPECT_EQ(test::WorkingFiles(), std::vector<std::string>{});
        // Unlike a missing log, the bad length is met after the bar has started, so the bar,
        // status line and working file all have to be cleared while the exception passes through.
        EXPECT_EQ(view.ProgressStarts, 1);
        EXPECT_FALSE(view.ProgressVisible);
        EXPECT_EQ(view.StatusLine(), "");
        EXPECT_FALSE(session.FileLoaded);
        EXPECT_EQ(view.RecordsLabel, "Records Analyzed: 0");
    }
}

TEST_F(ReadFileTest, LogTooLargeForTheTalliesAbandonsTheRunWithAnError) {
    // The cap is 1 << 20 = 1,048,576. At over 2,000 bytes a hint, 600 records need more than
    // 1,200,000 and must overflow it, while 200 records stay within it.
    session.Tallies = TallyStore(1 << 20);
    // Each unconfirmed contact with a new call keeps its call and a hint of over 2,000 bytes.
    const auto log = [](int records) {
        std::string text;
        for (int i = 0; i < records; ++i)
            text += Record({{"CALL", "K" + std::to_string(i)},
                            {"DXCC", "291"},
                            {"MODE", std::string(2000, 'M')}});
        return text;
    };
    test::WriteFile("big.adi", log(600));
    try {
        ReadFile(session, "big.adi", view, dialogs);
        ADD_FAILURE() << "no TalliesFullError";
    } catch (const TalliesFullError& error) {
        EXPECT_NE(std::string(error.what()).find("too large"), std::string::npos);
    }
    EXPECT_EQ(test::WorkingFiles(), std::vector<std::string>{});
    EXPECT_FALSE(view.ProgressVisible);
    EXPECT_EQ(view.StatusLine(), "");
    EXPECT_FALSE(session.FileLoaded);

    // The cap is the store's, not the run's: a log within it is read in full afterwards.
    test::WriteFile("big.adi", log(200));
    // This succeeds just because the run first empties the tallies; what the abandoned run had
    // stored would otherwise still use up the cap.
    ASSERT_TRUE(ReadFile(session, "big.adi", view, dialogs));
    EXPECT_EQ(view.RecordsLabel, "Records Analyzed: 200");
}

// The same text in UTF-16, with the byte-order mark of the given order.
std::string Utf16(const std::string& utf8, bool bigEndian) {
    std::u16string units;
    // Each pass consumes one whole UTF-8 sequence, so the index is advanced in the body. The input
    // must be valid UTF-8, as neither stray continuation bytes nor cut-off sequences are checked
    // for.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The mask keeps the payload bits of the lead byte, and each continuation byte adds six
        // more. For "é", C3 A9: 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
        i += static_cast<std::size_t>(extra) + 1;
        // Code points above 0xFFFF need a surrogate pair. U+1F4FB less 0x10000 is 0xF4FB; its
        // upper bits give 0xD83D and its lower ten bits 0xDCFB.
        if (cp >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(cp);
        }
    }
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t u : units) {
        const char high = static_cast<char>(u >> 8);
        const char low = static_cast<char>(u & 0xFF);
        // Taking the bytes by shifting makes the result independent of the host's byte order. The
        // braces build a string of exactly these two characters, zero bytes included; parentheses
        // would mean a count and a fill character.
        out += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return out;
}

TEST_F(ReadFileTest, Utf16LogsInEitherByteOrder) {
    // The comment of the first record holds a character outside the 16-bit range, so a surrogate
    // pair is read in both byte orders. "Reunion Island" is a known name, "Réunion" is not.
    const std::string log = "<ADIF_VER:5>3.1.4<EOH>\r\n" +
                            Record({{"CALL", "F1ABC"},
                                    {"COUNTRY", "Reunion Island"},
                                    {"COMMENT", "Réunion 73 \xF0\x9F\x93\xBB"},
                                    {"QSL_RCVD", "Y"}}) +
                            Record({{"CALL", "F2ABC"}, {"COUNTRY", "Réunion"}}) +
                            Record({{"CALL", "JA1XYZ"}, {"DXCC", "339"}, {"BAND", "20m"}});
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "FE FF" : "FF FE");
        ASSERT_TRUE(Analyze(Utf16(log, big)));
        EXPECT_EQ(view.RecordsLabel, "Records Analyzed: 3");
        EXPECT_TRUE(session.QSLFound);
        EXPECT_TRUE(session.Tallies.Confirmed(
            session.Tallies.CountrySlot(Row("Reunion Island"), mixed, any)));
        EXPECT_EQ(Hints("Japan"), "Japan:\tJA1XYZ, 20M, , , ");
        // The unknown name comes back in UTF-8, whichever byte order the log had.
        EXPECT_EQ(Errors(), std::vector<std::string>{"Réunion\tF2ABC\t"});
    }
    // A malformed length is placed on its line of the log as the user sees it.
    test::WriteFile("bad.adi", Utf16("<EOH>\n<CALL:3>A1A\n<CALL:-3>A1A<EOR>\n", true));
    EXPECT_THROW(
        {
            try {
                ReadFile(session, "bad.adi", view, dialogs);
            } catch (const ConversionError& error) {
                EXPECT_STREQ(error.what(),
                             "Line 3 of \"bad.adi\": \"<CALL:-3>\" has no valid length.");
                // Rethrown so that EXPECT_THROW sees the exception; the handler is there to check
                // the message as well as the type.
                throw;
            }
        },
        ConversionError);
}

TEST_F(ReadFileTest, TypeIndicatorsAreRead) {
    ASSERT_TRUE(
        Analyze("<CALL:6:S>N0CALL<DXCC:1:N>7<QSO_DATE:8:D>20240101<TIME_ON:4:T>1200"
                "<QSL_RCVD:1:S>Y<EOR>\n"));
    const TallyStore& t = session.Tallies;
    EXPECT_TRUE(t.Confirmed(t.CountrySlot(Row("Albania"), mixed, any)));
    EXPECT_EQ(t.Read(t.CountrySlot(Row("Albania"), mixed, any)).HintList,
              "Albania:\tN0CALL, , , 2024/01/01, 12:00");
}

TEST_F(ReadFileTest, WindowsLogWithByteOrderMark) {
    // The two lines differ in encoding: a UTF-8 mark opens the file, yet the second line holds the
    // single byte E9, which must still be read as "é". The mark must not hide the first tag.
    ASSERT_TRUE(
        Analyze("\xEF\xBB\xBF<CALL:5>F1ABC<COUNTRY:14>Reunion Island<EOR>\r\n"
                "<CALL:5>F2ABC<COUNTRY:7>R\xE9union<EOR>\r\n"));
    EXPECT_EQ(Hints("Reunion Island"), "Reunion Island:\tF1ABC, , , , ");
    ASSERT_EQ(Errors().size(), 1U);
    EXPECT_EQ(Errors()[0], "Réunion\tF2ABC\t");
}

}  // namespace
}  // namespace zelvora

namespace zelvora {
namespace {

// Logs pieced together from fields, values, line ends and stray fragments: every run either
// succeeds with lists that add up, or is abandoned with a ConversionError.
TEST_F(ReadFileTest, PiecedTogetherLogsNeverBreakTheRun) {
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
    // The order matters: the first eight entries, up to the byte-order mark, are added whenever
    // drawn, while the later ones pass through a further one-in-eight draw below. A new entry
    // belongs on the right side of that border, or the 8 must change with it.
    const char* noise[] = {"<EOR>",        "<eor>", "<EOH>", "\n", "\r\n", " ",        "\t",
                           "\xEF\xBB\xBF", "text ", "<",     ":",  ">",    "<CALL:x>", "<DXCC:>"};
    // A fixed seed, so a failing log comes up again when the same build is run again.
    std::uint64_t state = 12345;
    auto next = [&state](std::uint64_t n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The upper bits are used because the low bits of such a generator repeat after short
        // periods. Unsigned overflow in the step above wraps and is intended.
        return static_cast<std::size_t>((state >> 33) % n);
    };
    int succeeded = 0;
    int abandoned = 0;
    for (int run = 0; run < 150; ++run) {
        std::string log;
        const std::size_t length = 1 + next(60);
        for (std::size_t i = 0; i < length; ++i) {
            if (next(4) == 0) {
                // Stray fragments that break a length are kept rare.
                const std::size_t n = next(std::size(noise));
                if (n < 8 || next(8) == 0) log += noise[n];
                continue;
            }
            const std::string value = values[next(std::size(values))];
            const std::string type = next(5) == 0 ? ":S" : "";
            // The length, 0 to 11, is drawn independently of the value, so values are cut short in
            // some fields and lengths run past the end in others.
            log += "<" + std::string(tags[next(std::size(tags))]) + ":" + std::to_string(next(12)) +
                   type + ">" + value;
        }
        SCOPED_TRACE(log);
        // Odd runs use the other band list, so the number of bands is read again from the
        // reference table in the loop below.
        session.Reference.SetBandList(run % 2 == 1);
        bool ok = false;
        try {
            ok = Analyze(log);
        } catch (const ConversionError&) {
            EXPECT_EQ(test::WorkingFiles(), std::vector<std::string>{});
            ++abandoned;
            continue;
        }
        ASSERT_TRUE(ok);
        ++succeeded;
        // Every row of the loaded list is listed; a deleted entity only where it was worked.
        std::size_t loadedRows = 0;
        // Rows inserted for deleted entities are left out here, which makes this the lower bound
        // for the lists; the full row count is the upper bound.
        for (int r = 0; r < session.Reference.NumOfCountries(); ++r)
            if (!session.Reference.IsInsertedCountry(r)) ++loadedRows;
        // Every third band is enough to cover the range and keeps the 150 runs short.
        for (int b = 0; b < session.Reference.Bands; b += 3)
            for (int m = 0; m < Modes; ++m) {
                const ResultLists dx = BuildResultLists(session, AnalysisKind::DX, b, m);
                const std::size_t listed =
                    dx.Confirmed.size() + dx.Unconfirmed.size() + dx.Needed.size();
                ASSERT_GE(listed, loadedRows);
                ASSERT_LE(listed, static_cast<std::size_t>(session.Reference.NumOfCountries()));
                // Each unconfirmed entry needs its own details entry.
                ASSERT_EQ(dx.Details.size(), dx.Unconfirmed.size());
                const ResultLists was = BuildResultLists(session, AnalysisKind::WAS, b, m);
                // States have no inserted rows, so the three lists together hold all 50 for any
                // band and mode.
                ASSERT_EQ(was.Confirmed.size() + was.Unconfirmed.size() + was.Needed.size(), 50U);
            }
    }
    // Both outcomes must be common, or the table no longer tests what it is meant to.
    EXPECT_GT(succeeded, 30);
    EXPECT_GT(abandoned, 5);
}

}  // namespace
}  // namespace zelvora
