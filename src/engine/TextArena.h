// Many small texts stored end to end in large chunks: one allocation per megabyte rather
// than one per text, no copy when the store grows, and texts made one after another lie
// one after another in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/MemoryBlock.h"

namespace zelvora {

// The tallies cannot hold the texts of one more contact; the run is abandoned with this
// error rather than cut short.
class TalliesFullError : public std::runtime_error {
  public:
    TalliesFullError();
};

class TextArena {
  public:
    // A text's place: a chunk number in the high bits, the offset in it in the low ones. Four
    // bytes, so a million calls and hints keep their places in a few megabytes.
    using Ref = std::uint32_t;
    static constexpr unsigned kChunkBits = 20;
    static constexpr std::size_t kChunk = std::size_t{1} << kChunkBits;
    // What 32-bit places can reach.
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 32;

    // `maxBytes` (a multiple of a megabyte, at most kMaxBytes) caps what the arena holds.
    explicit TextArena(std::size_t maxBytes = kMaxBytes);

    // Room for a text of `length` bytes, to be filled before the next call. Throws
    // TalliesFullError when the arena would pass its cap.
    char* Allocate(std::size_t length, Ref& ref);
    Ref Add(std::string_view text);
    std::string_view View(Ref ref) const;
    // Asks the memory for the start of a text that will be read soon.
    void Prefetch(Ref ref) const {
        __builtin_prefetch(chunks_[ref >> kChunkBits].data() + (ref & (kChunk - 1)));
    }

    // Frees every chunk.
    void Clear();

  private:
    std::vector<MemoryBlock> chunks_;  // a long text's chunk is followed by empty ones
    std::size_t maxChunks_;
    std::size_t used_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace zelvora
