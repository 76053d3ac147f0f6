// The text file reader against a plain model of its rules: a leading UTF-8 byte-order mark
// is dropped, lines end at LF with or without CR, and each line is decoded on its own.
// The reader's shortcuts (views into its buffer, skipping the check of plain stretches)
// must give the same lines as the model, also when a tiny buffer makes every line cross a
// refill. The working file's tag reader is held to its model over the same bytes: every
// "<" with what follows it, or, when each tag's line is taken, the first "<" of each line;
// and a value taken the short way is the one the general way gives of that line.
#include <fcntl.h>

#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "base/LineDecoding.h"
#include "base/LineReader.h"
#include "base/RegularFile.h"
#include "engine/AdifNormaliser.h"
#include "engine/FieldTags.h"
#include "engine/TagReader.h"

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
    CheckTagReader(text, 1 + size % 29);
    return 0;
}
