// The text file reader against a plain model of its rules: a leading UTF-8 byte-order mark
// is dropped, lines end at LF with or without CR, and each line is decoded on its own.
// The reader's shortcuts (views into its buffer, skipping the check of plain stretches)
// must give the same lines as the model, also when a tiny buffer makes every line cross a
// refill.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "TextFile.h"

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
    return 0;
}
