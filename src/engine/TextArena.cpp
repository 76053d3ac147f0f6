#include "engine/TextArena.h"

#include <algorithm>
#include <cstring>

#include "base/PaddedBytes.h"
#include "engine/AnalysisTexts.h"

namespace zelvora {

namespace {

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

TalliesFullError::TalliesFullError() : std::runtime_error(TalliesFullText) {}

TextArena::TextArena(std::size_t maxBytes)
    : maxChunks_(std::min(maxBytes, kMaxBytes) >> kChunkBits) {}

char* TextArena::Allocate(std::size_t length, Ref& ref) {
    const std::size_t need = LengthBytes(length) + length;
    // Every text has kSearchSlack readable bytes after it, for the padded copies of a list.
    if (chunks_.empty() || used_ + need + kSearchSlack > capacity_) {
        // A text longer than a chunk takes as many chunk numbers as it spans.
        const std::size_t spans = (need + kSearchSlack + kChunk - 1) >> kChunkBits;
        if (need > kMaxBytes || chunks_.size() + spans > maxChunks_) throw TalliesFullError();
        capacity_ = spans * kChunk;
        chunks_.emplace_back(capacity_);
        chunks_.resize(chunks_.size() + spans - 1);
        used_ = 0;
    }
    // A long text's place is that of the first chunk number it took.
    const std::size_t first = chunks_.size() - (capacity_ >> kChunkBits);
    ref = static_cast<Ref>(first << kChunkBits | used_);
    char* at = chunks_[first].data() + used_;
    for (std::size_t rest = length;; rest >>= 7) {
        if (rest < 0x80) {
            *at++ = static_cast<char>(rest);
            break;
        }
        *at++ = static_cast<char>(0x80 | (rest & 0x7F));
    }
    // Offsets have 20 bits: nothing follows a long text in its chunks.
    used_ = capacity_ > kChunk ? capacity_ : used_ + need;
    return at;
}

TextArena::Ref TextArena::Add(std::string_view text) {
    Ref ref;
    char* at = Allocate(text.size(), ref);
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    return ref;
}

std::string_view TextArena::View(Ref ref) const {
    const char* at = chunks_[ref >> kChunkBits].data() + (ref & (kChunk - 1));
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
