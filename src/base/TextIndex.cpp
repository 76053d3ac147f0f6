/*
 * Hashes a text to 64 bits, eight bytes a round and the rest padded with zeros; TextIndex takes
 * its tags from the upper half.
 */
#include "base/TextIndex.h"

#include <cstring>

namespace zelvora {

std::uint64_t HashText(std::string_view text) {
    // The size goes into the seed, so "a" and "a\0", whose padded words are equal, start from
    // different states.
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ text.size();
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        h = (h ^ word) * 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 31;
    }
    if (i < text.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, text.size() - i);
        h = (h ^ word) * 0xBF58476D1CE4E5B9ULL;
    }
    h = (h ^ (h >> 29)) * 0x94D049BB133111EBULL;
    return h ^ (h >> 32);
}

}  // namespace zelvora
