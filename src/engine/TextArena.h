// Many small texts stored end to end in large chunks: one allocation per megabyte rather
// than one per text, no copy when the store grows, and texts made one after another lie
// one after another in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace zelvora {

class TextArena {
  public:
    struct Ref {
        std::uint32_t chunk = 0;
        std::uint32_t offset = 0;
    };

    // Room for a text of `length` bytes, to be filled before the next call.
    char* Allocate(std::size_t length, Ref& ref);
    Ref Add(std::string_view text);
    std::string_view View(Ref ref) const;

    // Frees every chunk.
    void Clear();

  private:
    std::vector<std::unique_ptr<char[]>> chunks_;
    std::size_t used_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace zelvora
