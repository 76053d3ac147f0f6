#include <gtest/gtest.h>

#include <filesystem>

#include "AdifNormaliser.h"
#include "TestSupport.h"
#include "TextFile.h"

namespace zelvora {
namespace {

using test::Exists;
using test::ReadWholeFile;
using test::RecordingDialogs;
using test::RecordingView;
using test::ScratchFolder;
using test::WriteFile;

struct ValueCase {
    const char* line;
    const char* value;
};

TEST(GetValue, TakesTheLengthOfTheFirstField) {
    const ValueCase cases[] = {
        {"<CALL:6>N0CALL", "N0CALL"},
        {"<call:6>n0call", "n0call"},
        {"<NAME:3>Johnson", "Joh"},
        {"<NAME:10>Jo", "Jo"},
        {"<CALL:0>", ""},
        {"<CALL:-2>N0CALL", ""},
        {"  <BAND:3>20M  ", "20M"},
        {"<CALL:6>N0CALL ", "N0CALL"},
        {"<COMMENT:5>x ", "x"},  // the line is trimmed first
        // A data-type indicator is valid ADIF.
        {"<QSO_DATE:8:D>20240101", "20240101"},
        {"<qso_date:8:d>20240101", "20240101"},
        {"<DXCC:3:N>291", "291"},
        // Lengths count code points, not bytes.
        {"<COUNTRY:7>Réunion Island", "Réunion"},
        {"<NAME:2>ÅÄÖ", "ÅÄ"},
        // The normaliser may copy a line with text in front of its only tag.
        {"Exported log <ADIF_VER:5>3.1.4", "3.1.4"},
        // ... and text that holds a ":" or ">" of its own does not upset the length.
        {"QTH: Alencon <CALL:5>F1ABC", "F1ABC"},
        {"73 > 55 <BAND:3>20M", "20M"},
        {"a:b>c <CALL:0:S>", ""},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(GetValue(c.line), c.value);
    }
}

TEST(GetValue, LengthThatIsNoWholeNumberNamesTheText) {
    const ValueCase cases[] = {
        {"<CALL:x>N0CALL", "'x'"},
        {"<CALL:>N0CALL", "''"},
        {"<CALL:6", "''"},
        {"<CALL:6x>N0CALL", "'6x'"},
        {"<CALL:1.5>N0CALL", "'1.5'"},
        {"<QSO_DATE::D>20240101", "''"},
        {"<CALL:99999999999>N0CALL", "'99999999999'"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            GetValue(c.line);
            ADD_FAILURE() << "no ConversionError";
        } catch (const ConversionError& error) {
            EXPECT_NE(std::string(error.what()).find(c.value), std::string::npos) << error.what();
        }
    }
}

TEST(FileErrorMessage, NamesMissingFileOrErrorNumber) {
    EXPECT_EQ(FileErrorMessage(ENOENT, "my log.adi"), "File \"my log.adi\" Not Found.");
    EXPECT_EQ(FileErrorMessage(EACCES, "my log.adi"), "Error # 13 reading my log.adi");
}

class ReformatFileTest : public ::testing::Test {
  protected:
    // Normalises `input` and returns the working file's lines (CR LF checked and removed).
    std::vector<std::string> Normalise(const std::string& input, int* records = nullptr) {
        WriteFile("log.adi", input);
        int n = -1;
        EXPECT_TRUE(ReformatFile("log.adi", n, view, dialogs));
        if (records != nullptr) *records = n;
        const std::string text = ReadWholeFile(TempFileName);
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            EXPECT_NE(end, std::string::npos) << "line without CR LF";
            if (end == std::string::npos) break;
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

    ScratchFolder folder;
    RecordingView view;
    RecordingDialogs dialogs;
};

struct SplitCase {
    const char* input;
    std::vector<std::string> lines;
    int records;
};

TEST_F(ReformatFileTest, PutsEveryTagOnALineOfItsOwn) {
    const SplitCase cases[] = {
        {"<CALL:6>N0CALL<BAND:3>20M<MODE:2>CW<EOR>\n",
         {"<CALL:6>N0CALL", "<BAND:3>20M", "<MODE:2>CW", "<EOR>"},
         1},
        {"<CALL:6>N0CALL <BAND:3>20M <eor>\n", {"<CALL:6>N0CALL ", "<BAND:3>20M ", "<eor>"}, 1},
        // Only a line that is exactly "<EOR>" counts.
        {"<EOR> <EOR>\n  <EOR>\nend<EOR>\n<EOR>x\n",
         {"<EOR> ", "<EOR>", "  <EOR>", "end<EOR>", "<EOR>x"},
         1},
        {"Exported log <ADIF_VER:5>3.1.4\n", {"Exported log <ADIF_VER:5>3.1.4"}, 0},
        {"Exported log <ADIF_VER:5>3.1.4 <EOH>\n", {"<ADIF_VER:5>3.1.4 ", "<EOH>"}, 0},
        {"<COMMENT:5>x < y<EOR>\n", {"<COMMENT:5>x ", "< y", "<EOR>"}, 1},
        {"\n\nplain text\n", {"", "", "plain text"}, 0},
        // The second half of a value broken over a line is kept only on a line with one "<".
        {"<COMMENT:9>two\nlines<EOR>\n", {"<COMMENT:9>two", "lines<EOR>"}, 0},
        {"<COMMENT:9>two\nlines<CALL:1>A<EOR>\n", {"<COMMENT:9>two", "<CALL:1>A", "<EOR>"}, 1},
        // Line ends: CR LF, LF, and a last line without any.
        {"<CALL:1>A<EOR>\r\n<CALL:1>B<EOR>\n<CALL:1>C<EOR>",
         {"<CALL:1>A", "<EOR>", "<CALL:1>B", "<EOR>", "<CALL:1>C", "<EOR>"},
         3},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.input);
        int records = -1;
        EXPECT_EQ(Normalise(c.input, &records), c.lines);
        EXPECT_EQ(records, c.records);
    }
}

TEST_F(ReformatFileTest, ReadsUtf8AndWindows1252AndDropsTheByteOrderMark) {
    // Line 1 is UTF-8 after a BOM, line 2 is Windows-1252 ("Réunion", "Œ" and "€").
    const std::string input =
        "\xEF\xBB\xBF<COUNTRY:7>R\xC3\xA9union<EOR>\r\n"
        "<COUNTRY:7>R\xE9union<NAME:2>\x8C\x80<EOR>\r\n";
    const auto lines = Normalise(input);
    const std::vector<std::string> expected = {"<COUNTRY:7>Réunion", "<EOR>", "<COUNTRY:7>Réunion",
                                               "<NAME:2>Œ€", "<EOR>"};
    EXPECT_EQ(lines, expected);
}

TEST_F(ReformatFileTest, ByteOrderMarkOnlyCountsAtTheStart) {
    const auto lines = Normalise("<EOR>\n\xEF\xBB\xBF<EOR>\n");
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[1], "\xEF\xBB\xBF<EOR>");
}

TEST_F(ReformatFileTest, ShowsParsingThenLeavesTheStatusAsItIs) {
    Normalise("<EOR>\n");
    ASSERT_FALSE(view.status.empty());
    EXPECT_EQ(view.status.front(), "Parsing log.adi...");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ReformatFileTest, OverwritesAnOlderWorkingFile) {
    WriteFile(TempFileName, std::string(5000, 'x'));
    EXPECT_EQ(Normalise("<EOR>\n"), std::vector<std::string>{"<EOR>"});
}

TEST_F(ReformatFileTest, MissingLogIsReportedAndNoWorkingFileWritten) {
    int records = 7;
    EXPECT_FALSE(ReformatFile("no such log.adi", records, view, dialogs));
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs.messages[0].text, "File \"no such log.adi\" Not Found.");
    EXPECT_EQ(view.StatusLine(), "");
    EXPECT_EQ(records, 0);
    EXPECT_FALSE(Exists(TempFileName));
}

