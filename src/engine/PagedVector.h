// A growing array kept in fixed pages: nothing is copied when it grows, so a million
// elements never stand in memory twice, and an index costs a shift and a mask.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace zelvora {

template <typename T, unsigned PageBits = 12>
class PagedVector {
  public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T& operator[](std::size_t i) { return pages_[i >> PageBits][i & kMask]; }
    const T& operator[](std::size_t i) const { return pages_[i >> PageBits][i & kMask]; }

    T& push_back(const T& value) {
        if ((size_ >> PageBits) == pages_.size())
            pages_.push_back(std::make_unique_for_overwrite<T[]>(kPage));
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

    std::vector<std::unique_ptr<T[]>> pages_;
    std::size_t size_ = 0;
};

}  // namespace zelvora
