/*
 * Decides whether a line is already UTF-8 and turns it into UTF-8 when it is not. DecodeLine asks
 * NeedsDecoding, which lets ASCII pass before the costlier IsValidUtf8, and then either copies the
 * bytes or has DecodeCp1252 map them one at a time through kCp1252High and PutUtf8. Nothing is
 * kept between calls.
 */
#include "base/LineDecoding.h"

#include "base/Strings.h"

namespace zelvora {

namespace {

// Code points of Windows-1252 bytes 0x80..0x9F; the five unassigned bytes map to the C1
// control of the same value, as Windows does.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len;
        char32_t cp;
        // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII, so
        // two-byte forms need no check below.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text makes the whole text invalid, and this test
        // also keeps s[i + k] in range.
        if (i + len > n) return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

}  // namespace

bool NeedsDecoding(std::string_view raw) {
    return !IsAscii(raw) && !IsValidUtf8(raw);
}

// The bytes must not lie in `out`, which is cleared before they are read.
void DecodeCp1252(std::string_view raw, std::string& out) {
    out.clear();
    // Only a first guess: 0x80 becomes U+20AC, which takes three bytes (E2 82 AC), and the string
    // grows if many such bytes occur.
    out.reserve(raw.size() * 2);
    char bytes[4];
    for (char ch : raw) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            out += ch;
        else
            out.append(bytes, static_cast<std::size_t>(
                                  PutUtf8(bytes, c < 0xA0 ? kCp1252High[c - 0x80] : c)));
    }
}

void DecodeLine(std::string_view raw, std::string& out) {
    if (NeedsDecoding(raw))
        DecodeCp1252(raw, out);
    else
        out.assign(raw);
}

// Does not check cp: a surrogate would be written as three bytes, so callers replace it first.
int PutUtf8(char* at, char32_t cp) {
    if (cp < 0x80) {
        at[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        at[0] = static_cast<char>(0xC0 | (cp >> 6));
        at[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        at[0] = static_cast<char>(0xE0 | (cp >> 12));
        at[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        at[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    at[0] = static_cast<char>(0xF0 | (cp >> 18));
    at[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    at[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    at[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

}  // namespace zelvora
