// A file read in pieces into one buffer, with kSearchSlack bytes after the data for the
// searches of PaddedBytes.h. The reader of lines and the reader of tags both read through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/PaddedBytes.h"

namespace zelvora {

class ReadBuffer {
  public:
    // A small file needs no large buffer; the buffer grows when a line outgrows it.
    void SizeFor(int fd, std::size_t wanted);

    char* Data() { return bytes_.data(); }
    const char* Data() const { return bytes_.data(); }
    // The data is Data()[0, End()).
    std::size_t End() const { return end_; }
    std::size_t Capacity() const { return bytes_.size() - kSearchSlack; }
    std::size_t Room() const { return Capacity() - end_; }

    // Moves the data from `keep` on to the front, and doubles the buffer when the data left
    // fills it: a line is never cut.
    void Discard(std::size_t keep);
    // Makes the buffer hold `capacity` bytes of data at least.
    void Reserve(std::size_t capacity);
    // n bytes were put at Data() + End().
    void Added(std::size_t n) { end_ += n; }

    // Reads what the file has, up to Room() bytes, behind the data; false at its end or on a
    // read error.
    bool ReadMore(int fd);
    // Reads up to n bytes elsewhere: the count, 0 at the end, -1 on a read error.
    long ReadSome(int fd, char* to, std::size_t n);

    bool AtEnd() const { return atEnd_; }
    void SetAtEnd() { atEnd_ = true; }
    // errno of a failed read, or 0.
    int Error() const { return error_; }
    // Bytes taken from the file so far, for a progress bar.
    std::uint64_t BytesRead() const { return bytesRead_; }

  private:
    std::vector<char> bytes_ = std::vector<char>(kSearchSlack);
    std::size_t end_ = 0;
    bool atEnd_ = false;
    int error_ = 0;
    std::uint64_t bytesRead_ = 0;
};

}  // namespace zelvora
