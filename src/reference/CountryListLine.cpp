/*
 * Recognizes the two things a line can show about its body, an entry or a web page's marker,
 * without keeping anything between calls.
 */
#include "reference/CountryListLine.h"

#include <string>

#include "base/Strings.h"
#include "reference/Lookups.h"

namespace zelvora {

bool HasWebPageMarker(std::string_view line) {
    for (std::size_t at = FindByte(line, '<'); at != std::string_view::npos;
         at = FindByte(line, '<', at + 1))
        if (line.size() - at >= WebPageMarker.size() &&
            EqualsUpper(line.substr(at, WebPageMarker.size()), WebPageMarker))
            return true;
    return false;
}

std::optional<EntryLine> ParseEntryLine(std::string_view line) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos || tab + 1 >= line.size()) return std::nullopt;
    const int code = ParseDxccCode(std::string(line.substr(0, tab)));
    if (code < 0) return std::nullopt;
    // The name is a view into the caller's text and must not outlive it.
    return EntryLine{code, line.substr(tab + 1)};
}

}  // namespace zelvora
