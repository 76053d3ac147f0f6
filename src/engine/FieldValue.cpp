#include "engine/FieldValue.h"

#include <charconv>
#include <cstdint>

#include "base/Strings.h"

namespace zelvora {

namespace {

// The value of a field whose tag, at the start of `line`, has its first ":" at `colon` and
// its first ">" at `close` (npos for none).
std::optional<std::string_view> ValueBetween(std::string_view line, std::size_t colon,
                                             std::size_t close) {
    // 1-based positions as the rule states them; 0 when absent.
    const std::size_t p1 = colon == std::string_view::npos ? 0 : colon + 1;
    const std::size_t p2 = close == std::string_view::npos ? 0 : close + 1;

    std::string_view lengthText;
    if (p2 > p1 + 1) lengthText = line.substr(p1, p2 - p1 - 1);
    // A data-type indicator follows a second ":": "<QSO_DATE:8:D>".
    if (const std::size_t type = FindByte(lengthText, ':'); type != std::string_view::npos)
        lengthText = lengthText.substr(0, type);

    // A whole number as StrToInt reads it ("+5" included), but not below 0: "<CALL:-5>" has no
    // valid length.
    long long length = 0;
    std::string_view digits = lengthText;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const char* first = digits.data();
    const char* last = digits.data() + digits.size();
    const auto [end, ec] = std::from_chars(first, last, length);
    if (digits.empty() || digits.front() == '+' || digits.front() == '-' || ec != std::errc() ||
        end != last || length > INT32_MAX)
        return std::nullopt;

    if (length == 0 || p2 == 0) return std::string_view();
    const std::string_view value = line.substr(p2);
    // A value never holds more code points than bytes.
    if (static_cast<std::size_t>(length) >= value.size()) return value;
    return LeadingCodePoints(value, static_cast<std::size_t>(length));
}

}  // namespace

std::string_view TagText(std::string_view line) {
    line = ShrinkView(line);
    if (const std::size_t open = FindByte(line, '<'); open != std::string_view::npos)
        line.remove_prefix(open);
    const std::size_t close = FindByte(line, '>');
    return close == std::string_view::npos ? line : line.substr(0, close + 1);
}

std::optional<std::string_view> FieldValue(std::string_view line) {
    line = ShrinkView(line);
    // A line may carry text of its own in front of the tag (the rest of a value broken over
    // lines, a note between fields); a ":" or ">" there is no part of the field.
    if (const std::size_t open = FindByte(line, '<'); open != std::string_view::npos)
        line.remove_prefix(open);
    // The first ">" and the first ":", in one pass over the tag.
    std::size_t colon = std::string_view::npos;
    std::size_t close = std::string_view::npos;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '>') {
            close = i;
            break;
        }
        if (line[i] == ':' && colon == std::string_view::npos) colon = i;
    }
    if (colon == std::string_view::npos && close != std::string_view::npos)
        colon = FindByte(line, ':', close + 1);
    return ValueBetween(line, colon, close);
}

std::optional<std::string_view> TaggedFieldValue(std::string_view line, std::size_t tagLength) {
    std::size_t close = tagLength;
    while (close < line.size() && line[close] != '>') ++close;
    return ValueBetween(line, tagLength - 1, close == line.size() ? std::string_view::npos : close);
}

}  // namespace zelvora
