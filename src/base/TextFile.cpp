/*
 * Reads files as UTF-8 lines and writes lines out, with one growing buffer on each side. ReadLine
 * searches its buffer for LF; when there is none, Fill moves the unread rest to the front and
 * appends more, turning UTF-16 into UTF-8 on the way, and Decoded converts a found line that is
 * not UTF-8. Written lines collect in memory until Flush passes them on. A failed read ends the
 * reading, and after a failed write later output is dropped. Both buffers keep kSearchSlack bytes
 * beyond their capacity, so every resize must add them.
 */
#include "base/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "base/PaddedBytes.h"

namespace zelvora {

namespace {

constexpr std::size_t kWriteChunk = 1 << 20;

// Code points of Windows-1252 bytes 0x80..0x9F; the five unassigned bytes map to the C1
// control of the same value, as Windows does.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Handles code points below 0x10000 only, which covers the Windows-1252 table and the bytes passed
// here. Byte 0x80, for example, maps to U+20AC and is written as E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len;
        char32_t cp;
        // C0 and C1 could only start overlong forms, and F5 and above would pass U+10FFFF. Leaving
        // them out here is why the range check below needs no case for two bytes.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the line makes the whole line invalid.
        if (i + len > n) return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            // This is what usually exposes Windows-1252 text: in E9 20 ("é" and a blank) the E9
            // asks for two continuation bytes, and 20 is not one.
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

// Eight bytes at a time: logs are almost always plain ASCII.
bool IsAscii(std::string_view s) {
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, s.data() + i, 8);
        // The mask picks the top bit of each of the eight bytes, so the byte order of the machine
        // does not matter.
        if ((word & 0x8080808080808080ULL) != 0) return false;
    }
    for (; i < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
    return true;
}

bool NeedsDecoding(std::string_view raw) {
    return !IsAscii(raw) && !IsValidUtf8(raw);
}

void DecodeCp1252(std::string_view raw, std::string& out) {
    out.clear();
    // Only a first estimate: ASCII takes one byte and most other characters two, but some from the
    // table, such as the euro sign, take three, and the string then grows by itself.
    out.reserve(raw.size() * 2);
    for (char ch : raw) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            out += ch;
        else if (c < 0xA0)
            AppendUtf8(out, kCp1252High[c - 0x80]);
        else
            AppendUtf8(out, c);
    }
}

}  // namespace

// `raw` must not point into `out`, since the conversion clears `out` before it reads `raw`.
void DecodeLine(std::string_view raw, std::string& out) {
    if (NeedsDecoding(raw))
        DecodeCp1252(raw, out);
    else
        out.assign(raw);
}

