// Inputs from the fuzz corpora that guard the reader's shortcuts: lines handed out as views
// into its buffer, the plain-text stretch that skips the encoding check, the buffer that
// starts at the file's size and grows, and the writer's own buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/LineReader.h"
#include "base/TextWriter.h"
#include "support/Files.h"
#include "support/ScratchFolder.h"

namespace zelvora::test {
namespace {

struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

std::vector<std::string> ReadAll(const std::string& path, std::size_t bufferSize) {
    LineReader reader(path, bufferSize);
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.ReadLine(line)) lines.emplace_back(line);
    EXPECT_EQ(reader.ReadError(), 0);
    return lines;
}

TEST(FuzzRegression, LinesAreTheSameForEveryBufferSize) {
    const std::vector<LinesCase> cases = {
        {"byte-order mark, CR LF, Windows-1252 and UTF-8 lines, empty lines, no final LF",
         "\xEF\xBB\xBFplain\r\nCaf\xC3\xA9\ncp1252 \xE9\x80\r\n\r\n\nlast",
         {"plain", "Caf\xC3\xA9", "cp1252 \xC3\xA9\xE2\x82\xAC", "", "", "last"}},
        // An encoded surrogate makes the whole line Windows-1252, the emoji included.
        {"lone CR inside a line, invalid UTF-8",
         "abc\rdef\n\xF0\x9F\x98\x80 \xED\xA0\x80\n",
         {"abc\rdef", "\xC3\xB0\xC5\xB8\xCB\x9C\xE2\x82\xAC \xC3\xAD\xC2\xA0\xE2\x82\xAC"}},
        {"plain text after a converted line is taken as it is",
         "\xE9\nabcdefghijklmnop\nq\xC3\xA9r\n",
         {"\xC3\xA9", "abcdefghijklmnop", "q\xC3\xA9r"}},
        {"the converted byte at the end of a long line",
         "0123456789abcdef0123456789\xE9\n",
         {"0123456789abcdef0123456789\xC3\xA9"}},
        {"a byte-order mark that is not at the start stays",
         "x\n\xEF\xBB\xBFy\n",
         {"x", "\xEF\xBB\xBFy"}},
        {"only a CR", "\r", {""}},
        {"empty file", "", {}},
    };
    ScratchFolder folder;
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("lines.txt", c.bytes);
        for (std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5},
                                 std::size_t{8}, std::size_t{13}, std::size_t{1} << 20}) {
            SCOPED_TRACE(size);
            EXPECT_EQ(ReadAll("lines.txt", size), c.lines);
        }
        LineReader copies("lines.txt");
        std::vector<std::string> copied;
        for (std::string line; copies.ReadLine(line);) copied.push_back(line);
        EXPECT_EQ(copied, c.lines);
    }
}

// The writer's buffer grows up to its chunk and is then written out whenever it fills; a
// line longer than the chunk must still arrive whole, in order.
TEST(FuzzRegression, WriterKeepsLongAndManyLinesWhole) {
    ScratchFolder folder;
    const std::string longLine(3 * (1 << 20) + 7, 'x');
    std::vector<std::string> written;
    {
        TextWriter out("out.txt");
        for (int i = 0; i < 50000; ++i) written.push_back("<CALL:4>K" + std::to_string(i));
        written.push_back(longLine);
        written.push_back("");
        written.push_back("after");
        for (const std::string& line : written) out.WriteLine(line);
        ASSERT_EQ(out.Close(), 0);
    }
    std::string expected;
    for (const std::string& line : written) expected += line + "\r\n";
    EXPECT_EQ(ReadWholeFile("out.txt"), expected);
}

}  // namespace
}  // namespace zelvora::test
