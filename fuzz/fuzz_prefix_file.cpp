// The call-sign prefix file as any file named cty.csv might hold it, and every word of it
// looked up as a call: nothing reads outside its text, a lookup gives -1 or a code of at
// most six digits, and a file that does not load leaves the lookup empty.
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "reference/CallSignLookup.h"

using namespace zelvora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool entered = (fuzz::EnterScratchFolder(), true);
    (void)entered;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    CallSignLookup lookup;
    lookup.LoadText(text);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" ,;\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        for (std::string_view call : {word, word.substr(word.empty() ? 0 : 1)}) {
            const int code = lookup.DxccOf(call);
            ZELVORA_FUZZ_CHECK(code >= -1 && code <= 999999);
        }
        start = end + 1;
    }

    fuzz::WriteInput(PrefixFileName, data, size);
    CallSignLookup fromFile;
    if (!fromFile.Load(PrefixFileName)) ZELVORA_FUZZ_CHECK(fromFile.Empty());
    return 0;
}
