// The tags of the fields the analysis reads, and recognising one at the start of a text.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/CurrentRecord.h"

namespace zelvora {

enum Field {
    Call,
    Band,
    Country,
    Dxcc,
    Qsl,
    LotwQsl,
    StateField,
    ModeField,
    Comment,
    Date,
    Time,
    CreditGranted,
    PropMode,
    // Any "<APP_LoTW_...": only its presence matters, so it has no value and no target.
    LotwApp,
    FieldCount,
    EndOfRecord = FieldCount,  // "<EOR>"
    NoField
};

struct FieldTag {
    std::string_view text;
    std::string CurrentRecord::*target;  // none for LotwApp, which sets CurrentRecord::LotwReport
};

inline constexpr FieldTag kFieldTags[FieldCount] = {
    {"<CALL:", &CurrentRecord::Call},          {"<BAND:", &CurrentRecord::Band},
    {"<COUNTRY:", &CurrentRecord::Country},    {"<DXCC:", &CurrentRecord::Dxcc},
    {"<QSL_RCVD:", &CurrentRecord::Qsl},       {"<LOTW_QSL_RCVD:", &CurrentRecord::LotwQsl},
    {"<STATE:", &CurrentRecord::State},        {"<MODE:", &CurrentRecord::Mode},
    {"<COMMENT:", &CurrentRecord::Comment},    {"<QSO_DATE:", &CurrentRecord::Date},
    {"<TIME_ON:", &CurrentRecord::Time},       {"<CREDIT_GRANTED:", &CurrentRecord::CreditGranted},
    {"<PROP_MODE:", &CurrentRecord::PropMode}, {"<APP_LOTW_", nullptr},
};

namespace field_tags_detail {

inline constexpr std::size_t kLongestTag = 16;

// The tag of a field, or "<EOR>" for EndOfRecord.
constexpr std::string_view TagOf(int f) {
    return f == EndOfRecord ? std::string_view("<EOR>") : kFieldTags[f].text;
}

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
    for (int f = 0; f <= EndOfRecord; ++f) patterns[f] = MakePattern(TagOf(f));
    return patterns;
}
inline constexpr std::array<Pattern, FieldCount + 1> kPatterns = MakePatterns();

// The first and third letters of a tag's name tell the tags apart; with their case bits and
// above dropped they index a table of 1,024 places. The table names the one tag a text can
// start with, so one comparison decides.
constexpr std::size_t LetterKey(char first, char third) {
    const unsigned a = static_cast<unsigned char>(first) & 0x1FU;
    const unsigned b = static_cast<unsigned char>(third) & 0x1FU;
    return a | (b << 5);
}

// 0 for no tag, else the tag's Field + 1.
constexpr std::array<std::uint8_t, 1024> TagsByLetters() {
    std::array<std::uint8_t, 1024> byLetters{};
    for (int f = 0; f <= EndOfRecord; ++f) {
        const std::string_view tag = TagOf(f);
        byLetters[LetterKey(tag[1], tag[3])] = static_cast<std::uint8_t>(f + 1);
    }
    return byLetters;
}
inline constexpr std::array<std::uint8_t, 1024> kTagsByLetters = TagsByLetters();

static_assert(
    [] {
        int places = 0;
        for (const std::uint8_t f : kTagsByLetters) places += f != 0;
        return places == EndOfRecord + 1;
    }(),
    "two tags share their first and third letters");

static_assert([] {
    for (const FieldTag& tag : kFieldTags)
        if (tag.text.size() > kLongestTag) return false;
    return true;
}());

}  // namespace field_tags_detail

namespace field_tags_detail {

inline Field Match(const std::uint64_t (&word)[2]) {
    const auto* bytes = reinterpret_cast<const char*>(word);
    const int f = kTagsByLetters[LetterKey(bytes[1], bytes[3])] - 1;
    if (f < 0) return NoField;
    const Pattern& p = kPatterns[static_cast<std::size_t>(f)];
    if ((word[0] & p.mask[0]) == p.bits[0] && (word[1] & p.mask[1]) == p.bits[1])
        return static_cast<Field>(f);
    return NoField;
}

}  // namespace field_tags_detail

// The field whose tag `head` starts with, in any letter case; EndOfRecord for "<EOR>";
// NoField otherwise. No tag is the start of another, so a text starts with one at most.
// Inline: it runs once for every tag of a log.
inline Field FieldAt(std::string_view head) {
    if (head.size() < 5) return NoField;  // the shortest tag, "<EOR>", has five characters
    std::uint64_t word[2] = {};
    // Zeros past a short text match no tag's byte.
    std::memcpy(word, head.data(), std::min(head.size(), field_tags_detail::kLongestTag));
    return field_tags_detail::Match(word);
}

// The same for a tag whose 16 bytes from its "<" may all be read, where a byte after the tag's
// own text is "<", CR or LF: those match no tag's byte after its first.
inline Field FieldAtPadded(const char* head) {
    std::uint64_t word[2];
    std::memcpy(word, head, field_tags_detail::kLongestTag);
    return field_tags_detail::Match(word);
}

}  // namespace zelvora
