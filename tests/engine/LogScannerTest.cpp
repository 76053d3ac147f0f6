#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "base/Strings.h"
#include "engine/AnalysisTexts.h"
#include "engine/FieldTags.h"
#include "engine/FieldValue.h"
#include "engine/LogScanner.h"
#include "engine/QsoDateTime.h"

namespace zelvora {
namespace {

using test::ScratchFolder;
using test::WriteFile;

struct ValueCase {
    const char* line;
    const char* value;
};

TEST(FieldValue, TakesTheLengthOfTheFirstField) {
    const ValueCase cases[] = {
        {"<CALL:6>N0CALL", "N0CALL"},
        {"<call:6>n0call", "n0call"},
        {"<NAME:3>Johnson", "Joh"},
        {"<NAME:10>Jo", "Jo"},
        {"<CALL:0>", ""},
        {"  <BAND:3>20M  ", "20M"},
        {"<CALL:6>N0CALL ", "N0CALL"},
        {"<COMMENT:5>x ", "x"},  // the line is trimmed first
        {"<COMMENT:3>   ", ""},
        {"<CALL:004>K1AB", "K1AB"},
        {"<CALL:+4>K1AB", "K1AB"},
        {"<CALL:0000000004>K1AB", "K1AB"},
        // A data-type indicator is valid ADIF.
        {"<QSO_DATE:8:D>20240101", "20240101"},
        {"<qso_date:8:d>20240101", "20240101"},
        {"<DXCC:3:N>291", "291"},
        // Lengths count code points, not bytes.
        {"<COUNTRY:7>Réunion Island", "Réunion"},
        {"<NAME:2>ÅÄÖ", "ÅÄ"},
        // Text in front of the tag is passed over, a ":" or ">" in it included.
        {"Exported log <ADIF_VER:5>3.1.4", "3.1.4"},
        {"QTH: Alencon <CALL:5>F1ABC", "F1ABC"},
        {"73 > 55 <BAND:3>20M", "20M"},
        {"a:b>c <CALL:0:S>", ""},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<std::string_view> value = FieldValue(c.line);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.value);
    }
}

// The error message names the tag as TagText gives it.
TEST(FieldValue, LengthThatIsNoWholeNumberGivesNoValue) {
    const ValueCase cases[] = {
        {"<CALL:x>N0CALL", "<CALL:x>"},
        {"<CALL:>N0CALL", "<CALL:>"},
        {"<CALL:6", "<CALL:6"},
        {"<CALL:6x>N0CALL", "<CALL:6x>"},
        {"<CALL:4 >K1AB", "<CALL:4 >"},
        {"<CALL:1.5>N0CALL", "<CALL:1.5>"},
        {"<QSO_DATE::D>20240101", "<QSO_DATE::D>"},
        {"<CALL:99999999999>N0CALL", "<CALL:99999999999>"},
        {"<CALL:-2>N0CALL", "<CALL:-2>"},  // no length is below 0
        {"<CALL:-0>", "<CALL:-0>"},
        {"  note <CALL:x>N0CALL  ", "<CALL:x>"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(FieldValue(c.line), std::nullopt);
        EXPECT_EQ(TagText(c.line), c.value);
    }
}

// The scanner takes a known tag's value without looking for its ":" again; it must give what
// FieldValue gives, the lack of one included.
TEST(FieldValue, KnownTagGivesTheSameValueOrNone) {
    const char* tags[] = {"<CALL:", "<qso_date:", "<LOTW_QSL_RCVD:"};
    const char* tails[] = {"6>N0CALL", "3>AB",  "8:D>20240101", "0>",  "+2>AB", "x>AB", ">AB",
                           "6",        "2:>AB", "-1>AB",        "2>é", "2:D",   "",     "3>a>b:c"};
    for (const char* tag : tags)
        for (const char* tail : tails) {
            const std::string line = std::string(tag) + tail;
            SCOPED_TRACE(line);
            EXPECT_EQ(TaggedFieldValue(line, std::string_view(tag).size()), FieldValue(line));
        }
}

TEST(FileErrorMessage, NamesMissingFileOrErrorNumber) {
    EXPECT_EQ(FileErrorMessage(ENOENT, "my log.adi"), "File \"my log.adi\" Not Found.");
    EXPECT_EQ(FileErrorMessage(EACCES, "my log.adi"), "Error # 13 reading my log.adi");
}

// A record as "CALL=N0CALL BAND=20M", its non-empty fields in the order of kFieldTags.
std::string Fields(const CurrentRecord& record) {
    std::string out;
    for (const FieldTag& tag : kFieldTags) {
        if (tag.target == nullptr) continue;
        const std::string& value = record.*tag.target;
        if (value.empty()) continue;
        if (!out.empty()) out += ' ';
        out += std::string(tag.text.substr(1, tag.text.size() - 2)) + "=" + value;
    }
    if (record.LotwReport) out += out.empty() ? "LoTW" : " LoTW";
    return out;
}

struct Scanned {
    std::vector<std::string> records;
    ScanSummary summary;
    std::optional<AnalysisError> error;
};

Scanned Scan(const std::string& text) {
    WriteFile("log.adi", text);
    Scanned out;
    out.error = ScanLog(
        "log.adi", [&out](CurrentRecord& record) { out.records.push_back(Fields(record)); }, {},
        out.summary);
    return out;
}

struct SplitCase {
    const char* input;
    std::vector<std::string> records;
};

TEST(ScanLog, EveryFieldStartsAtAnOpeningBracket) {
    const ScratchFolder folder;
    const SplitCase cases[] = {
        {"<CALL:6>N0CALL<BAND:3>20m<MODE:2>CW<EOR>\n", {"CALL=N0CALL BAND=20M MODE=CW"}},
        {"<CALL:6>N0CALL <BAND:3>20M <eor>\n", {"CALL=N0CALL BAND=20M"}},
        // A "<" inside a value ends it.
        {"<COMMENT:5>x < y<CALL:1>A<EOR>\n", {"CALL=A COMMENT=x"}},
        // Blanks at a field's end go, blanks inside stay, a tab is no blank.
        {"<COMMENT:9>tnx  73  <CALL:9>K1AB \t  <EOR>\n", {"CALL=K1AB \t COMMENT=tnx  73"}},
        // Values are cut to their length in characters.
        {"<COMMENT:2>Jé<CALL:3>ÅÄÖX<EOR>\n", {"CALL=ÅÄÖ COMMENT=Jé"}},
        {"<QSO_DATE:8:D>20240101<TIME_ON:4:T>1200<DXCC:3:N>291<EOR>\n",
         {"DXCC=291 QSO_DATE=2024-01-01 TIME_ON=12:00"}},
        // Text in front of a line's first "<" is no field.
        {"CALL:3>A1A <CALL:1>B<EOR>\n", {"CALL=B"}},
        // A value broken over lines ends with its line; the rest is text in front of a tag.
        {"<COMMENT:9>two\nlines<CALL:1>A<EOR>\n", {"CALL=A COMMENT=two"}},
        // Any field that starts with "<EOR>" ends a record, in any letter case.
        {"<EOR> <eor>\n  <EOR>\nend<EOR>\n<EOR>x\n", {"", "", "", "", ""}},
        // Line ends: CR LF, LF, and a last line without any; a CR alone ends no line.
        {"<CALL:1>A<EOR>\r\n<CALL:1>B<EOR>\n<CALL:1>C<EOR>", {"CALL=A", "CALL=B", "CALL=C"}},
        {"<CALL:1>A\r\n<EOR>\r\n\r\n x\r\r\n<eor>\n<CALL:1>B<EOR>\r\n<EOR>\r\n",
         {"CALL=A", "", "CALL=B", ""}},
        {"<CALL:3>A\rB<EOR>\r\n", {"CALL=A\rB"}},
        // A field given twice keeps the later value; each record starts empty.
        {"<CALL:3>A1A<CALL:3>B2B<EOR><COUNTRY:5>Japan<EOR>\n", {"CALL=B2B", "COUNTRY=Japan"}},
        // A field the analysis does not read is not looked at, its length neither.
        {"<NAME:x>Joe<FREQ:>14<CALL:1>A<EOR>\n", {"CALL=A"}},
        // Fields after the last "<EOR>" make no record.
        {"<CALL:1>A<EOR>\n<CALL:1>B<COUNTRY:5>Japan\n", {"CALL=A"}},
        {"\n\nplain text\n", {}},
        {"", {}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.input);
        const Scanned scanned = Scan(c.input);
        ASSERT_EQ(scanned.error, std::nullopt) << scanned.error->message;
        EXPECT_EQ(scanned.records, c.records);
        EXPECT_EQ(scanned.summary.records, static_cast<long long>(c.records.size()));
    }
}

TEST(ScanLog, ReadsUtf8Windows1252AndUtf16) {
    const ScratchFolder folder;
    // Line 1 is UTF-8 after a byte-order mark, line 2 Windows-1252 ("Réunion", "Œ" and "€"),
    // line 3 holds a byte-order mark that is no longer at the start: text in front of a tag.
    const std::string text =
        "\xEF\xBB\xBF<COUNTRY:7>R\xC3\xA9union<EOR>\r\n"
        "<COUNTRY:7>R\xE9union<COMMENT:2>\x8C\x80<EOR>\r\n"
        "\xEF\xBB\xBF<CALL:1>A<EOR>\r\n";
    const std::vector<std::string> expected = {"COUNTRY=Réunion", "COUNTRY=Réunion COMMENT=Œ€",
                                               "CALL=A"};
    EXPECT_EQ(Scan(text).records, expected);

    const std::string utf8 = "<CALL:5>F1ABC<COMMENT:9>Réunion \xF0\x9F\x93\xBB<EOR>\r\n";
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "FE FF" : "FF FE");
        EXPECT_EQ(Scan(test::Utf16(utf8, big)).records,
                  std::vector<std::string>{"CALL=F1ABC COMMENT=Réunion \xF0\x9F\x93\xBB"});
    }
}

