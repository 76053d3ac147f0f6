// Streaming text file access. Lines end at LF, with or without CR. A line that is valid
// UTF-8 is taken as it is; any other line is read as Windows-1252. A UTF-8 byte-order mark
// at the very start of the file is dropped. Written lines end with CR LF.
// Only regular files are read or written: a device, a pipe or a socket could block or never
// end, so it is refused at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/PaddedBytes.h"

namespace zelvora {

// A file already open, handed over to a reader or writer that closes it.
struct OpenFile {
    int fd;
};

class LineReader {
  public:
    // Whether a file that starts with a UTF-16 byte-order mark (FF FE or FE FF) is decoded.
    enum class Utf16 { AsBytes, Decode };

    explicit LineReader(const std::string& path, std::size_t bufferSize = 1 << 20,
                        Utf16 utf16 = Utf16::AsBytes);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // errno of a failed open, or 0. A refused special file gives EINVAL.
    int OpenError() const { return openError_; }
    bool IsOpen() const { return fd_ >= 0; }
    // "a device", "a pipe" or "a socket" when the path named one and it was refused.
    const char* RefusedKind() const { return refusedKind_; }

    // Next line without its end, converted to UTF-8. False at the end of the file or on a
    // read error (then ReadError() is non-zero).
    bool ReadLine(std::string& line);
    // The same without a copy: the view stays valid until the next call, and kSearchSlack
    // bytes after it may be read.
    bool ReadLine(std::string_view& line);
    int ReadError() const { return readError_; }

    void Close();

  private:
    void Adopt(int fd, std::size_t bufferSize);
    // The buffer holds this much data; slack for searches follows.
    std::size_t Capacity() const { return buffer_.size() - kSearchSlack; }
    bool Fill();
    bool FillUtf16();
    // Reads what is there, up to n bytes; -1 on a read error (then readError_ is set).
    long ReadSome(char* to, std::size_t n);
    std::string_view Decoded(std::size_t from, std::size_t stop);

    enum class Encoding { Bytes, Utf16Little, Utf16Big };

    int fd_ = -1;
    int openError_ = 0;
    int readError_ = 0;
    const char* refusedKind_ = nullptr;
    bool atStart_ = true;
    bool eof_ = false;
    bool sniffUtf16_ = false;  // the first read looks for a UTF-16 byte-order mark
    Encoding encoding_ = Encoding::Bytes;
    std::string carry_;  // UTF-16 bytes that do not yet make a whole character
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    // buffer_[begin_, asciiEnd_) is known to hold no byte of 0x80 or more, so the lines in
    // it need no check of their encoding.
    std::size_t asciiEnd_ = 0;
    std::string decoded_;  // a line that had to be converted, with slack after it
};

class TextWriter {
  public:
    // Creates or empties the file; a path naming something other than a regular file is
    // refused (EINVAL) without waiting for a reader.
    explicit TextWriter(const std::string& path);
    explicit TextWriter(OpenFile file);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    int OpenError() const { return openError_; }
    bool IsOpen() const { return fd_ >= 0; }

    void WriteLine(std::string_view line);
    // The same for a line after which kSearchSlack bytes may be read; once per piece of a
    // log, so kept inline.
    void WritePaddedLine(std::string_view line) {
        if (fd_ < 0) return;
        const std::size_t need = line.size() + 2;
        char* at;
        if (used_ + need <= Capacity()) {
            at = pending_.data() + used_;
            used_ += need;
        } else {
            at = Room(need);
        }
        CopyPadded(at, line.data(), line.size());
        at[line.size()] = '\r';
        at[line.size() + 1] = '\n';
    }
    // errno of the first failed write so far, or 0.
    int Error() const { return writeError_; }
    // Flushes and closes; returns errno of the first failed write or close, or 0.
    int Close();

  private:
    void Flush();
    // Where the next `need` bytes go; the buffer keeps kSearchSlack bytes behind them.
    char* Room(std::size_t need);
    std::size_t Capacity() const { return pending_.empty() ? 0 : pending_.size() - kSearchSlack; }

    int fd_ = -1;
    int openError_ = 0;
    int writeError_ = 0;
    std::vector<char> pending_;
    std::size_t used_ = 0;
};

// Converts one line to UTF-8 (see above). Exposed for the readers of other formats.
void DecodeLine(std::string_view raw, std::string& out);

}  // namespace zelvora
