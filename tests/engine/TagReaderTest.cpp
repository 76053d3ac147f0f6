/*
 * Checks the path from the bytes of an ADIF file to a field value. TagReader moves from one "<" to
 * the next and hands out a short head, FieldAt tells from the head which field it is, and the
 * value then comes either from PlainValue, the short way, or from TaggedValueView over TagLine(),
 * the general way. The tests hold the reader against a simple model on random texts and small
 * buffers, and the two ways against each other. After either way, or after neither, the next
 * NextTag must find the following tag.
 */
#include <fcntl.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/AdifNormaliser.h"
#include "engine/FieldTags.h"
#include "engine/TagReader.h"

namespace zelvora {
namespace {

// The head is the text from a "<" on, which may break off early or run into the next line.
struct FieldCase {
    const char* head;
    Field field;
};

// A field is known once its name and the ":" are there, so "<CALL:" is enough while "<CALL" and
// "<CALL>" are not. The end of a record needs its ">". The DEL case guards the folding of case:
// "_" is 0x5F, and setting the bit that turns a capital into a small letter gives 0x7F.
TEST(FieldAt, KnowsEachTagInAnyCaseAndNothingElse) {
    const FieldCase cases[] = {
        {"<CALL:4>K1AB", Call},
        {"<call:4>k1ab", Call},
        {"<CaLl:", Call},
        {"<BAND:3>20M", Band},
        {"<COUNTRY:5>Japan", Country},
        {"<COMMENT:1>x", Comment},
        {"<DXCC:3>291", Dxcc},
        {"<QSL_RCVD:1>Y", Qsl},
        {"<QSO_DATE:8:D>20", Date},
        {"<LOTW_QSL_RCVD:1", LotwQsl},
        {"<lotw_qsl_rcvd:", LotwQsl},
        {"<STATE:2>NY", StateField},
        {"<MODE:2>CW", ModeField},
        {"<TIME_ON:4>1234", Time},
        {"<EOR>", EndOfRecord},
        {"<eOr>\r\n<CALL:", EndOfRecord},
        {"<EOR", NoField},
        {"<EOH>", NoField},
        {"<CALL", NoField},
        {"<CALL>", NoField},
        {"<CALLSIGN:6>", NoField},
        {"<STATION_CALLSIGN:6>N0CALL", NoField},
        {"<QSL\x7FRCVD:1>Y", NoField},  // DEL is no "_" in another case
        {"<QSO_DATE_OFF:8>", NoField},
        {"< CALL:4>", NoField},
        {"<\xC3\x89OR>", NoField},
        {"CALL:4>K1AB", NoField},
        {"<", NoField},
    };
    for (const FieldCase& c : cases) EXPECT_EQ(FieldAt(c.head), c.field) << c.head;
}

// What the reader should report for one tag: the head in raw bytes, the line from "<" on without
// its ending, and the line's number counted from 0.
struct Expected {
    std::string head;
    std::string line;
    long long lineNumber;
};

// The tags of a text whose lines hold one "<" at most, as plainly as it can be said.
std::vector<Expected> ModelTags(const std::string& text) {
    std::vector<Expected> tags;
    long long lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Just one "\r" belongs to the line end. From "\r\r\n" the first one stays in the line,
        // and blanks before it stay too.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (const std::size_t open = line.find('<'); open != std::string::npos) {
            // Begins with "<", so stripping the blanks cannot empty it and back() stays valid.
            std::string rest = line.substr(open);
            while (rest.back() == ' ') rest.pop_back();
            // The head is cut from the whole text, not from the line, so after a short tag it
            // includes the line end and what follows. At the end of the text it is simply shorter.
            tags.push_back({text.substr(start + open, TagReader::kHeadSize), rest, lineNumber});
        }
        ++lineNumber;
        start = end + 1;
    }
    return tags;
}

