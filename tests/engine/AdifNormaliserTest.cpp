/*
 * Checks how an ADIF log is normalised and read, from raw bytes to single values. The value tests
 * run tables of single lines through GetValue and compare it with TaggedValueView. The
 * ReformatFileTest tests write a log into a scratch folder, run ReformatFile on it and look at the
 * four things it leaves behind: the working file, the record count, the status line and the dialog
 * messages. Its failure tests provoke real system errors through TMPDIR, permissions, a file size
 * limit and special files. The last tests take DecodeLine and LineReader on their own, down to
 * encodings, line ends and buffer refills.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "EngineTest.h"
#include "base/LineDecoding.h"
#include "base/LineReader.h"
#include "engine/AdifNormaliser.h"

namespace zelvora {
namespace {

using test::Exists;
using test::ReadWholeFile;
using test::RecordingDialogs;
using test::RecordingView;
using test::ScratchFolder;
using test::WriteFile;

// One table row for two tests. In the first, value is the exact result expected; in the error test
// it is a piece of text the message must contain.
struct ValueCase {
    const char* line;
    const char* value;
};

// The length is an upper bound: "<NAME:3>Johnson" is cut to "Joh", while "<NAME:10>Jo" gives the
// two characters there are and no error. Trimming comes before counting, so "<COMMENT:5>x " yields
// "x" and not "x ".
TEST(GetValue, TakesTheLengthOfTheFirstField) {
    const ValueCase cases[] = {
        {"<CALL:6>N0CALL", "N0CALL"},
        {"<call:6>n0call", "n0call"},
        {"<NAME:3>Johnson", "Joh"},
        {"<NAME:10>Jo", "Jo"},
        {"<CALL:0>", ""},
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

// The quoted text is what stands between the first ":" of the tag and the next ":" or ">". With
// "<QSO_DATE::D>" that is nothing, hence ''. A tag that is never closed also reports '', even
// though "<CALL:6" has a digit. A value of eleven nines is all digits but does not fit a 32-bit
// integer, and it is refused like any other bad length.
TEST(GetValue, LengthThatIsNoWholeNumberNamesTheText) {
    const ValueCase cases[] = {
        {"<CALL:x>N0CALL", "'x'"},
        {"<CALL:>N0CALL", "''"},
        {"<CALL:6", "''"},
        {"<CALL:6x>N0CALL", "'6x'"},
        {"<CALL:1.5>N0CALL", "'1.5'"},
        {"<QSO_DATE::D>20240101", "''"},
        {"<CALL:99999999999>N0CALL", "'99999999999'"},
        {"<CALL:-2>N0CALL", "'-2'"},  // no length is below 0
        {"<CALL:-0>", "'-0'"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            GetValue(c.line);
            // Reached only when GetValue returns normally; without it a wrongly accepted length
            // would pass unnoticed.
            ADD_FAILURE() << "no ConversionError";
        } catch (const ConversionError& error) {
            // The expected text includes its quotes. For an empty length this matters: a bare
            // empty string would be found in any message, whereas '' has to be there.
            EXPECT_NE(std::string(error.what()).find(c.value), std::string::npos) << error.what();
        }
    }
}

// The analysis takes a known tag's value without looking for its ":" again; it must give
// what GetValue gives, errors included.
TEST(GetValue, KnownTagGivesTheSameValueOrError) {
    // Each tag ends with its ":", so its size is the offset at which the length begins. Three tags
    // with fourteen tails make 42 lines, among them one that stops right after the colon and ones
    // without a ">".
    const char* tags[] = {"<CALL:", "<qso_date:", "<LOTW_QSL_RCVD:"};
    const char* tails[] = {"6>N0CALL", "3>AB",  "8:D>20240101", "0>",  "+2>AB", "x>AB", ">AB",
                           "6",        "2:>AB", "-1>AB",        "2>é", "2:D",   "",     "3>a>b:c"};
    // Folds a returned value or a thrown error into one string, so that both functions can be
    // compared with a single check. The prefix keeps a value from matching an error that happens
    // to have the same text.
    auto outcome = [](auto&& get) {
        try {
            return "value " + std::string(get());
        } catch (const ConversionError& error) {
            return std::string("error ") + error.what();
        }
    };
    for (const char* tag : tags)
        for (const char* tail : tails) {
            const std::string line = std::string(tag) + tail;
            SCOPED_TRACE(line);
            const std::size_t tagLength = std::string_view(tag).size();
            // The whole message is compared, so a change to the wording of an error has to reach
            // both functions.
            EXPECT_EQ(outcome([&] { return TaggedValueView(line, tagLength); }),
                      outcome([&] { return GetValueView(line); }));
        }
}

// Only ENOENT has a sentence of its own; another error is given by its number. The 13 is the value
// of EACCES on Linux, written out here.
TEST(FileErrorMessage, NamesMissingFileOrErrorNumber) {
    EXPECT_EQ(FileErrorMessage(ENOENT, "my log.adi"), "File \"my log.adi\" Not Found.");
    EXPECT_EQ(FileErrorMessage(EACCES, "my log.adi"), "Error # 13 reading my log.adi");
}

// Gives each test a fresh scratch folder, view and dialogs, so messages and statuses do not carry
// over from one test to the next. Files are named relative to the scratch folder.
class ReformatFileTest : public ::testing::Test {
  protected:
    // Normalises `input` and returns the working file's lines (CR LF checked and removed).
    std::vector<std::string> Normalise(const std::string& input, int* records = nullptr) {
        WriteFile("log.adi", input);
        // Starts at a count no log can have, so a run that leaves it unset shows up in the
        // comparison.
        int n = -1;
        WorkingFile work;
        // An EXPECT, because the ASSERT macros return without a value and so cannot be used in a
        // function that returns one.
        EXPECT_TRUE(ReformatFile("log.adi", work, n, view, dialogs));
        if (records != nullptr) *records = n;
        const std::string text = ReadWholeFile(work.Path());
        std::vector<std::string> lines;
        std::size_t start = 0;
        // For "<CALL:1>A\r\n<EOR>\r\n" the first CR LF is found at 9, so the line is bytes 0 to 8
        // and the search goes on at 11. The last line needs its CR LF too, or the check fails.
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            EXPECT_NE(end, std::string::npos) << "line without CR LF";
            // Stops before npos is used as a position: npos + 2 wraps round to 1 and the loop
            // would start over from there.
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

// The lines expected in the working file, without line ends, and how many of them count as
// records.
struct SplitCase {
    const char* input;
    std::vector<std::string> lines;
    int records;
};

// A line with at most one "<" is copied whole, including text in front of the tag. With two or
// more it is cut before each "<" and the text ahead of the first is dropped, which is why
// "Exported log " survives alone but vanishes once <EOH> follows. The cut does not look at
// lengths: a "<" inside a comment value starts a new line as well. Records are counted on the
// resulting lines, in either case of letters, so "<EOR> " with a trailing blank does not count.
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
        // One tag a line, as most exports have it; only one CR belongs to the line end.
        {"<CALL:1>A\r\n<EOR>\r\n\r\n x\r\r\n<eor>\n<CALL:1>B<EOR>\r\n<EOR>\r\n",
         {"<CALL:1>A", "<EOR>", "", " x\r", "<eor>", "<CALL:1>B", "<EOR>", "<EOR>"},
         4},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.input);
        int records = -1;
        EXPECT_EQ(Normalise(c.input, &records), c.lines);
        EXPECT_EQ(records, c.records);
    }
}

// The encoding is settled line by line: both spellings of the country must come out as the same
// UTF-8 text from one file.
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

// On the second line the three bytes are ordinary UTF-8 content and are kept.
TEST_F(ReformatFileTest, ByteOrderMarkOnlyCountsAtTheStart) {
    const auto lines = Normalise("<EOR>\n\xEF\xBB\xBF<EOR>\n");
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[1], "\xEF\xBB\xBF<EOR>");
}

TEST_F(ReformatFileTest, ShowsParsingThenLeavesTheStatusAsItIs) {
    Normalise("<EOR>\n");
    // Guards front(), which must not be called on an empty list.
    ASSERT_FALSE(view.Statuses.empty());
    EXPECT_EQ(view.Statuses.front(), "Parsing log.adi...");
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(ReformatFileTest, WorkingFileIsNewPrivateAndNeverALinkPlantedBeforeIt) {
    // Links under the name the working file once had, in the current and the temporary folder.
    WriteFile("decoy.txt", "keep me");
    std::filesystem::create_directory("tmp");
    ::setenv("TMPDIR", (folder.Path() / "tmp").c_str(), 1);
    // If the working file were opened under this fixed name, the write would go through the link
    // and overwrite decoy.txt.
    std::filesystem::create_symlink(folder.Path() / "decoy.txt", "ADIFFileReformat-1234.tmp");
    std::filesystem::create_symlink(folder.Path() / "decoy.txt", "tmp/ADIFFileReformat-1234.tmp");
    WriteFile("log.adi", "<CALL:3>A1A<EOR>\n");

    WorkingFile first;
    WorkingFile second;  // a second analysis at the same time gets a file of its own
    int records = 0;
    ASSERT_TRUE(ReformatFile("log.adi", first, records, view, dialogs));
    ASSERT_TRUE(ReformatFile("log.adi", second, records, view, dialogs));
    for (const WorkingFile* work : {&first, &second}) {
        const std::filesystem::path path = work->Path();
        EXPECT_EQ(path.parent_path(), folder.Path() / "tmp");
        EXPECT_TRUE(path.filename().string().starts_with("ADIFFileReformat-"));
        EXPECT_EQ(path.extension(), ".tmp");
        // symlink_status looks at the name itself. Plain status would follow a link and report its
        // target as a regular file.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        // Masks out the file type and leaves the permission bits: read and write for the owner,
        // nothing for group and others.
        EXPECT_EQ(info.st_mode & 0777, 0600U);
        EXPECT_EQ(ReadWholeFile(path), "<CALL:3>A1A\r\n<EOR>\r\n");
    }
    EXPECT_NE(first.Path(), second.Path());
    EXPECT_EQ(ReadWholeFile("decoy.txt"), "keep me");

    // Copied beforehand, since the name is still needed after Remove.
    const std::string path = first.Path();
    first.Remove();
    EXPECT_FALSE(Exists(path));
    EXPECT_TRUE(Exists(second.Path()));
}

TEST_F(ReformatFileTest, MissingLogIsReportedAndNoWorkingFileWritten) {
    // A value other than 0, to show that the count is reset even when the log cannot be opened.
    int records = 7;
    WorkingFile work;
    EXPECT_FALSE(ReformatFile("no such log.adi", work, records, view, dialogs));
    ASSERT_EQ(dialogs.Messages.size(), 1U);
    EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Error);
    EXPECT_EQ(dialogs.Messages[0].Text, "File \"no such log.adi\" Not Found.");
    EXPECT_EQ(view.StatusLine(), "");
    EXPECT_EQ(records, 0);
    EXPECT_EQ(test::WorkingFiles(), std::vector<std::string>{});
}

// The log exists, so the ENOENT comes from creating the working file. The message must therefore
// name the temporary folder and not say that the log was not found.
TEST_F(ReformatFileTest, WorkingFileThatCannotBeCreatedStopsTheRun) {
    WriteFile("log.adi", "<EOR>\n");
    const std::string missing = (folder.Path() / "no such folder").string();
    ::setenv("TMPDIR", missing.c_str(), 1);
    int records = 0;
    WorkingFile work;
    EXPECT_FALSE(ReformatFile("log.adi", work, records, view, dialogs));
    ASSERT_EQ(dialogs.Messages.size(), 1U);
    EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Error);
    EXPECT_EQ(dialogs.Messages[0].Text,
              "Error # 2 writing the working file in " + missing + ": No such file or directory");
    EXPECT_EQ(view.StatusLine(), "");
}

TEST_F(ReformatFileTest, ReadOnlyTemporaryFolderStopsTheRun) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    WriteFile("log.adi", "<EOR>\n");
    std::filesystem::create_directory("locked");
    // Read and execute let the owner list and enter the folder, but without write permission no
    // file can be created in it.
    std::filesystem::permissions(
        "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::string locked = (folder.Path() / "locked").string();
    ::setenv("TMPDIR", locked.c_str(), 1);
    int records = 0;
    WorkingFile work;
    EXPECT_FALSE(ReformatFile("log.adi", work, records, view, dialogs));
    ASSERT_EQ(dialogs.Messages.size(), 1U);
    EXPECT_EQ(dialogs.Messages[0].Text, "Error # " + std::to_string(EACCES) +
                                            " writing the working file in " + locked +
                                            ": Permission denied");
    std::filesystem::permissions("locked", std::filesystem::perms::owner_all);
}

TEST_F(ReformatFileTest, FullDiskRemovesThePartialWorkingFile) {
    // A file size limit fails the writes as a full disk does, for root as well.
    std::string log;
    // Each record takes 31 bytes in the log and 36 in the working file, where its three lines end
    // in CR LF. That makes 720,000 bytes of output against a limit of 65,536, so writing fails
    // after about 1,820 records. The log has to be written before the limit is set, as the limit
    // holds for the whole process.
    for (int i = 0; i < 20000; ++i) log += "<CALL:6>N0CALL<BAND:3>20M<EOR>\n";
    WriteFile("log.adi", log);
    struct rlimit previous {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // The default action of SIGXFSZ ends the process. When it is ignored, the write fails with
    // EFBIG instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Copies the hard limit along and lowers only the soft one, which can be raised again without
    // privileges.
    struct rlimit small = previous;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    int records = 0;
    WorkingFile work;
    // The result is kept and checked later, so that the limit and the signal handler are restored
    // before a failed ASSERT can leave the test.
    const bool ok = ReformatFile("log.adi", work, records, view, dialogs);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(ok);
    ASSERT_EQ(dialogs.Messages.size(), 1U);
    EXPECT_EQ(dialogs.Messages[0].Text, "Error # " + std::to_string(EFBIG) +
                                            " writing the working file in " +
                                            folder.Path().string() + ": File too large");
    // Checked while work is still in scope, so the partial file must be gone through ReformatFile
    // itself and not through the end of the object's life.
    EXPECT_EQ(test::WorkingFiles(), std::vector<std::string>{});
    EXPECT_EQ(view.StatusLine(), "");
}

TEST_F(ReformatFileTest, LogsThatAreNoRegularFilesAreRefusedAtOnce) {
    ASSERT_EQ(::mkfifo("pipe.adi", 0600), 0);  // no writer: opening it to read would block
    const std::pair<const char*, const char*> cases[] = {
        {"/dev/zero", "File \"/dev/zero\" is a device, not a log file."},
        {"/dev/urandom", "File \"/dev/urandom\" is a device, not a log file."},
        {"pipe.adi", "File \"pipe.adi\" is a pipe, not a log file."},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        // The list is shared by the passes of the loop, and each expects exactly one message.
        dialogs.Messages.clear();
        int records = 0;
        WorkingFile work;
        EXPECT_FALSE(ReformatFile(name, work, records, view, dialogs));
        ASSERT_EQ(dialogs.Messages.size(), 1U);
        EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Error);
        EXPECT_EQ(dialogs.Messages[0].Text, message);
        EXPECT_EQ(test::WorkingFiles(), std::vector<std::string>{});
    }
}

// The name fits the prefix and extension of a working file, so any clean-up that went by name
// alone would delete the user's log.
TEST_F(ReformatFileTest, ALogNamedLikeAWorkingFileIsReadAndKept) {
    const std::string log = "<CALL:3>A1A<EOR>\n";
    WriteFile("ADIFFileReformat-1234.tmp", log);
    int records = 0;
    WorkingFile work;
    EXPECT_TRUE(ReformatFile("ADIFFileReformat-1234.tmp", work, records, view, dialogs));
    EXPECT_EQ(records, 1);
    EXPECT_EQ(ReadWholeFile("ADIFFileReformat-1234.tmp"), log);
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(ReformatFileTest, LogThatCannotBeReadIsAnErrorNotAnEmptyLog) {
    std::filesystem::create_directory("folder.adi");
    int records = 0;
    WorkingFile work;
    // On Linux a directory can be opened for reading and only the read fails, with EISDIR. Taking
    // that failure for the end of the file would give an empty log without any message.
    EXPECT_FALSE(ReformatFile("folder.adi", work, records, view, dialogs));
    ASSERT_EQ(dialogs.Messages.size(), 1U);
    EXPECT_EQ(dialogs.Messages[0].Text,
              "Error # " + std::to_string(EISDIR) + " reading folder.adi");
    EXPECT_EQ(view.StatusLine(), "");
}

TEST_F(ReformatFileTest, ReadErrorInTheMiddleOfTheLogIsReported) {
    // Reading this file from its start fails with EIO on Linux: address 0 is never mapped.
    int records = 0;
    WorkingFile work;
    // The path counts as a regular file and opens normally, so it gets past the check for devices
    // and pipes and fails only on the read.
    EXPECT_FALSE(ReformatFile("/proc/self/mem", work, records, view, dialogs));
    ASSERT_EQ(dialogs.Messages.size(), 1U);
    EXPECT_EQ(dialogs.Messages[0].Text,
              "Error # " + std::to_string(EIO) + " reading /proc/self/mem");
    EXPECT_EQ(view.StatusLine(), "");
}

TEST(DecodeLine, Windows1252BytesBecomeTheirCharacters) {
    // A line is taken either as UTF-8 or as Windows-1252, never as a mixture. In the last row ED
    // A0 80 would encode the surrogate U+D800, so the bytes are read singly: ED is í, A0 a
    // no-break space and 80 the euro sign.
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
    // Longer than the 1 MiB buffer used in the next test, so at that size a line has to be pieced
    // together from several reads.
    const std::string longLine(3'000'000, 'a');
    // The last line ends in a CR without LF, and that CR is dropped as well.
    WriteFile("lines.txt", "one\r\n\n" + longLine + "\r\nlast\r");
    LineReader in("lines.txt");
    std::vector<std::string> lines;
    std::string line;
    while (in.ReadLine(line)) lines.push_back(line);
    EXPECT_EQ(in.ReadError(), 0);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0], "one");
    EXPECT_EQ(lines[1], "");
    // Compares sizes, so a failure prints two numbers and not three million characters.
    EXPECT_EQ(lines[2].size(), longLine.size());
    EXPECT_EQ(lines[3], "last");
}

TEST(LineReader, PlainLinesComeTogetherAndTheOthersOneByOne) {
    ScratchFolder folder;
    // A byte-order mark, plain lines, a Windows-1252 line, plain lines, a last line without LF.
    WriteFile("lines.txt", "\xEF\xBB\xBFone\r\ntwo\n\nR\xE9union\r\nthree\r\nfour\nlast");
    // Four bytes hold hardly any of these lines, while 1 MiB holds the whole file.
    for (const std::size_t buffer : {std::size_t{4}, std::size_t{1} << 20}) {
        SCOPED_TRACE(buffer);
        LineReader in("lines.txt", buffer);
        std::string together;  // each stretch between [ and ]
        for (;;) {
            // Asked first on each pass, because ReadLine would also take a plain line. The stretch
            // keeps its raw line ends; an empty one means that the next line needs ReadLine, or
            // that the file is at its end.
            if (const std::string_view lines = in.PlainLines(); !lines.empty()) {
                together += "[" + std::string(lines) + "]";
                continue;
            }
            std::string_view line;
            if (!in.ReadLine(line)) break;
            together += "<" + std::string(line) + ">";
        }
        EXPECT_EQ(in.ReadError(), 0);
        // A small buffer cuts stretches where it refills; the bytes are the same.
        std::string joined = together;
        std::erase(joined, '[');
        std::erase(joined, ']');
        // The angle brackets stay in, so this also checks that only the Windows-1252 line and the
        // line without LF came through ReadLine, whatever the buffer size.
        EXPECT_EQ(joined, "one\r\ntwo\n\n<R\xC3\xA9union>three\r\nfour\n<last>");
        // Only when the file fits the buffer do the stretches break solely at those two lines, so
        // only then is the exact grouping fixed.
        if (buffer > 4) {
            EXPECT_EQ(together, "[one\r\ntwo\n\n]<R\xC3\xA9union>[three\r\nfour\n]<last>");
        }
    }
}

}  // namespace
}  // namespace zelvora
