// Streaming text file access. Lines end at LF, with or without CR. A line that is valid
// UTF-8 is taken as it is; any other line is read as Windows-1252. A UTF-8 byte-order mark
// at the very start of the file is dropped. Written lines end with CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelvora {

class LineReader {
public:
    explicit LineReader(const std::string& path, std::size_t bufferSize = 1 << 20);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // errno of a failed open, or 0.
    int OpenError() const { return openError_; }
    bool IsOpen() const { return fd_ >= 0; }

    // Next line without its end, converted to UTF-8. False at the end of the file or on a
    // read error (then ReadError() is non-zero).
    bool ReadLine(std::string& line);
    // The same without a copy: the view stays valid until the next call.
    bool ReadLine(std::string_view& line);
    int ReadError() const { return readError_; }

    void Close();

private:
    bool Fill();
    std::string_view Decoded(std::size_t from, std::size_t stop);

    int fd_ = -1;
    int openError_ = 0;
    int readError_ = 0;
    bool atStart_ = true;
    bool eof_ = false;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    // buffer_[begin_, asciiEnd_) is known to hold no byte of 0x80 or more, so the lines in
    // it need no check of their encoding.
    std::size_t asciiEnd_ = 0;
    std::string decoded_;  // a line that had to be converted
};

class TextWriter {
public:
    explicit TextWriter(const std::string& path);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    int OpenError() const { return openError_; }
    bool IsOpen() const { return fd_ >= 0; }

    void WriteLine(std::string_view line);
    // Flushes and closes; returns errno of the first failed write or close, or 0.
    int Close();

private:
    void Flush();

    int fd_ = -1;
    int openError_ = 0;
    int writeError_ = 0;
    std::vector<char> pending_;
    std::size_t used_ = 0;
};

// Converts one line to UTF-8 (see above). Exposed for the readers of other formats.
void DecodeLine(std::string_view raw, std::string& out);

}  // namespace zelvora
