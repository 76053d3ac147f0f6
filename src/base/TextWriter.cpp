/*
 * Gathers lines in a buffer and writes them to the descriptor in large chunks. The first failed
 * write stays in writeError_ and stops later writing, so a caller may go on and learn of it from
 * Close.
 */
#include "base/TextWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zelvora {

namespace {

constexpr std::size_t kWriteChunk = 1 << 20;

}  // namespace

TextWriter::TextWriter(const std::string& path) {
    // O_NONBLOCK lets the open of a FIFO without a reader fail at once instead of waiting.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd_ < 0) {
        openError_ = errno;
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        openError_ = EINVAL;
        ::close(fd_);
        fd_ = -1;
        return;
    }
    MakeBlocking(fd_);
}

TextWriter::TextWriter(OpenFile file) : fd_(file.fd) {}

TextWriter::~TextWriter() {
    Close();
}

void TextWriter::WriteAll(const char* bytes, std::size_t size) {
    std::size_t done = 0;
    while (fd_ >= 0 && writeError_ == 0 && done < size) {
        const ssize_t put = ::write(fd_, bytes + done, size - done);
        if (put < 0) {
            // A signal came before any byte was written, so the same stretch is tried again.
            if (errno == EINTR) continue;
            writeError_ = errno;
            break;
        }
        // write may take fewer bytes than asked; the loop goes on with the rest.
        done += static_cast<std::size_t>(put);
    }
}

void TextWriter::Flush() {
    WriteAll(pending_.data(), used_);
    used_ = 0;
}

void TextWriter::WriteDirect(std::string_view lines) {
    Flush();
    WriteAll(lines.data(), lines.size());
}

void TextWriter::Grow(std::size_t need) {
    // The buffer grows up to the chunk size, then is written out whenever it is full.
    if (Capacity() < kWriteChunk) {
        // A first line of 10 bytes needs 12 with its CR LF and gives a capacity of 4096; the slack
        // comes on top and is not counted.
        pending_.resize(std::max({used_ + need, 2 * Capacity(), std::size_t{4096}}) + kSearchSlack);
    } else {
        Flush();
        if (need > Capacity()) pending_.resize(need + kSearchSlack);
    }
}

int TextWriter::Close() {
    if (fd_ < 0) return writeError_;
    Flush();
    // A write error that came earlier is kept over that of close.
    if (::close(fd_) != 0 && writeError_ == 0) writeError_ = errno;
    fd_ = -1;
    return writeError_;
}

}  // namespace zelvora
