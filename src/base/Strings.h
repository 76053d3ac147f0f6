// Small text helpers. Texts are UTF-8; positions and lengths count code points, 1-based,
// 0 meaning "not found".
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace zelvora {

// Folds only "a".."z"; everything else, accented letters included, stays as it is.
std::string UpperCase(std::string TempStr);

// Drops leading and trailing U+0020 only; tabs and other blanks stay.
std::string Shrink(std::string Temp);
std::string_view ShrinkView(std::string_view Temp);

// Position of the Number-th TempChar in Str, or 0 when there are fewer.
int PosNum(char32_t TempChar, std::string_view Str, int Number);

inline char FoldAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// UpperCase into `out`, reusing the room it has.
inline void AssignUpper(std::string& out, std::string_view text) {
    out.clear();
    out.append(text);
    for (char& c : out) c = FoldAscii(c);
}

// True when UpperCase(a) equals `upper`, without building the copy.
inline bool EqualsUpper(std::string_view a, std::string_view upper) {
    if (a.size() != upper.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != upper[i]) return false;
    return true;
}

// Position of the first byte c at or after `from`, or npos. A working-file line mostly
// holds its "<" first, so that byte is tried before the library's search.
inline std::size_t FindByte(std::string_view s, char c, std::size_t from = 0) {
    if (from >= s.size()) return std::string_view::npos;
    if (s[from] == c) return from;
    const void* hit = std::memchr(s.data() + from + 1, c, s.size() - from - 1);
    return hit == nullptr ? std::string_view::npos
                          : static_cast<std::size_t>(static_cast<const char*>(hit) - s.data());
}

// The end of the run of plain ASCII bytes (below 0x80) that starts at `from`: the first other
// byte, or `end`. Eight bytes at a time: logs are almost always plain ASCII.
const char* AsciiRunEnd(const char* from, const char* end);
inline bool IsAscii(std::string_view s) {
    return AsciiRunEnd(s.data(), s.data() + s.size()) == s.data() + s.size();
}

std::size_t CodePointCount(std::string_view s);

// Byte offset of code point `index` (0-based); s.size() when the text is shorter.
std::size_t CodePointOffset(std::string_view s, std::size_t index);

// The first `count` code points of s.
std::string_view LeadingCodePoints(std::string_view s, std::size_t count);

// A call as calls are compared: a slashed zero ("SØ7E", U+00D8 or U+00F8) is the digit 0, as
// some loggers write it. `call` itself when it has none, else the mapped text in `buffer`.
std::string_view ComparedCall(std::string_view call, std::string& buffer);

// Writes n with "," between groups of three digits: 1234567 -> "1,234,567".
std::string GroupThousands(long long n);

}  // namespace zelvora
