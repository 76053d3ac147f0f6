// The text file reader against a plain model of its rules: a leading UTF-8 byte-order mark
// is dropped, lines end at LF with or without CR, and each line is decoded on its own.
// The reader's shortcuts (views into its buffer, skipping the check of plain stretches,
// stretches of plain lines at once) must give the same lines as the model, also when a tiny
// buffer makes every line cross a refill. The normaliser's working file and record count
// follow the rule that splits the model's lines. The working file's tag reader is held to
// its model over the same bytes: every "<" with what follows it, or, when each tag's line is
// taken, the first "<" of each line; and a value taken the short way is the one the general
// way gives of that line.
#include <fcntl.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "base/LineDecoding.h"
#include "base/LineReader.h"
#include "base/RegularFile.h"
#include "base/Strings.h"
#include "engine/AdifNormaliser.h"
#include "engine/FieldTags.h"
#include "engine/TagReader.h"
#include "engine/WorkingFile.h"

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

// The working file by its rule: a line with two or more "<" is cut before each of them and
// loses the text in front of the first; every piece ends in CR LF. Also the records: pieces
// that read "<EOR>" in any letter case.
std::pair<std::string, int> ModelWorkingFile(std::string_view text) {
    std::string file;
    int records = 0;
    const auto add = [&](std::string_view piece) {
        file += piece;
        file += "\r\n";
        if (piece.size() == 5 && EqualsUpper(piece, "<EOR>")) ++records;
    };
    for (const std::string& line : ModelLines(text)) {
        std::vector<std::size_t> opens;
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] == '<') opens.push_back(i);
        if (opens.size() < 2) {
            add(line);
            continue;
        }
        opens.push_back(line.size());
        for (std::size_t k = 0; k + 1 < opens.size(); ++k)
            add(std::string_view(line).substr(opens[k], opens[k + 1] - opens[k]));
    }
    return {file, records};
}

void CheckNormaliser(std::string_view text) {
    // Decoded from UTF-16 first, which the model does not do.
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return;
    const auto [expected, records] = ModelWorkingFile(text);
    fuzz::QuietView view;
    fuzz::QuietDialogs dialogs;
    WorkingFile work;
    int counted = -1;
    ZELVORA_FUZZ_CHECK(ReformatFile("lines.txt", work, counted, view, dialogs));
    std::ifstream in(work.Path(), std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ZELVORA_FUZZ_CHECK(written == expected);
    ZELVORA_FUZZ_CHECK(counted == records);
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

struct ModelTag {
    std::string_view head;
    std::string_view line;  // from the "<" to the line's end, less one CR and the blanks
};

// Every "<" of the text, and whether it is the first of its line.
std::vector<std::pair<ModelTag, bool>> ModelTags(std::string_view text) {
    std::vector<std::pair<ModelTag, bool>> tags;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') lineStart = i + 1;
        if (text[i] != '<') continue;
        std::size_t end = text.find('\n', i);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(i, end - i);
        if (line.ends_with('\r')) line.remove_suffix(1);
        while (line.ends_with(' ')) line.remove_suffix(1);
        const bool first =
            text.substr(lineStart, i - lineStart).find('<') == std::string_view::npos;
        tags.push_back({{text.substr(i, TagReader::kHeadSize), line}, first});
    }
    return tags;
}

// Every tag's head; with Lines, each tag's line is taken too; with PlainValues, the value of
// a field the analysis reads is taken the short way where it applies. Taking the line, or
// the value, goes on after the line, so the reader skips its other tags.
enum class Take { Heads, Lines, PlainValues };

void CheckTagReader(std::string_view text, std::size_t bufferSize) {
    const std::vector<std::pair<ModelTag, bool>> model = ModelTags(text);
    for (const Take take : {Take::Heads, Take::Lines, Take::PlainValues}) {
        TagReader in(OpenFile{::open("lines.txt", O_RDONLY | O_CLOEXEC)}, bufferSize);
        std::string_view head;
        std::size_t n = 0;
        bool lineTaken = false;
        const auto skipRestOfLine = [&] {
            while (lineTaken && n < model.size() && !model[n].second) ++n;
            lineTaken = false;
        };
        while (in.NextTag(head)) {
            skipRestOfLine();
            ZELVORA_FUZZ_CHECK(n < model.size());
            ZELVORA_FUZZ_CHECK(head == model[n].first.head);
            if (take == Take::Lines) {
                ZELVORA_FUZZ_CHECK(in.TagLine() == model[n].first.line);
                lineTaken = true;
            }
            // Only here is `head` read after NextTag: taking the line may refill the buffer
            // it points into.
            const Field field = take == Take::PlainValues ? FieldAt(head) : NoField;
            std::string_view value;
            if (field < FieldCount && in.PlainValue(kFieldTags[field].text.size(), value)) {
                std::string_view expected;
                bool valid = true;
                try {
                    expected = TaggedValueView(model[n].first.line, kFieldTags[field].text.size());
                } catch (const ConversionError&) {
                    valid = false;
                }
                ZELVORA_FUZZ_CHECK(valid && value == expected);
                lineTaken = true;
            }
            ++n;
        }
        skipRestOfLine();
        ZELVORA_FUZZ_CHECK(n == model.size());
        ZELVORA_FUZZ_CHECK(in.ReadError() == 0);
    }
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
    CheckNormaliser(text);
    CheckTagReader(text, 1 + size % 29);
    return 0;
}
