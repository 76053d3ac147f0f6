/*
 * Hands out the lines of a file from one sliding buffer. The constructor opens the path and Adopt
 * refuses what is not a regular file; Fill then appends bytes to in_, through FillUtf16 when a
 * UTF-16 mark was found, and ReadLine or PlainLines cut lines off at begin_. Both share begin_ and
 * may be mixed freely. Fill moves the data to the front, so pointers and offsets taken before it
 * no longer hold. Open errors are kept in openError_, read errors in in_.
 */
#include "base/LineReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/LineDecoding.h"
#include "base/PaddedBytes.h"
#include "base/RegularFile.h"
#include "base/Strings.h"

namespace zelvora {

LineReader::LineReader(const std::string& path, std::size_t bufferSize, Utf16 utf16,
                       OtherBytes otherBytes)
    : sniffUtf16_(utf16 == Utf16::Decode), decode1252_(otherBytes == OtherBytes::Windows1252) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        openError_ = errno;
        return;
    }
    Adopt(fd, bufferSize);
}

void LineReader::Adopt(int fd, std::size_t bufferSize) {
    fd_ = fd;
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        // Saved before Close, since close may change errno.
        openError_ = errno;
        Close();
        return;
    }
    // A folder opens here but can never be read as text; refuse it at once, as Windows does.
    if (S_ISDIR(info.st_mode)) {
        Close();
        openError_ = EISDIR;
        return;
    }
    // SpecialFileKind gives nullptr for a folder too, which is why folders are dealt with first.
    refusedKind_ = SpecialFileKind(info.st_mode);
    if (refusedKind_ != nullptr) {
        Close();
        openError_ = EINVAL;
        return;
    }
    MakeBlocking(fd_);
    in_.SizeFor(fd_, bufferSize);
}

LineReader::~LineReader() {
    Close();
}

// Lines still in the buffer are lost as well, because ReadLine and PlainLines give nothing once
// fd_ is -1. A second call does nothing.
void LineReader::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool LineReader::Fill() {
    if (in_.AtEnd() || fd_ < 0) return false;
    in_.Discard(begin_);
    // Follows the data to its new place: with begin_ 100 and asciiEnd_ 120, the first 20 bytes are
    // still known to be plain.
    asciiEnd_ = asciiEnd_ > begin_ ? asciiEnd_ - begin_ : 0;
    begin_ = 0;
    if (sniffUtf16_) {
        sniffUtf16_ = false;
        char head[2];
        std::size_t got = 0;
        // One read may bring a single byte, so it asks again until both are there or the file
        // ends.
        while (got < 2) {
            const long n = in_.ReadSome(fd_, head + got, 2 - got);
            if (n < 0) return false;
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (got == 2 && head[0] == '\xFF' && head[1] == '\xFE') encoding_ = Encoding::Utf16Little;
        if (got == 2 && head[0] == '\xFE' && head[1] == '\xFF') encoding_ = Encoding::Utf16Big;
        if (encoding_ == Encoding::Bytes) {
            // Without a UTF-16 mark these bytes are ordinary text and go into the buffer; the next
            // Fill reads on behind them.
            in_.Reserve(in_.End() + got);
            std::memcpy(in_.Data() + in_.End(), head, got);
            in_.Added(got);
            if (got > 0) return true;
            in_.SetAtEnd();
            return false;
        }
    }
    if (encoding_ != Encoding::Bytes) return FillUtf16();
    return in_.ReadMore(fd_);
}

// Reads UTF-16 code units and puts their characters into the buffer as UTF-8; a surrogate
// without its partner becomes U+FFFD.
bool LineReader::FillUtf16() {
    const bool big = encoding_ == Encoding::Utf16Big;
    std::vector<char> raw;
    for (;;) {
        // Two bytes give at most three, four bytes (a surrogate pair) four.
        if (in_.Room() < 16) in_.Reserve(in_.Capacity() * 2 + 16);
        // Sized so that the output fits without a check for each character: room 16 gives 4 bytes
        // to read, and with up to 3 carried bytes that is at most three units, or 9 bytes of
        // UTF-8. It is never 0, since a read of 0 bytes would look like the end of the file.
        const std::size_t want =
            std::min<std::size_t>((in_.Room() - 8) / 3 * 2, std::size_t{1} << 16);
        raw.assign(carry_.begin(), carry_.end());
        raw.resize(carry_.size() + want);
        const long got = in_.ReadSome(fd_, raw.data() + carry_.size(), want);
        if (got < 0) return false;
        if (got == 0) {
            in_.SetAtEnd();
            // A lone byte or half a pair left at the end becomes a single U+FFFD, after which the
            // next call reports the end.
            if (carry_.empty()) return false;
            carry_.clear();
            in_.Added(static_cast<std::size_t>(PutUtf8(in_.Data() + in_.End(), 0xFFFD)));
            return true;
        }
        const std::size_t n = carry_.size() + static_cast<std::size_t>(got);
        auto unit = [&](std::size_t i) -> char32_t {
            const auto a = static_cast<unsigned char>(raw[i]);
            const auto b = static_cast<unsigned char>(raw[i + 1]);
            return big ? (char32_t{a} << 8 | b) : (char32_t{b} << 8 | a);
        };
        const std::size_t before = in_.End();
        std::size_t i = 0;
        while (i + 2 <= n) {
            char32_t cp = unit(i);
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                if (i + 4 > n) break;  // its partner has not arrived yet
                const char32_t low = unit(i + 2);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // D83D DE00, for example, gives 0x10000 + 0xF400 + 0x200 = U+1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    i += 2;
                } else {
                    // Only the first unit is used up here, so the one after it is still read as a
                    // character of its own.
                    cp = 0xFFFD;
                }
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                cp = 0xFFFD;
            }
            i += 2;
            in_.Added(static_cast<std::size_t>(PutUtf8(in_.Data() + in_.End(), cp)));
        }
        carry_.assign(raw.data() + i, n - i);
        // A read that completes no character goes round again, since callers take true to mean new
        // data.
        if (in_.End() > before) return true;
    }
}