TEST(ScanLog, QslFoundByEitherFieldWhateverItsValue) {
    const ScratchFolder folder;
    const std::pair<const char*, bool> cases[] = {
        {"<CALL:1>A<EOR>\n", false},
        {"<QSL_RCVD:1>N<EOR>\n", true},
        {"<lotw_qsl_rcvd:0><EOR>\n", true},
        {"<QSL_SENT:1>Y<EOR>\n", false},
    };
    for (const auto& [text, found] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Scan(text).summary.qslFound, found);
    }
}

// The records of a text whose values all have valid lengths, as plainly as the rules can be
// said: lines end at LF less one CR, each "<" starts a field that runs to the next one or the
// line's end less its blanks, "<EOR>" hands the record over.
std::vector<std::string> ModelRecords(const std::string& text) {
    std::vector<std::string> records;
    CurrentRecord record;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        for (std::size_t open = line.find('<'); open != std::string::npos;) {
            const std::size_t next = line.find('<', open + 1);
            std::string piece = line.substr(open, next - open);
            while (piece.size() > 1 && piece.back() == ' ') piece.pop_back();
            open = next;
            const Field field = FieldAt(piece);
            if (field == EndOfRecord) {
                records.push_back(Fields(record));
                record = CurrentRecord();
            } else if (field == LotwApp) {
                record.LotwReport = true;
            } else if (field < FieldCount) {
                const std::string value(*FieldValue(piece));
                std::string& target = record.*kFieldTags[field].target;
                target = field == Band   ? UpperCase(value)
                         : field == Date ? FormatQsoDate(value)
                         : field == Time ? FormatQsoTime(value)
                                         : value;
            }
        }
    }
    return records;
}

