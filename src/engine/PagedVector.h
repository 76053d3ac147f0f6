// A growing array kept in fixed pages: nothing is copied when it grows, so a million
// elements never stand in memory twice, and an index costs a shift and a mask.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "base/MemoryBlock.h"

namespace zelvora {

template <typename T, unsigned PageBits = 12>
class PagedVector {
    static_assert(std::is_trivially_destructible_v<T>, "pages are given back without destructors");

  public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T& operator[](std::size_t i) { return Page(i >> PageBits)[i & kMask]; }
    const T& operator[](std::size_t i) const { return Page(i >> PageBits)[i & kMask]; }

    T& push_back(const T& value) {
        if ((size_ >> PageBits) == pages_.size()) {
            MemoryBlock& page = pages_.emplace_back(kPage * sizeof(T));
            std::uninitialized_default_construct_n(reinterpret_cast<T*>(page.data()), kPage);
        }
        T& slot = (*this)[size_++];
        slot = value;
        return slot;
    }

    // Frees every page.
    void clear() {
        pages_.clear();
        pages_.shrink_to_fit();
        size_ = 0;
    }

  private:
    static constexpr std::size_t kPage = std::size_t{1} << PageBits;
    static constexpr std::size_t kMask = kPage - 1;

    T* Page(std::size_t p) const { return std::launder(reinterpret_cast<T*>(pages_[p].data())); }

    std::vector<MemoryBlock> pages_;
    std::size_t size_ = 0;
};

}  // namespace zelvora
