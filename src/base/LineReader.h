// Reads a text file line by line. Lines end at LF, with or without CR. A line that is valid
// UTF-8 is taken as it is; any other line is read as Windows-1252 (LineDecoding.h). A UTF-8
// byte-order mark at the very start of the file is dropped. Only regular files are read.
#pragma once

#include <string>
#include <string_view>

#include "base/ReadBuffer.h"

namespace zelvora {

class LineReader {
  public:
    // Whether a file that starts with a UTF-16 byte-order mark (FF FE or FE FF) is decoded.
    enum class Utf16 { AsBytes, Decode };
    // Whether a line that is no valid UTF-8 is read as Windows-1252 or handed out as its
    // bytes, as a file name must be.
    enum class OtherBytes { Windows1252, AsBytes };

    explicit LineReader(const std::string& path, std::size_t bufferSize = 1 << 20,
                        Utf16 utf16 = Utf16::AsBytes,
                        OtherBytes otherBytes = OtherBytes::Windows1252);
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
    // The next lines at once when they are plain ASCII: a stretch of whole lines, each with
    // its LF (and CR), that ReadLine would give one by one unchanged. Empty when the next line
    // holds other bytes or is the last one and has no LF; ReadLine takes that line. The view
    // stays valid until the next call, and kSearchSlack bytes after it may be read.
    std::string_view PlainLines();
    int ReadError() const { return in_.Error(); }
    // Bytes of the file read so far (ahead of the lines handed out by up to a buffer).
    std::uint64_t BytesRead() const { return in_.BytesRead(); }

    void Close();

  private:
    void Adopt(int fd, std::size_t bufferSize);
    bool Fill();
    // Drops a byte-order mark at the file's start; false on a read error.
    bool Start();
    bool FillUtf16();
    // Moves asciiEnd_ to the end of the plain bytes that follow `from` or it, whichever is later.
    void ExtendAsciiRun(std::size_t from);
    std::string_view Decoded(std::size_t from, std::size_t stop);

    enum class Encoding { Bytes, Utf16Little, Utf16Big };

    int fd_ = -1;
    int openError_ = 0;
    const char* refusedKind_ = nullptr;
    bool atStart_ = true;
    bool sniffUtf16_ = false;  // the first read looks for a UTF-16 byte-order mark
    bool decode1252_ = true;
    Encoding encoding_ = Encoding::Bytes;
    std::string carry_;  // UTF-16 bytes that do not yet make a whole character
    ReadBuffer in_;
    std::size_t begin_ = 0;  // of the next line in in_
    // in_[begin_, asciiEnd_) is known to hold no byte of 0x80 or more, so the lines in it need
    // no check of their encoding.
    std::size_t asciiEnd_ = 0;
    std::string decoded_;  // a line that had to be converted, with slack after it
};

}  // namespace zelvora