TEST(ScanLog, RecordsFollowTheSplittingRule) {
    const ScratchFolder folder;
    const char* prefixes[] = {"", "", "", "text ", " ", "\xEF\xBB\xBF", "a:b>c "};
    const char* fields[] = {"<CALL:4>K1AB",
                            "<eor>",
                            "<",
                            "<QSO_DATE:8:D>20240101",
                            "<NAME:3>J\xC3\xA9",
                            "<BAND:3>20m",
                            "<X:1>\r",
                            "<LOTW_QSL_RCVD:1>Y",
                            "<TIME_ON:6>123456",
                            "<COMMENT:30>tnx fer QSO <73>",
                            "<call:2>K1AB",
                            "<COUNTRY:7>Réunion Island",
                            "<DXCC:0>",
                            "<STATE:2>NH   "};
    const char* ends[] = {"\r\n", "\r\n", "\n", "\r\r\n", "  \r\n", " \n"};
    std::mt19937 random(7);
    auto pick = [&random](auto& options) { return options[random() % std::size(options)]; };
    int filled = 0;  // records that hold a field
    for (int run = 0; run < 40; ++run) {
        std::string text;
        // One log large enough to be read in more than one piece.
        const int lines = run == 0 ? 60000 : static_cast<int>(random() % 30);
        for (int i = 0; i < lines; ++i) {
            text += pick(prefixes);
            for (int n = static_cast<int>(random() % 4); n > 0; --n) text += pick(fields);
            if (random() % 10 == 0) text += std::string(random() % 100, 'v');
            text += pick(ends);
        }
        if (random() % 3 == 0) text += std::string(pick(fields)) + "  ";  // no line end at all
        SCOPED_TRACE(text.size() > 2000 ? text.substr(0, 2000) : text);
        const Scanned scanned = Scan(text);
        ASSERT_EQ(scanned.error, std::nullopt) << scanned.error->message;
        const std::vector<std::string> expected = ModelRecords(text);
        EXPECT_EQ(scanned.records, expected);
        EXPECT_EQ(scanned.summary.records, static_cast<long long>(expected.size()));
        for (const std::string& record : expected) filled += record.empty() ? 0 : 1;
    }
    // Records with fields must be common, or the pieces no longer test what they are meant to.
    EXPECT_GT(filled, 1000);
}

}  // namespace
}  // namespace zelvora
