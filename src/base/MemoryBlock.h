// Large blocks of zero-filled memory taken straight from the system with all their pages
// present: the tallies of a large log fill them anyway, and one request for a block costs far
// less than a page fault for every 4 KiB of it.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

namespace zelvora {

class MemoryBlock {
  public:
    MemoryBlock() = default;
    // Throws std::bad_alloc when the system has no room.
    explicit MemoryBlock(std::size_t size);
    ~MemoryBlock();
    MemoryBlock(MemoryBlock&& other) noexcept;
    MemoryBlock& operator=(MemoryBlock&& other) noexcept;
    MemoryBlock(const MemoryBlock&) = delete;
    MemoryBlock& operator=(const MemoryBlock&) = delete;

    char* data() const { return data_; }
    std::size_t size() const { return size_; }

  private:
    void Release();

    char* data_ = nullptr;
    std::size_t size_ = 0;
};

// A fixed number of values whose bytes are all zero at first, in a MemoryBlock of their own.
template <typename T>
class ZeroedArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

  public:
    ZeroedArray() = default;
    explicit ZeroedArray(std::size_t n) : block_(n * sizeof(T)), size_(n) {}

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* begin() const { return std::launder(reinterpret_cast<T*>(block_.data())); }
    T* end() const { return begin() + size_; }
    T& operator[](std::size_t i) const { return begin()[i]; }

  private:
    MemoryBlock block_;
    std::size_t size_ = 0;
};

}  // namespace zelvora
