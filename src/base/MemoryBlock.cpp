/*
 * Owns one private anonymous mapping and unmaps it when done. data_ and size_ change together, and
 * a move empties its source, so a mapping is released once.
 */
#include "base/MemoryBlock.h"

#include <sys/mman.h>

#include <new>
#include <utility>

namespace zelvora {

MemoryBlock::MemoryBlock(std::size_t size) {
    // mmap fails for a length of 0, so an empty block stays null rather than throwing.
    if (size == 0) return;
    void* at = ::mmap(nullptr, size, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (at == MAP_FAILED) throw std::bad_alloc();
    data_ = static_cast<char*>(at);
    size_ = size;
}

MemoryBlock::~MemoryBlock() {
    Release();
}

MemoryBlock::MemoryBlock(MemoryBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MemoryBlock& MemoryBlock::operator=(MemoryBlock&& other) noexcept {
    // Moving a block onto itself would otherwise unmap its own memory.
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

void MemoryBlock::Release() {
    if (data_ != nullptr) ::munmap(data_, size_);
    data_ = nullptr;
    size_ = 0;
}

}  // namespace zelvora