TEST_F(ReformatFileTest, WorkingFileThatCannotBeCreatedStopsTheRun) {
    WriteFile("log.adi", "<EOR>\n");
    std::filesystem::create_directory(TempFileName);  // blocks the file even for root
    int records = 0;
    EXPECT_FALSE(ReformatFile("log.adi", records, view, dialogs));
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs.messages[0].text,
              "Error # " + std::to_string(EISDIR) + " reading ADIFFileReformat-1234.tmp");
    EXPECT_EQ(view.StatusLine(), "");
}

TEST_F(ReformatFileTest, TheWorkingFileItselfIsNotAnalysedAndKept) {
    const std::string log = "<CALL:3>A1A<EOR>\n";
    WriteFile(TempFileName, log);
    std::filesystem::create_directory("sub");
    int records = 0;
    for (const std::string& name :
         {std::string(TempFileName), std::string("sub/../") + TempFileName}) {
        SCOPED_TRACE(name);
        dialogs.messages.clear();
        EXPECT_FALSE(ReformatFile(name, records, view, dialogs));
        ASSERT_EQ(dialogs.messages.size(), 1U);
        EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Error);
        EXPECT_EQ(dialogs.messages[0].text, "File \"" + name +
                                                "\" is the working file ADIFFileReformat-1234.tmp; "
                                                "rename it to analyse it.");
        EXPECT_EQ(ReadWholeFile(TempFileName), log);
        EXPECT_EQ(view.StatusLine(), "");
    }
}

