#include "engine/FieldTags.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace zelvora {

namespace {

constexpr std::size_t kLongestTag = 16;

// A tag as two words to compare with the first 16 bytes of a text: letters compare with
// their case bit cleared, other bytes as they are, bytes past the tag not at all.
struct Pattern {
    std::uint64_t bits[2];
    std::uint64_t mask[2];
};

constexpr Pattern MakePattern(std::string_view tag) {
    std::array<unsigned char, kLongestTag> bits{};
    std::array<unsigned char, kLongestTag> mask{};
    for (std::size_t i = 0; i < tag.size(); ++i) {
        bits[i] = static_cast<unsigned char>(tag[i]);
        mask[i] = tag[i] >= 'A' && tag[i] <= 'Z' ? 0xDF : 0xFF;
    }
    const auto words = [](const std::array<unsigned char, kLongestTag>& bytes, int half) {
        std::array<unsigned char, 8> word{};
        for (std::size_t i = 0; i < 8; ++i) word[i] = bytes[8 * half + i];
        return std::bit_cast<std::uint64_t>(word);
    };
    return {{words(bits, 0), words(bits, 1)}, {words(mask, 0), words(mask, 1)}};
}

// kFieldTags, then "<EOR>".
constexpr std::array<Pattern, FieldCount + 1> MakePatterns() {
    std::array<Pattern, FieldCount + 1> patterns{};
    for (int f = 0; f < FieldCount; ++f) patterns[f] = MakePattern(kFieldTags[f].text);
    patterns[EndOfRecord] = MakePattern("<EOR>");
    return patterns;
}
constexpr std::array<Pattern, FieldCount + 1> kPatterns = MakePatterns();

// For each letter, the tags whose name starts with it.
constexpr std::array<unsigned, 26> TagsByLetter() {
    std::array<unsigned, 26> byLetter{};
    for (int f = 0; f < FieldCount; ++f) byLetter[kFieldTags[f].text[1] - 'A'] |= 1U << f;
    byLetter['E' - 'A'] |= 1U << EndOfRecord;
    return byLetter;
}
constexpr std::array<unsigned, 26> kTagsByLetter = TagsByLetter();

static_assert([] {
    for (const FieldTag& tag : kFieldTags)
        if (tag.text.size() > kLongestTag) return false;
    return true;
}());

}  // namespace

Field FieldAt(std::string_view head) {
    if (head.size() < 5) return NoField;  // the shortest tag, "<EOR>", has five characters
    const char first = static_cast<char>(head[1] & 0xDF);
    if (first < 'A' || first > 'Z') return NoField;
    unsigned candidates = kTagsByLetter[first - 'A'];
    if (candidates == 0) return NoField;
    std::uint64_t word[2] = {};
    // Zeros past a short text match no tag's byte.
    if (head.size() >= kLongestTag)
        std::memcpy(word, head.data(), kLongestTag);
    else
        std::memcpy(word, head.data(), head.size());
    for (; candidates != 0; candidates &= candidates - 1) {
        const int f = std::countr_zero(candidates);
        const Pattern& p = kPatterns[f];
        if ((word[0] & p.mask[0]) == p.bits[0] && (word[1] & p.mask[1]) == p.bits[1])
            return static_cast<Field>(f);
    }
    return NoField;
}

}  // namespace zelvora