TEST(TagReader, FindsEveryTagAndItsLineWhateverTheBufferSize) {
    const char* prefixes[] = {"", "", "", "text ", " ", "\xEF\xBB\xBF"};
    const char* tags[] = {"<CALL:4>K1AB",      "<eor>",       "<",       "<QSO_DATE:8:D>20240101",
                          "<NAME:3>J\xC3\xA9", "<BAND:3>20m", "<X:1>\r", "<LOTW_QSL_RCVD:1>Y"};
    const char* ends[] = {"\r\n", "\r\n", "\n", "\r\r\n", "  \r\n", " \n"};
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(7);
    auto pick = [&random](auto& options) { return options[random() % std::size(options)]; };
    for (int run = 0; run < 40; ++run) {
        std::string text;
        const int lines = static_cast<int>(random() % 30);
        for (int i = 0; i < lines; ++i) {
            text += pick(prefixes);
            if (random() % 5 != 0) text += pick(tags);
            if (random() % 10 == 0)
                text += std::string(random() % 100, 'v');  // outgrows the buffer
            text += pick(ends);
        }
        // The last line then has blanks but no "\n", and the end of the file has to close it.
        if (random() % 3 == 0) text += std::string(pick(tags)) + "  ";  // no line end at all
        const std::vector<Expected> expected = ModelTags(text);
        SCOPED_TRACE(text);

        const test::ScratchFolder scratch;
        test::WriteFile("work.tmp", text);
        // With 1 to 17 bytes, tags are cut by the end of the buffer: "<LOTW_QSL_RCVD:1>Y" alone
        // has 18. The last size takes the whole text at once.
        for (std::size_t bufferSize : {std::size_t{1}, std::size_t{2}, std::size_t{7},
                                       std::size_t{17}, std::size_t{1} << 20}) {
            SCOPED_TRACE(bufferSize);
            TagReader in(OpenFile{::open("work.tmp", O_RDONLY | O_CLOEXEC)}, bufferSize);
            ASSERT_TRUE(in.IsOpen());
            std::string_view head;
            std::size_t n = 0;
            while (in.NextTag(head)) {
                // Stops on a surplus tag before expected is indexed past its end.
                ASSERT_LT(n, expected.size());
                EXPECT_EQ(head, expected[n].head);
                // Every other tag has its line read; the rest are skipped by the next search,
                // or, for a field the analysis reads, have their value taken the short way
                // when their line allows it, to the same effect.
                const Field field = FieldAt(head);
                std::string_view value;
                // When PlainValue declines, nothing more is read here, and the next search has to
                // cope with a line left as it was.
                if (n % 2 == 0) {
                    EXPECT_EQ(in.TagLine(), expected[n].line);
                } else if (field < FieldCount &&
                           in.PlainValue(kFieldTags[field].text.size(), value)) {
                    EXPECT_EQ(value,
                              TaggedValueView(expected[n].line, kFieldTags[field].text.size()));
                }
                EXPECT_EQ(in.TagLineNumber(), expected[n].lineNumber);
                ++n;
            }
            // Catches tags that were missed, while the check below tells a real end of file from a
            // read that failed.
            EXPECT_EQ(n, expected.size());
            EXPECT_EQ(in.ReadError(), 0);
        }
    }
}

// The short way is taken for the common line and gives what the general way gives; any
// other line is left to the general way, with the reader where it was.
TEST(TagReader, PlainValueTakesOnlyTheCommonLine) {
    struct Case {
        const char* line;
        bool plain;
        // Null stands for a line on which the general way throws ConversionError.
        const char* value;  // of TaggedValueView over TagLine()
    };
    // The short way needs the length to reach exactly to the line end. In "<CALL:6>K1AB  " the 6
    // covers the two blanks, which are then cut, giving K1AB. With "<CALL:2>K1AB" the general way
    // gives K1, but the short way declines because AB follows.
    const Case cases[] = {
        {"<CALL:4>K1AB\r\n", true, "K1AB"},
        {"<call:4>k1ab\r\n", true, "k1ab"},
        {"<QSO_DATE:8:D>20240101\r\n", true, "20240101"},
        {"<CALL:6>K1AB  \r\n", true, "K1AB"},  // blanks at the line's end go
        {"<CALL:0>\r\n", true, ""},
        {"<COMMENT:3>   \r\n", true, ""},
        {"<COMMENT:22>tnx fer QSO 73, gl dx!\r\n", true, "tnx fer QSO 73, gl dx!"},
        {"<CALL:004>K1AB\r\n", true, "K1AB"},
        {"<CALL:2>K1AB\r\n", false, "K1"},    // more follows the value
        {"<CALL:5>K1AB\r\n", false, "K1AB"},  // the line ends sooner
        {"<CALL:4>K1AB\r\r\n", false, "K1AB"},
        {"<CALL:6>K1AB\r\n\r\n", false, "K1AB"},           // a line end inside the length
        {"<COMMENT:2>J\xC3\xA9\r\n", false, "J\xC3\xA9"},  // lengths count code points
        {"<CALL:+4>K1AB\r\n", false, "K1AB"},
        {"<CALL:0000000004>K1AB\r\n", false, "K1AB"},
        {"<CALL:4 >K1AB\r\n", false, nullptr},
        {"<CALL:>K1AB\r\n", false, nullptr},
        {"<CALL:4K1AB\r\n<EOR>\r\n", false, nullptr},
        {"<QSO_DATE:8:D\r\n<EOR>\r\n", false, nullptr},
    };
    const test::ScratchFolder scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The extra record end gives the last check a tag to find after the line under test.
        test::WriteFile("work.tmp", std::string(c.line) + "<EOR>\r\n");
        TagReader in(OpenFile{::open("work.tmp", O_RDONLY | O_CLOEXEC)});
        std::string_view head;
        ASSERT_TRUE(in.NextTag(head));
        ASSERT_LT(FieldAt(head), FieldCount);
        const std::size_t tagLength = kFieldTags[FieldAt(head)].text.size();
        std::string_view value;
        EXPECT_EQ(in.PlainValue(tagLength, value), c.plain);
        if (c.plain) {
            EXPECT_EQ(value, c.value);
        } else if (c.value == nullptr) {
            // PlainValue has already declined here, so this also shows that the whole line can
            // still be read afterwards.
            EXPECT_THROW(TaggedValueView(in.TagLine(), tagLength), ConversionError);
        } else {
            EXPECT_EQ(TaggedValueView(in.TagLine(), tagLength), c.value);
        }
        // Whichever way was taken, the search must go on behind this line and not skip the tag
        // after it.
        ASSERT_TRUE(in.NextTag(head));
        EXPECT_EQ(FieldAt(head), EndOfRecord);
    }
}

}  // namespace
}  // namespace zelvora
