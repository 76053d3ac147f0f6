#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/LineDecoding.h"
#include "base/LineReader.h"
#include "support/Files.h"
#include "support/ScratchFolder.h"

namespace zelvora {
namespace {

using test::ScratchFolder;
using test::WriteFile;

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
    const std::string text = "one\r\n\n" + longLine + "\r\nlast\r";
    WriteFile("lines.txt", text);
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
    // The analysis's progress is told in these bytes.
    EXPECT_EQ(in.BytesRead(), text.size());
}

TEST(LineReader, PlainLinesComeTogetherAndTheOthersOneByOne) {
    ScratchFolder folder;
    // A byte-order mark, plain lines, a Windows-1252 line, plain lines, a last line without LF.
    WriteFile("lines.txt", "\xEF\xBB\xBFone\r\ntwo\n\nR\xE9union\r\nthree\r\nfour\nlast");
    for (const std::size_t buffer : {std::size_t{4}, std::size_t{1} << 20}) {
        SCOPED_TRACE(buffer);
        LineReader in("lines.txt", buffer);
        std::string together;  // each stretch between [ and ]
        for (;;) {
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
        EXPECT_EQ(joined, "one\r\ntwo\n\n<R\xC3\xA9union>three\r\nfour\n<last>");
        if (buffer > 4) {
            EXPECT_EQ(together, "[one\r\ntwo\n\n]<R\xC3\xA9union>[three\r\nfour\n]<last>");
        }
    }
}

// File names are the file system's bytes: a reader asked for them leaves other bytes alone.
TEST(LineReader, BytesThatAreNoUtf8AreDecodedOrKeptAsAsked) {
    ScratchFolder folder;
    WriteFile("names.txt", "/logs/K\xF6ln.adi\r\n/logs/K\xC3\xB6ln.adi\n");
    const std::pair<LineReader::OtherBytes, std::vector<std::string>> cases[] = {
        {LineReader::OtherBytes::Windows1252, {"/logs/K\xC3\xB6ln.adi", "/logs/K\xC3\xB6ln.adi"}},
        {LineReader::OtherBytes::AsBytes, {"/logs/K\xF6ln.adi", "/logs/K\xC3\xB6ln.adi"}},
    };
    for (const auto& [otherBytes, expected] : cases) {
        LineReader in("names.txt", 1 << 16, LineReader::Utf16::AsBytes, otherBytes);
        std::vector<std::string> lines;
        for (std::string line; in.ReadLine(line);) lines.push_back(line);
        EXPECT_EQ(lines, expected);
    }
}

}  // namespace
}  // namespace zelvora
