#include "engine/TagReader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/PaddedBytes.h"

namespace zelvora {

namespace {

constexpr std::size_t kChunk = 1 << 20;

}  // namespace

TagReader::TagReader(OpenFile file, std::size_t bufferSize) : fd_(file.fd) {
    if (fd_ < 0) {
        openError_ = errno;
        return;
    }
    struct stat info {};
    // A small file needs no large buffer; the buffer grows when a line outgrows it.
    std::size_t size = std::max<std::size_t>(bufferSize, 1);
    if (::fstat(fd_, &info) == 0 && info.st_size >= 0 &&
        static_cast<unsigned long long>(info.st_size) < size)
        size = static_cast<std::size_t>(info.st_size) + 1;
    buffer_.resize(size + kSearchSlack);
}

TagReader::~TagReader() {
    if (fd_ >= 0) ::close(fd_);
}

bool TagReader::Refill(std::size_t keep) {
    if (eof_) return false;
    if (keep > 0) {
        std::memmove(buffer_.data(), buffer_.data() + keep, end_ - keep);
        end_ -= keep;
        offset_ += static_cast<long long>(keep);
        next_ = next_ > keep ? next_ - keep : 0;
        tag_ = tag_ > keep ? tag_ - keep : 0;
    }
    // A line longer than the buffer makes it grow.
    if (end_ + kSearchSlack == buffer_.size()) buffer_.resize(2 * buffer_.size());
    for (;;) {
        const ssize_t got =
            ::read(fd_, buffer_.data() + end_, buffer_.size() - kSearchSlack - end_);
        if (got > 0) {
            end_ += static_cast<std::size_t>(got);
            return true;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) readError_ = errno;
        eof_ = true;
        return false;
    }
}

bool TagReader::NextTag(std::string_view& head) {
    if (fd_ < 0) return false;
    for (;;) {
        const char* data = buffer_.data();
        const char* open = FindInPadded(data + next_, data + end_, '<');
        if (open == nullptr) {
            next_ = end_;
            if (!Refill(end_)) return false;
            continue;
        }
        tag_ = static_cast<std::size_t>(open - data);
        if (end_ - tag_ < kHeadSize && Refill(tag_)) continue;  // the search starts again at it
        next_ = tag_ + 1;
        head = std::string_view(buffer_.data() + tag_, std::min(kHeadSize, end_ - tag_));
        return true;
    }
}

std::string_view TagReader::TagLine() {
    std::size_t from = tag_ + 1;
    const char* newline;
    for (;;) {
        newline = FindInPadded(buffer_.data() + from, buffer_.data() + end_, '\n');
        if (newline != nullptr) break;
        const std::size_t searched = end_ - tag_;
        if (!Refill(tag_)) break;
        from = tag_ + searched;
    }
    std::size_t stop =
        newline != nullptr ? static_cast<std::size_t>(newline - buffer_.data()) : end_;
    next_ = newline != nullptr ? stop + 1 : end_;
    // Only one CR before the LF is part of the line end; then the blanks go.
    if (buffer_[stop - 1] == '\r') --stop;
    while (buffer_[stop - 1] == ' ') --stop;  // the "<" stops it
    return std::string_view(buffer_.data() + tag_, stop - tag_);
}

long long TagReader::TagLineNumber() const {
    const long long before = offset_ + static_cast<long long>(tag_);
    std::vector<char> chunk(kChunk);
    long long at = 0;
    long long lines = 0;
    while (at < before) {
        const auto want = static_cast<std::size_t>(std::min<long long>(kChunk, before - at));
        const ssize_t got = ::pread(fd_, chunk.data(), want, at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return -1;
        lines += std::count(chunk.data(), chunk.data() + got, '\n');
        at += got;
    }
    return lines;
}

}  // namespace zelvora
