// Writes a text file line by line: UTF-8, each line ended by CR LF. Only regular files are
// written.
#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/PaddedBytes.h"
#include "base/RegularFile.h"

namespace zelvora {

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

    void WriteLine(std::string_view line) {
        if (fd_ < 0) return;
        char* at = Room(line.size() + 2);
        if (!line.empty()) std::memcpy(at, line.data(), line.size());
        EndLine(at + line.size());
    }
    // The same for a line after which kSearchSlack bytes may be read; once per piece of a log,
    // so its copy takes whole blocks.
    void WritePaddedLine(std::string_view line) {
        if (fd_ < 0) return;
        char* at = Room(line.size() + 2);
        CopyPadded(at, line.data(), line.size());
        EndLine(at + line.size());
    }
    // Bytes that are whole lines already, CR LF included.
    void WriteLines(std::string_view lines) {
        if (fd_ < 0 || lines.empty()) return;
        if (lines.size() >= kDirectWrite) return WriteDirect(lines);
        std::memcpy(Room(lines.size()), lines.data(), lines.size());
    }
    // errno of the first failed write so far, or 0.
    int Error() const { return writeError_; }
    // Flushes and closes; returns errno of the first failed write or close, or 0.
    int Close();

  private:
    static void EndLine(char* at) {
        at[0] = '\r';
        at[1] = '\n';
    }
    // Where the next `need` bytes go; the buffer keeps kSearchSlack bytes behind them.
    char* Room(std::size_t need) {
        if (used_ + need > Capacity()) Grow(need);
        char* at = pending_.data() + used_;
        used_ += need;
        return at;
    }
    void Grow(std::size_t need);
    // A long stretch goes out as it is, without a copy.
    static constexpr std::size_t kDirectWrite = 1 << 18;
    void WriteDirect(std::string_view lines);
    void Flush();
    void WriteAll(const char* bytes, std::size_t size);
    std::size_t Capacity() const { return pending_.empty() ? 0 : pending_.size() - kSearchSlack; }

    int fd_ = -1;
    int openError_ = 0;
    int writeError_ = 0;
    std::vector<char> pending_;
    std::size_t used_ = 0;
};

}  // namespace zelvora