void LineReader::ExtendAsciiRun(std::size_t from) {
    const char* data = in_.Data();
    asciiEnd_ = static_cast<std::size_t>(
        AsciiRunEnd(data + std::max(asciiEnd_, from), data + in_.End()) - data);
}

// The result points into in_ when the bytes can stand as they are, otherwise into decoded_, which
// the next converted line overwrites.
std::string_view LineReader::Decoded(std::size_t from, std::size_t stop) {
    const char* data = in_.Data();
    const std::string_view raw(data + from, stop - from);
    // Extends the known plain stretch as far as it goes, once for many lines.
    if (stop > asciiEnd_) ExtendAsciiRun(from);
    if (stop <= asciiEnd_ || !decode1252_ || !NeedsDecoding(raw)) return raw;
    DecodeCp1252(raw, decoded_);
    // Taken before the slack is added, so the zeros can be read after the line but are not part of
    // it.
    const std::size_t size = decoded_.size();
    decoded_.append(kSearchSlack, '\0');
    return std::string_view(decoded_.data(), size);
}

bool LineReader::Start() {
    if (!atStart_) return true;
    // The first read may bring fewer than three bytes. A file shorter than that ends the loop
    // without an error and simply has no mark.
    while (in_.End() - begin_ < 3 && Fill()) {
    }
    if (in_.Error() != 0) return false;
    if (in_.End() - begin_ >= 3 &&
        std::memcmp(in_.Data() + begin_, Utf8ByteOrderMark.data(), 3) == 0)
        begin_ += Utf8ByteOrderMark.size();
    atStart_ = false;
    return true;
}

std::string_view LineReader::PlainLines() {
    if (fd_ < 0 || in_.Error() != 0 || !Start()) return {};
    for (;;) {
        ExtendAsciiRun(begin_);
        const char* data = in_.Data();
        // Searching backwards takes as many whole lines as possible: from "AB\nCD\nE" it hands out
        // "AB\nCD\n" and leaves begin_ at the E.
        const void* lf = ::memrchr(data + begin_, '\n', asciiEnd_ - begin_);
        if (lf != nullptr) {
            const std::size_t from = begin_;
            begin_ = static_cast<std::size_t>(static_cast<const char*>(lf) - data) + 1;
            return std::string_view(data + from, begin_ - from);
        }
        // The next line has other bytes, or is all there is.
        if (asciiEnd_ < in_.End() || !Fill()) return {};
    }
}

bool LineReader::ReadLine(std::string& line) {
    std::string_view view;
    if (!ReadLine(view)) return false;
    line.assign(view);
    return true;
}

bool LineReader::ReadLine(std::string_view& line) {
    if (fd_ < 0 || in_.Error() != 0 || !Start()) return false;
    std::size_t scanFrom = begin_;
    for (;;) {
        const char* data = in_.Data();
        const char* nl = FindInPadded(data + scanFrom, data + in_.End(), '\n');
        if (nl != nullptr) {
            const auto pos = static_cast<std::size_t>(nl - data);
            std::size_t stop = pos;
            // The test against begin_ keeps an empty line from looking at a byte before its own
            // start.
            if (stop > begin_ && data[stop - 1] == '\r') --stop;
            line = Decoded(begin_, stop);
            begin_ = pos + 1;
            return true;
        }
        // Kept as a distance because Fill resets begin_: with begin_ 900 and the end at 1000, the
        // search resumes at 100 instead of rescanning the line.
        const std::size_t scanned = in_.End() - begin_;
        if (!Fill()) {
            // After a read error the unfinished line is held back. A file that ends in LF has
            // nothing left here, so no extra empty line follows.
            if (in_.Error() != 0 || begin_ == in_.End()) return false;
            std::size_t stop = in_.End();
            if (in_.Data()[stop - 1] == '\r') --stop;
            line = Decoded(begin_, stop);
            begin_ = in_.End();
            return true;
        }
        scanFrom = begin_ + scanned;
    }
}

}  // namespace zelvora
