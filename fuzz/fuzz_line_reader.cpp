// The text file reader against a plain model of its rules: a leading UTF-8 byte-order mark
// is dropped, lines end at LF with or without CR, and each line is decoded on its own.
// The reader's shortcuts (views into its buffer, skipping the check of plain stretches,
// stretches of plain lines at once) must give the same lines as the model, also when a tiny
// buffer makes every line cross a refill. The log scanner's records follow the rule that
// splits the model's lines into fields, and a length that is no number stops it on its line.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "base/LineDecoding.h"
#include "base/LineReader.h"
#include "base/Strings.h"
#include "engine/FieldTags.h"
#include "engine/FieldValue.h"
#include "engine/LogScanner.h"
#include "engine/QsoDateTime.h"

using namespace zelvora;

namespace {

std::vector<std::string> ModelLines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        if (raw.ends_with('\r')) raw.remove_suffix(1);
        std::string line;
        DecodeLine(raw, line);
        lines.push_back(std::move(line));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// A record as its fields, "CALL=N0CALL BAND=20M", in the order of kFieldTags.
std::string Fields(const CurrentRecord& record) {
    std::string out;
    for (const FieldTag& tag : kFieldTags) {
        if (tag.target == nullptr) continue;
        const std::string& value = record.*tag.target;
        if (value.empty()) continue;
        out += std::string(tag.text) + value + " ";
    }
    if (record.LotwReport) out += "LoTW";
    return out;
}

// The scanner by its rule over the model's lines: every "<" starts a field that runs to the
// next one or the line's end, less the blanks at its end; "<EOR>" hands the record over. A
// field the analysis reads whose length is no number stops the scan on its line.
void CheckScanner(const std::vector<std::string>& lines) {
    std::vector<std::string> expected;
    std::optional<long long> badLine;
    CurrentRecord record;
    for (std::size_t n = 0; n < lines.size() && !badLine; ++n) {
        const std::string& line = lines[n];
        for (std::size_t open = line.find('<'); open != std::string::npos && !badLine;) {
            const std::size_t next = line.find('<', open + 1);
            std::string_view piece = std::string_view(line).substr(open, next - open);
            while (piece.size() > 1 && piece.back() == ' ') piece.remove_suffix(1);
            open = next;
            const Field field = FieldAt(piece);
            if (field == EndOfRecord) {
                expected.push_back(Fields(record));
                record = CurrentRecord();
            } else if (field == LotwApp) {
                record.LotwReport = true;
            } else if (field < FieldCount) {
                const std::optional<std::string_view> value = FieldValue(piece);
                if (!value) {
                    badLine = static_cast<long long>(n) + 1;
                    break;
                }
                std::string& target = record.*kFieldTags[field].target;
                const std::string text(*value);
                target = field == Band   ? UpperCase(text)
                         : field == Date ? FormatQsoDate(text)
                         : field == Time ? FormatQsoTime(text)
                                         : text;
            }
        }
    }

    std::vector<std::string> taken;
    ScanSummary summary;
    const std::optional<AnalysisError> error = ScanLog(
        "lines.txt", [&taken](CurrentRecord& r) { taken.push_back(Fields(r)); }, {}, summary);
    ZELVORA_FUZZ_CHECK(taken == expected);
    ZELVORA_FUZZ_CHECK(error.has_value() == badLine.has_value());
    if (error) {
        ZELVORA_FUZZ_CHECK(error->kind == AnalysisError::Kind::Failed);
        ZELVORA_FUZZ_CHECK(error->line == *badLine);
    } else {
        ZELVORA_FUZZ_CHECK(summary.records == static_cast<long long>(expected.size()));
    }
}

// Stretches of plain lines taken at once, the other lines one by one, give the model's lines.
void CheckPlainLines(const std::vector<std::string>& expected, std::size_t bufferSize) {
    LineReader in("lines.txt", bufferSize);
    std::size_t n = 0;
    std::string_view view;
    for (;;) {
        std::string_view lines = in.PlainLines();
        if (lines.empty()) {
            if (!in.ReadLine(view)) break;
            ZELVORA_FUZZ_CHECK(n < expected.size() && view == expected[n]);
            ++n;
            continue;
        }
        ZELVORA_FUZZ_CHECK(lines.ends_with('\n') && IsAscii(lines));
        while (!lines.empty()) {
            const std::size_t lf = lines.find('\n');
            std::string_view line = lines.substr(0, lf);
            if (line.ends_with('\r')) line.remove_suffix(1);
            ZELVORA_FUZZ_CHECK(n < expected.size() && line == expected[n]);
            ++n;
            lines.remove_prefix(lf + 1);
        }
    }
    ZELVORA_FUZZ_CHECK(n == expected.size());
    ZELVORA_FUZZ_CHECK(in.ReadError() == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::WriteInput("lines.txt", data, size);
    const std::vector<std::string> expected = ModelLines(text);

    LineReader views("lines.txt", 1 + size % 23);
    LineReader copies("lines.txt");
    std::string_view view;
    std::string copy;
    std::size_t n = 0;
    while (views.ReadLine(view)) {
        ZELVORA_FUZZ_CHECK(n < expected.size());
        ZELVORA_FUZZ_CHECK(view == expected[n]);
        ZELVORA_FUZZ_CHECK(copies.ReadLine(copy));
        ZELVORA_FUZZ_CHECK(copy == expected[n]);
        ++n;
    }
    ZELVORA_FUZZ_CHECK(!copies.ReadLine(copy));
    ZELVORA_FUZZ_CHECK(n == expected.size());
    ZELVORA_FUZZ_CHECK(views.ReadError() == 0);
    CheckPlainLines(expected, 1 + size % 19);
    // The scanner decodes UTF-16, which the model does not.
    if (!text.starts_with("\xFF\xFE") && !text.starts_with("\xFE\xFF")) CheckScanner(expected);
    return 0;
}
