/*
 * Cuts the received text at its CRs into four fields and decodes each into its own string. The
 * first three are cut in a loop that shortens the text as it goes, and the fourth is read from
 * what is left.
 */
#include "base/VersionFile.h"

#include <algorithm>

#include "base/LineDecoding.h"

namespace zelvora {

namespace {

// Up to the first CR, or nothing when there is none.
std::string_view FieldBeforeCR(std::string_view text) {
    const std::size_t cr = text.find('\r');
    return cr == std::string_view::npos ? std::string_view() : text.substr(0, cr);
}

std::string Decoded(std::string_view field) {
    std::string text;
    DecodeLine(field, text);
    return text;
}

}  // namespace

VersionFile ParseVersionFile(std::string_view received) {
    std::string_view text = received.substr(0, BufferSize);
    std::string_view fields[3];
    for (std::string_view& field : fields) {
        field = FieldBeforeCR(text);
        // "ab\r\ncd" drops 4 bytes and leaves "cd". The min is needed because remove_prefix past
        // the end is undefined.
        text.remove_prefix(std::min(text.size(), field.size() + 2));
    }
    VersionFile file;
    file.WhatsNewURL = Decoded(fields[0]);
    file.DownloadURL = Decoded(fields[1]);
    file.NewDate = Decoded(fields[2]);
    file.NewVer = Decoded(FieldBeforeCR(text));
    return file;
}

}  // namespace zelvora
