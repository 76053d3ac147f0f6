/*
 * Keeps unread file data at the front of a growing buffer and remembers the end of the file or an
 * error. Callers make room with Discard or Reserve before ReadMore appends.
 */
#include "base/ReadBuffer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace zelvora {

void ReadBuffer::SizeFor(int fd, std::size_t wanted) {
    std::size_t size = std::max<std::size_t>(wanted, 1);
    struct stat info {};
    // One byte more than the file: 100 bytes get room for 101, so the read that finds the end
    // needs no doubling.
    if (::fstat(fd, &info) == 0 && info.st_size >= 0 &&
        static_cast<std::uint64_t>(info.st_size) < size)
        size = static_cast<std::size_t>(info.st_size) + 1;
    bytes_.resize(size + kSearchSlack);
}

void ReadBuffer::Discard(std::size_t keep) {
    if (keep > 0) {
        std::memmove(bytes_.data(), bytes_.data() + keep, end_ - keep);
        end_ -= keep;
    }
    // With no room, read would be asked for 0 bytes and its 0 taken for the end.
    if (end_ == Capacity()) bytes_.resize(2 * Capacity() + kSearchSlack);
}

void ReadBuffer::Reserve(std::size_t capacity) {
    if (capacity > Capacity()) bytes_.resize(capacity + kSearchSlack);
}

long ReadBuffer::ReadSome(int fd, char* to, std::size_t n) {
    for (;;) {
        const ssize_t got = ::read(fd, to, n);
        if (got >= 0) {
            bytesRead_ += static_cast<std::uint64_t>(got);
            return static_cast<long>(got);
        }
        // A signal arrived before any data; this is no error.
        if (errno == EINTR) continue;
        error_ = errno;
        atEnd_ = true;
        return -1;
    }
}

bool ReadBuffer::ReadMore(int fd) {
    if (atEnd_) return false;
    const long got = ReadSome(fd, Data() + end_, Room());
    if (got <= 0) {
        atEnd_ = true;
        return false;
    }
    end_ += static_cast<std::size_t>(got);
    return true;
}

}  // namespace zelvora
