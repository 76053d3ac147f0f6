// The version file the maker's server publishes ("Zelvora.txt"): four lines, each ended by
// CR LF - the what's-new page, the package, the release date and the version.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelvora {

// The most bytes of the version file that are read.
inline constexpr std::size_t BufferSize = 1024;

struct VersionFile {
    std::string WhatsNewURL;
    std::string DownloadURL;
    std::string NewDate;
    std::string NewVer;  // empty when the text holds fewer than four CR-ended lines
};

// Parses the first BufferSize bytes of received. Each of the first three fields runs up to
// the first CR, and the text goes on two bytes later, after the CR and the LF meant to follow
// it - whatever that byte is. A missing CR gives an empty field and still drops two bytes.
// The fourth field needs its own CR. So "a\nb\nc\nd\n" (LF only) has no fourth field, and a
// version at the very end of the text without CR reads as empty.
VersionFile ParseVersionFile(std::string_view received);

}  // namespace zelvora
