// Searching and copying bytes in buffers that have slack after their end. The log's lines and
// fields are short: a library call costs more than the work it does on them.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zelvora {

// Bytes that must be readable (for a copy's target: writable) after the end of a buffer
// handed to the functions below.
inline constexpr std::size_t kSearchSlack = 16;

// The first c in [from, end), or nullptr; reads up to kSearchSlack - 1 bytes past end.
inline const char* FindInPadded(const char* from, const char* end, char c) {
#if defined(__SSE2__)
    const __m128i needle = _mm_set1_epi8(c);
    for (; from < end; from += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, needle)));
        if (mask != 0) {
            const char* hit = from + std::countr_zero(mask);
            return hit < end ? hit : nullptr;
        }
    }
    return nullptr;
#else
    if (from >= end) return nullptr;
    return static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(end - from)));
#endif
}

// A bit for each of the 16 bytes from `from` that is a or b, the first byte in bit 0.
inline std::uint32_t MarkedBytes(const char* from, char a, char b) {
#if defined(__SSE2__)
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(
        _mm_cmpeq_epi8(block, _mm_set1_epi8(a)), _mm_cmpeq_epi8(block, _mm_set1_epi8(b)))));
#else
    std::uint32_t marks = 0;
    for (int i = 0; i < 16; ++i)
        if (from[i] == a || from[i] == b) marks |= 1U << i;
    return marks;
#endif
}

// True when none of the n bytes from `from` is a LF or a byte of 0x80 or more; reads up to
// kSearchSlack - 1 bytes past them.
inline bool IsPlainText(const char* from, std::size_t n) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    for (std::size_t i = 0; i < n; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        auto bad = static_cast<unsigned>(_mm_movemask_epi8(block) |
                                         _mm_movemask_epi8(_mm_cmpeq_epi8(block, lf)));
        if (n - i < 16) bad &= (1U << (n - i)) - 1;
        if (bad != 0) return false;
    }
    return true;
#else
    for (std::size_t i = 0; i < n; ++i)
        if (from[i] == '\n' || static_cast<unsigned char>(from[i]) >= 0x80) return false;
    return true;
#endif
}

// Copies n bytes; reads and writes up to kSearchSlack - 1 bytes past the ends of both.
inline void CopyPadded(char* to, const char* from, std::size_t n) {
#if defined(__SSE2__)
    for (std::size_t i = 0; i < n; i += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
#else
    if (n > 0) std::memcpy(to, from, n);
#endif
}

}  // namespace zelvora