TEST_F(ReformatFileTest, LogThatCannotBeReadIsAnErrorNotAnEmptyLog) {
    std::filesystem::create_directory("folder.adi");
    int records = 0;
    EXPECT_FALSE(ReformatFile("folder.adi", records, view, dialogs));
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].text,
              "Error # " + std::to_string(EISDIR) + " reading folder.adi");
    EXPECT_EQ(view.StatusLine(), "");
}

TEST_F(ReformatFileTest, ReadErrorInTheMiddleOfTheLogIsReported) {
    // Reading this file from its start fails with EIO on Linux: address 0 is never mapped.
    int records = 0;
    EXPECT_FALSE(ReformatFile("/proc/self/mem", records, view, dialogs));
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].text,
              "Error # " + std::to_string(EIO) + " reading /proc/self/mem");
    EXPECT_EQ(view.StatusLine(), "");
}

TEST(DecodeLine, Windows1252BytesBecomeTheirCharacters) {
    struct Case {
        std::string raw;
        std::string decoded;
    } cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9", "café"},                    // valid UTF-8 stays
        {"caf\xE9", "café"},                        // Latin-1 range
        {"\x80\x99\x9F", "€™Ÿ"},                    // the 0x80..0x9F block
        {"\x81", "\xC2\x81"},                       // unassigned byte keeps its C1 value
        {"\xC3\x28", "Ã("},                         // broken sequence: the whole line is 1252
        {"\xED\xA0\x80", "í\xC2\xA0\xE2\x82\xAC"},  // a surrogate is no UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        std::string out;
        DecodeLine(c.raw, out);
        EXPECT_EQ(out, c.decoded);
    }
}

TEST(LineReader, LongLinesAndLineEnds) {
    ScratchFolder folder;
    const std::string longLine(3'000'000, 'a');
    WriteFile("lines.txt", "one\r\n\n" + longLine + "\r\nlast\r");
    LineReader in("lines.txt");
    std::vector<std::string> lines;
    std::string line;
    while (in.ReadLine(line)) lines.push_back(line);
    EXPECT_EQ(in.ReadError(), 0);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0], "one");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2].size(), longLine.size());
    EXPECT_EQ(lines[3], "last");
}

}  // namespace
}  // namespace zelvora
