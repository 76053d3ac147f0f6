/*
 * Scans and rewrites UTF-8 text by the bit patterns of its bytes, without checking that the text
 * is valid. Functions that return a view point into the caller's text or buffer, so the result
 * must not outlive it or be used after it changes.
 */
#include "base/Strings.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zelvora {

namespace {
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
}  // namespace

// Narrows the search in steps of 16, 8 and 1 byte. A block with a high bit set ends its loop
// without moving `from`, so the byte loop still finds the exact place.
const char* AsciiRunEnd(const char* from, const char* end) {
#if defined(__SSE2__)
    for (; end - from >= 16; from += 16)
        if (_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from))) != 0) break;
#endif
    for (; end - from >= 8; from += 8) {
        std::uint64_t word;
        std::memcpy(&word, from, 8);
        if ((word & 0x8080808080808080ULL) != 0) break;
    }
    while (from < end && static_cast<unsigned char>(*from) < 0x80) ++from;
    return from;
}

std::string UpperCase(std::string TempStr) {
    // Bytes of multi-byte UTF-8 sequences are all >= 0x80, so folding bytes is folding code points.
    for (char& c : TempStr) c = FoldAscii(c);
    return TempStr;
}

std::string_view ShrinkView(std::string_view Temp) {
    while (!Temp.empty() && Temp.back() == ' ') Temp.remove_suffix(1);
    while (!Temp.empty() && Temp.front() == ' ') Temp.remove_prefix(1);
    return Temp;
}

std::string Shrink(std::string Temp) {
    return std::string(ShrinkView(Temp));
}

int PosNum(char32_t TempChar, std::string_view Str, int Number) {
    if (Number < 1) return 0;
    int count = 0;
    int position = 0;
    std::size_t i = 0;
    while (i < Str.size()) {
        const auto lead = static_cast<unsigned char>(Str[i]);
        std::size_t len = 1;
        char32_t cp = lead;
        if (lead >= 0xF0) {
            len = 4;
            cp = lead & 0x07;
        } else if (lead >= 0xE0) {
            len = 3;
            cp = lead & 0x0F;
        } else if (lead >= 0xC0) {
            len = 2;
            cp = lead & 0x1F;
        }
        // Each further byte adds six bits: C3 98 gives 3, then 3 << 6 | 0x18 = 0xD8. The bound on
        // i + k keeps a sequence cut off at the end from reading past the text.
        for (std::size_t k = 1; k < len && i + k < Str.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(Str[i + k]) & 0x3F);
        ++position;
        if (cp == TempChar && ++count == Number) return position;
        i += len;
    }
    return 0;
}

std::size_t CodePointCount(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return n;
}

std::size_t CodePointOffset(std::string_view s, std::size_t index) {
    if (index >= s.size()) return s.size();  // a text has no more code points than bytes
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        // Tested before counting, so index 0 gives the first code point. In "Ø7" (C3 98 37), index
        // 1 passes over the continuation byte and returns 2.
        if (seen == index) return i;
        ++seen;
    }
    return s.size();
}

std::string_view LeadingCodePoints(std::string_view s, std::size_t count) {
    return s.substr(0, CodePointOffset(s, count));
}

std::string GroupThousands(long long n) {
    const bool negative = n < 0;
    // -(n + 1) fits even for the lowest long long, where -n would overflow; the missing 1 is added
    // back as unsigned.
    std::string digits =
        std::to_string(negative ? -(n + 1) + 1ULL : static_cast<unsigned long long>(n));
    std::string out;
    // The first group takes the remainder, or three digits when there is none, so 123456 becomes
    // "123,456" without a leading comma.
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        out += ',';
        out.append(digits, i, 3);
    }
    return negative ? "-" + out : out;
}

std::string_view ComparedCall(std::string_view call, std::string& buffer) {
    // Both slashed zeros start with the byte C3, so a call without it needs no copy, and `buffer`
    // then keeps its old contents.
    if (FindByte(call, '\xC3') == std::string_view::npos) return call;
    buffer.clear();
    for (std::size_t i = 0; i < call.size(); ++i) {
        if (call[i] == '\xC3' && i + 1 < call.size() &&
            (call[i + 1] == '\x98' || call[i + 1] == '\xB8')) {
            buffer += '0';
            ++i;
        } else {
            buffer += call[i];
        }
    }
    return buffer;
}

}  // namespace zelvora
