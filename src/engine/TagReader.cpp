/*
 * Finds each "<" in a buffered file and hands out the tag's head, its line or its value as views
 * into the buffer. NextTag sets the current tag, on which PlainValue and TagLine then work; when
 * PlainValue declines, TagLine still can take the same line. A refill moves the buffer's bytes, so
 * a view holds only until the next call that may read.
 */
#include "engine/TagReader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "base/PaddedBytes.h"

namespace zelvora {

namespace {

constexpr std::size_t kChunk = 1 << 20;

}  // namespace

// errno is read before any other call can change it.
TagReader::TagReader(OpenFile file, std::size_t bufferSize) : fd_(file.fd) {
    if (fd_ < 0) {
        openError_ = errno;
        return;
    }
    in_.SizeFor(fd_, bufferSize);
}

TagReader::~TagReader() {
    if (fd_ >= 0) ::close(fd_);
}

// Positions shift with the bytes: with keep 100, a tag at 100 moves to 0 and offset_ grows by 100,
// so offset_ + tag_ still names the same place in the file.
bool TagReader::Refill(std::size_t keep) {
    if (in_.AtEnd()) return false;
    in_.Discard(keep);
    offset_ += static_cast<long long>(keep);
    next_ = next_ > keep ? next_ - keep : 0;
    tag_ = tag_ > keep ? tag_ - keep : 0;
    return in_.ReadMore(fd_);
}

bool TagReader::SearchTag(std::string_view& head) {
    if (fd_ < 0) return false;
    for (;;) {
        const char* data = in_.Data();
        const char* open = FindInPadded(data + next_, data + in_.End(), '<');
        if (open == nullptr) {
            next_ = in_.End();
            if (!Refill(in_.End())) return false;
            continue;
        }
        tag_ = static_cast<std::size_t>(open - data);
        // A "<" close to the buffer's end is moved to the front to get its full head. When nothing
        // more comes, the shorter head is given.
        if (in_.End() - tag_ < kHeadSize && Refill(tag_))
            continue;  // the search starts again at it
        next_ = tag_ + 1;
        head = std::string_view(in_.Data() + tag_, std::min(kHeadSize, in_.End() - tag_));
        return true;
    }
}

std::string_view TagReader::TagLine() {
    std::size_t from = tag_ + 1;
    const char* newline;
    for (;;) {
        newline = FindInPadded(in_.Data() + from, in_.Data() + in_.End(), '\n');
        if (newline != nullptr) break;
        // Counted from the tag, so it stays right when Refill moves the bytes, and a long line is
        // not searched again from its start.
        const std::size_t searched = in_.End() - tag_;
        if (!Refill(tag_)) break;
        from = tag_ + searched;
    }
    std::size_t stop =
        newline != nullptr ? static_cast<std::size_t>(newline - in_.Data()) : in_.End();
    next_ = newline != nullptr ? stop + 1 : in_.End();
    // Only one CR before the LF is part of the line end; then the blanks go.
    if (in_.Data()[stop - 1] == '\r') --stop;
    while (in_.Data()[stop - 1] == ' ') --stop;  // the "<" stops it
    return std::string_view(in_.Data() + tag_, stop - tag_);
}

bool TagReader::AnyPlainValue(std::size_t tagLength, std::string_view& value) {
    const char* data = in_.Data();
    const char* end = data + in_.End();
    const char* at = data + tag_ + tagLength;
    const char* digits = at;
    std::size_t length = 0;
    // Nine digits at most: no overflow, and longer lengths take the general way.
    while (at < end && at - digits < 9 && *at >= '0' && *at <= '9')
        length = length * 10 + static_cast<std::size_t>(*at++ - '0');
    // The buffer's end counts as not plain: nothing is read here, since TagLine can fetch the
    // rest.
    if (at == digits || at == end) return false;
    if (*at == ':') {  // a type indicator, "<QSO_DATE:8:D>"
        while (++at < end && *at != '>')
            if (*at == '\n') return false;
    }
    if (at == end || *at != '>') return false;
    return TakeValue(static_cast<std::size_t>(at + 1 - data), length, value);
}

long long TagReader::TagLineNumber() const {
    const long long before = offset_ + static_cast<long long>(tag_);
    std::vector<char> chunk(kChunk);
    long long at = 0;
    long long lines = 0;
    while (at < before) {
        const auto want = static_cast<std::size_t>(std::min<long long>(kChunk, before - at));
        // pread leaves the descriptor's position alone, so reading tags goes on where it was.
        const ssize_t got = ::pread(fd_, chunk.data(), want, at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return -1;
        lines += std::count(chunk.data(), chunk.data() + got, '\n');
        at += got;
    }
    return lines;
}

}  // namespace zelvora
