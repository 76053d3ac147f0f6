#include "engine/TextArena.h"

#include <algorithm>
#include <cstring>

namespace zelvora {

namespace {

constexpr std::size_t kChunk = std::size_t{1} << 20;

// Each text is preceded by its length, seven bits a byte, low bits first: one byte for
// texts shorter than 128 bytes.
std::size_t LengthBytes(std::size_t length) {
    std::size_t n = 1;
    while (length >= 0x80) {
        length >>= 7;
        ++n;
    }
    return n;
}

}  // namespace

char* TextArena::Allocate(std::size_t length, Ref& ref) {
    const std::size_t need = LengthBytes(length) + length;
    if (chunks_.empty() || used_ + need > capacity_) {
        capacity_ = std::max(kChunk, need);
        chunks_.push_back(std::make_unique_for_overwrite<char[]>(capacity_));
        used_ = 0;
    }
    ref.chunk = static_cast<std::uint32_t>(chunks_.size() - 1);
    ref.offset = static_cast<std::uint32_t>(used_);
    char* at = chunks_.back().get() + used_;
    for (std::size_t rest = length;; rest >>= 7) {
        if (rest < 0x80) {
            *at++ = static_cast<char>(rest);
            break;
        }
        *at++ = static_cast<char>(0x80 | (rest & 0x7F));
    }
    used_ += need;
    return at;
}

TextArena::Ref TextArena::Add(std::string_view text) {
    Ref ref;
    char* at = Allocate(text.size(), ref);
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    return ref;
}

std::string_view TextArena::View(Ref ref) const {
    const char* at = chunks_[ref.chunk].get() + ref.offset;
    std::size_t length = 0;
    for (unsigned shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if (byte < 0x80) break;
    }
    return {at, length};
}

void TextArena::Clear() {
    chunks_.clear();
    chunks_.shrink_to_fit();
    used_ = 0;
    capacity_ = 0;
}

}  // namespace zelvora
