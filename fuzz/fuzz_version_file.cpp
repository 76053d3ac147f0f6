// The version file parser on any text the server might send: only the first BufferSize
// bytes count, no field holds a CR, and every field is valid UTF-8.
#include <string>

#include "FuzzSupport.h"
#include "base/LineDecoding.h"
#include "base/VersionFile.h"

using namespace zelvora;

namespace {

bool IsUtf8(const std::string& text) {
    std::string again;
    DecodeLine(text, again);  // valid UTF-8 passes through unchanged
    return again == text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view received(reinterpret_cast<const char*>(data), size);
    const VersionFile file = ParseVersionFile(received);
    for (const std::string* field :
         {&file.WhatsNewURL, &file.DownloadURL, &file.NewDate, &file.NewVer}) {
        ZELVORA_FUZZ_CHECK(field->find('\r') == std::string::npos);
        ZELVORA_FUZZ_CHECK(IsUtf8(*field));
    }
    // Bytes past the first BufferSize change nothing.
    if (size > BufferSize) {
        const VersionFile head = ParseVersionFile(received.substr(0, BufferSize));
        ZELVORA_FUZZ_CHECK(head.WhatsNewURL == file.WhatsNewURL &&
                           head.DownloadURL == file.DownloadURL && head.NewDate == file.NewDate &&
                           head.NewVer == file.NewVer);
    }
    return 0;
}
