// The lines of a country list file, as both its loader and the check of a download read
// them: "code TAB name" entries, and the marker of a web page served in the list's place.
#pragma once

#include <optional>
#include <string_view>

namespace zelvora {

// In any letter case, anywhere in a line: the server sent a web page, not a list.
inline constexpr std::string_view WebPageMarker = "<!DOCTYPE";
bool HasWebPageMarker(std::string_view line);

struct EntryLine {
    int code;
    std::string_view name;
};

// "code TAB name" with a DXCC code 1..532 and a name that is not empty; anything else is no
// entry. The line comes without its end and without a byte-order mark. A code has at most six
// digits, so the first few bytes of a long line decide as well as the whole line does.
std::optional<EntryLine> ParseEntryLine(std::string_view line);

}  // namespace zelvora