namespace {

// What kind of special file the mode describes; nullptr for a regular file or a folder.
const char* SpecialKind(mode_t mode) {
    if (S_ISREG(mode) || S_ISDIR(mode)) return nullptr;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

// Opening without waiting: a pipe without a writer would block the open itself. A regular
// file is read and written the usual, blocking way afterwards.
void MakeBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

// Writes one to four bytes at `at` and returns how many. It checks no bounds, so the caller must
// have made room first.
int PutUtf8(char* at, char32_t cp) {
    if (cp < 0x80) {
        at[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        at[0] = static_cast<char>(0xC0 | (cp >> 6));
        at[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        at[0] = static_cast<char>(0xE0 | (cp >> 12));
        at[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        at[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    at[0] = static_cast<char>(0xF0 | (cp >> 18));
    at[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    at[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    at[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

}  // namespace

LineReader::LineReader(const std::string& path, std::size_t bufferSize, Utf16 utf16)
    : sniffUtf16_(utf16 == Utf16::Decode) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        openError_ = errno;
        return;
    }
    Adopt(fd, bufferSize);
}

void LineReader::Adopt(int fd, std::size_t bufferSize) {
    // Taken over before any check, so that Close can release the descriptor on each refusal below
    // and IsOpen then reports false.
    fd_ = fd;
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        // Saved before Close, which may change errno.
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
    refusedKind_ = SpecialKind(info.st_mode);
    if (refusedKind_ != nullptr) {
        Close();
        openError_ = EINVAL;
        return;
    }
    MakeBlocking(fd_);
    // A small file needs no large buffer; the buffer grows when a line outgrows it.
    std::size_t size = std::max<std::size_t>(bufferSize, 1);
    // The extra byte leaves room for the read that finds the end of the file. With a buffer of
    // exactly 5 bytes for a 5-byte file, the buffer would be full by then and Fill would double it
    // just to read nothing.
    if (info.st_size >= 0 && static_cast<std::uint64_t>(info.st_size) < size)
        size = static_cast<std::size_t>(info.st_size) + 1;
    buffer_.resize(size + kSearchSlack);
}

LineReader::~LineReader() {
    Close();
}

void LineReader::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

// May return fewer than n bytes, and 0 at the end of the file. An error also sets eof_, so Fill
// does not try the descriptor again.
long LineReader::ReadSome(char* to, std::size_t n) {
    for (;;) {
        const ssize_t got = ::read(fd_, to, n);
        if (got >= 0) return static_cast<long>(got);
        if (errno == EINTR) continue;
        readError_ = errno;
        eof_ = true;
        return -1;
    }
}

bool LineReader::Fill() {
    if (eof_ || fd_ < 0) return false;
    if (begin_ > 0) {
        // Moving the rest overwrites the lines before it, which is why a view from ReadLine lasts
        // only until the next call. asciiEnd_ has to shift by the same distance.
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        asciiEnd_ = asciiEnd_ > begin_ ? asciiEnd_ - begin_ : 0;
        begin_ = 0;
    }
    // Still full after the move means that the unread data fills the whole buffer, so only a
    // larger one can make progress.
    if (end_ == Capacity()) buffer_.resize(2 * Capacity() + kSearchSlack);
    if (sniffUtf16_) {
        sniffUtf16_ = false;
        char head[2];
        std::size_t got = 0;
        // A read may deliver a single byte, so this repeats until both bytes of the mark are there
        // or the file ends.
        while (got < 2) {
            const long n = ReadSome(head + got, 2 - got);
            if (n < 0) return false;
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (got == 2 && head[0] == '\xFF' && head[1] == '\xFE') encoding_ = Encoding::Utf16Little;
        if (got == 2 && head[0] == '\xFE' && head[1] == '\xFF') encoding_ = Encoding::Utf16Big;
        // Without a mark the bytes read are ordinary text and go into the buffer. With one they
        // are dropped, and this call goes on to FillUtf16.
        if (encoding_ == Encoding::Bytes) {
            if (Capacity() - end_ < got) buffer_.resize(end_ + got + kSearchSlack);
            std::memcpy(buffer_.data() + end_, head, got);
            end_ += got;
            if (got > 0) return true;
            eof_ = true;
            return false;
        }
    }
    if (encoding_ != Encoding::Bytes) return FillUtf16();
    const long got = ReadSome(buffer_.data() + end_, Capacity() - end_);
    if (got <= 0) {
        eof_ = true;
        return false;
    }
    end_ += static_cast<std::size_t>(got);
    return true;
}

// Reads UTF-16 code units and puts their characters into the buffer as UTF-8; a surrogate
// without its partner becomes U+FFFD.
bool LineReader::FillUtf16() {
    const bool big = encoding_ == Encoding::Utf16Big;
    std::vector<char> raw;
    for (;;) {
        // Two bytes give at most three, four bytes (a surrogate pair) four.
        if (Capacity() - end_ < 16) buffer_.resize(Capacity() * 2 + 16 + kSearchSlack);
        // Two bytes in can become three out, hence the factor 2/3. The 8 bytes held back cover
        // what carry_ adds, and with at least 16 bytes free `want` is never 0: (16 - 8) / 3 * 2 =
        // 4.
        const std::size_t want =
            std::min<std::size_t>((Capacity() - end_ - 8) / 3 * 2, std::size_t{1} << 16);
        raw.assign(carry_.begin(), carry_.end());
        raw.resize(carry_.size() + want);
        const long got = ReadSome(raw.data() + carry_.size(), want);
        if (got < 0) return false;
        if (got == 0) {
            eof_ = true;
            // Leftover bytes at the end are half a code unit or a high surrogate without its
            // partner. They become one U+FFFD, and the next Fill reports the end.
            if (carry_.empty()) return false;
            carry_.clear();
            end_ += static_cast<std::size_t>(PutUtf8(buffer_.data() + end_, 0xFFFD));
            return true;
        }
        const std::size_t n = carry_.size() + static_cast<std::size_t>(got);
        auto unit = [&](std::size_t i) -> char32_t {
            const auto a = static_cast<unsigned char>(raw[i]);
            const auto b = static_cast<unsigned char>(raw[i + 1]);
            return big ? (char32_t{a} << 8 | b) : (char32_t{b} << 8 | a);
        };
        const std::size_t before = end_;
        std::size_t i = 0;
        while (i + 2 <= n) {
            char32_t cp = unit(i);
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                if (i + 4 > n) break;  // its partner has not arrived yet
                const char32_t low = unit(i + 2);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // For D83D DE00 this gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra
                    // step of 2 skips the second unit.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    i += 2;
                } else {
                    // Only the high surrogate is replaced; the unit after it is read again on the
                    // next round as a character of its own. Replacing lone surrogates also keeps
                    // the output valid UTF-8, so Decoded does not take it for Windows-1252.
                    cp = 0xFFFD;
                }
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                cp = 0xFFFD;
            }
            i += 2;
            end_ += static_cast<std::size_t>(PutUtf8(buffer_.data() + end_, cp));
        }
        carry_.assign(raw.data() + i, n - i);
        // A read that only added to carry_ has produced no text yet, so the loop reads on instead
        // of returning without progress.
        if (end_ > before) return true;
    }
}

// Returns a view into buffer_ when the line can stay as it is, otherwise into decoded_, which the
// next converted line overwrites.
std::string_view LineReader::Decoded(std::size_t from, std::size_t stop) {
    const std::string_view raw(buffer_.data() + from, stop - from);
    if (stop > asciiEnd_) {
        // Extends the known plain stretch as far as it goes, once for many lines.
        std::size_t i = asciiEnd_ > from ? asciiEnd_ : from;
        for (; i + 8 <= end_; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, buffer_.data() + i, 8);
            if ((word & 0x8080808080808080ULL) != 0) break;
        }
        while (i < end_ && static_cast<unsigned char>(buffer_[i]) < 0x80) ++i;
        asciiEnd_ = i;
    }
    // A line that ends within the plain stretch needs no further check. Otherwise it holds a byte
    // of 0x80 or more and is tested by itself.
    if (stop <= asciiEnd_ || !NeedsDecoding(raw)) return raw;
    DecodeCp1252(raw, decoded_);
    // Taken before the slack is appended, so the view covers the text alone while the bytes behind
    // it stay readable.
    const std::size_t size = decoded_.size();
    decoded_.append(kSearchSlack, '\0');
    return std::string_view(decoded_.data(), size);
}

bool LineReader::ReadLine(std::string& line) {
    std::string_view view;
    if (!ReadLine(view)) return false;
    line.assign(view);
    return true;
}

bool LineReader::ReadLine(std::string_view& line) {
    if (fd_ < 0 || readError_ != 0) return false;
    if (atStart_) {
        // The mark can only be recognised with three bytes at hand. A shorter file leaves the loop
        // when Fill returns false and is read as it is.
        while (end_ - begin_ < 3 && Fill()) {
        }
        if (readError_ != 0) return false;
        if (end_ - begin_ >= 3 && std::memcmp(buffer_.data() + begin_, "\xEF\xBB\xBF", 3) == 0)
            begin_ += 3;
        atStart_ = false;
    }
    std::size_t scanFrom = begin_;
    for (;;) {
        const char* nl = FindInPadded(buffer_.data() + scanFrom, buffer_.data() + end_, '\n');
        if (nl != nullptr) {
            const auto pos = static_cast<std::size_t>(nl - buffer_.data());
            std::size_t stop = pos;
            if (stop > begin_ && buffer_[stop - 1] == '\r') --stop;
            line = Decoded(begin_, stop);
            begin_ = pos + 1;
            return true;
        }
        // Kept as a distance from begin_, because Fill may move the data. The bytes already
        // searched hold no LF, so a long line is not searched again from its start after every
        // read.
        const std::size_t scanned = end_ - begin_;
        if (!Fill()) {
            // After a read error the partial line is withheld. A file that ends with LF leaves
            // nothing here, so it yields no extra empty line; otherwise the rest is the last line.
            if (readError_ != 0 || begin_ == end_) return false;
            std::size_t stop = end_;
            if (buffer_[stop - 1] == '\r') --stop;
            line = Decoded(begin_, stop);
            begin_ = end_;
            return true;
        }
        scanFrom = begin_ + scanned;
    }
}

TextWriter::TextWriter(const std::string& path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd_ < 0) {
        openError_ = errno;
        return;
    }
    struct stat info {};
    // On refusal fd_ returns to -1. WriteLine then ignores its lines and Close returns 0, so a
    // failed open shows only through IsOpen and OpenError.
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        openError_ = EINVAL;
        ::close(fd_);
        fd_ = -1;
        return;
    }
    MakeBlocking(fd_);
}

// Takes the descriptor as it is, without the checks and the switch to blocking mode that the other
// constructor makes, and closes it in the end.
TextWriter::TextWriter(OpenFile file) : fd_(file.fd) {}

// An error found by this last flush reaches nobody; a caller that needs the result calls Close
// first, after which this does nothing.
TextWriter::~TextWriter() {
    Close();
}

// A write may take only part of the data, so the loop goes on from `done`. The buffer is emptied
// even after an error, and since writeError_ stays set, later output is discarded and the first
// errno kept.
void TextWriter::Flush() {
    std::size_t done = 0;
    while (fd_ >= 0 && writeError_ == 0 && done < used_) {
        const ssize_t put = ::write(fd_, pending_.data() + done, used_ - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            writeError_ = errno;
            break;
        }
        done += static_cast<std::size_t>(put);
    }
    used_ = 0;
}

char* TextWriter::Room(std::size_t need) {
    if (used_ + need > Capacity()) {
        // The buffer grows up to the chunk size, then is written out whenever it is full.
        if (Capacity() < kWriteChunk) {
            // Doubling from 4096 reaches kWriteChunk after eight steps, so small files stay in
            // memory until Close. `used_ + need` covers a line longer than the doubled size.
            pending_.resize(std::max({used_ + need, 2 * Capacity(), std::size_t{4096}}) +
                            kSearchSlack);
        } else {
            Flush();
            if (need > Capacity()) pending_.resize(need + kSearchSlack);
        }
    }
    char* at = pending_.data() + used_;
    // The bytes count as used from here on, so the caller must fill all of them, and do so before
    // the next call, which may move the buffer.
    used_ += need;
    return at;
}

void TextWriter::WriteLine(std::string_view line) {
    if (fd_ < 0) return;
    char* at = Room(line.size() + 2);
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!line.empty()) std::memcpy(at, line.data(), line.size());
    at[line.size()] = '\r';
    at[line.size() + 1] = '\n';
}

int TextWriter::Close() {
    if (fd_ < 0) return writeError_;
    Flush();
    // Closing can report an error of its own, but it does not replace that of an earlier write,
    // the likelier cause.
    if (::close(fd_) != 0 && writeError_ == 0) writeError_ = errno;
    // Given up even if the close failed, so a second Close only returns the stored result and
    // cannot hit a descriptor number that has been reused.
    fd_ = -1;
    return writeError_;
}

}  // namespace zelvora
