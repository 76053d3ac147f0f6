#include "engine/QsoDateTime.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/Strings.h"

namespace zelvora {

namespace {

// The first characters of `value` cut into parts of the given widths and joined by `sep`, as
// Copy cuts them: a part past the text's end is empty. Empty stays empty.
template <std::size_t... Widths>
void JoinParts(std::string_view value, char sep, std::string& out) {
    constexpr std::size_t widths[] = {Widths...};
    constexpr std::size_t N = sizeof...(Widths);
    constexpr std::size_t total = (Widths + ...);
    static_assert(total <= 16);
    // The usual case, a whole date or time in ASCII, with sizes the compiler knows.
    if (value.size() >= total) {
        std::uint64_t words[2] = {};
        std::memcpy(words, value.data(), total);
        if (((words[0] | words[1]) & 0x8080808080808080ULL) == 0) {
            char joined[total + N - 1];
            std::size_t from = 0;
            std::size_t to = 0;
            for (std::size_t i = 0; i < N; ++i) {
                if (i > 0) joined[to++] = sep;
                std::memcpy(joined + to, value.data() + from, widths[i]);
                from += widths[i];
                to += widths[i];
            }
            out.assign(joined, sizeof joined);
            return;
        }
    }
    out.clear();
    if (value.empty()) return;
    const std::string_view head = value.substr(0, total);
    if (!IsAscii(head)) {
        // Characters, not bytes.
        std::size_t first = 0;
        for (std::size_t i = 0; i < N; ++i) {
            if (i > 0) out += sep;
            const std::size_t from = CodePointOffset(value, first);
            out.append(value.substr(from, CodePointOffset(value, first + widths[i]) - from));
            first += widths[i];
        }
        return;
    }
    // The usual case: one assignment into the room the string keeps from record to record.
    char joined[total + N];
    std::size_t n = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) joined[n++] = sep;
        const std::size_t take = at < head.size() ? std::min(widths[i], head.size() - at) : 0;
        if (take > 0) std::memcpy(joined + n, head.data() + at, take);
        n += take;
        at += widths[i];
    }
    out.assign(joined, n);
}

}  // namespace

void FormatQsoDate(std::string_view value, std::string& out) {
    JoinParts<4, 2, 2>(value, '-', out);  // "20240315" -> "2024-03-15"
}

void FormatQsoTime(std::string_view value, std::string& out) {
    JoinParts<2, 2>(value, ':', out);  // "1234" or "123456" -> "12:34"
}

std::string FormatQsoDate(const std::string& value) {
    std::string out;
    FormatQsoDate(value, out);
    return out;
}

std::string FormatQsoTime(const std::string& value) {
    std::string out;
    FormatQsoTime(value, out);
    return out;
}

}  // namespace zelvora
