// Reads the working file back tag by tag. The normaliser puts at most one "<" on each line of
// that file, so a tag's line is everything from its "<" to the line's end, and lines without
// a "<" hold nothing the analysis reads. The file is valid UTF-8 throughout (the normaliser
// decoded it), so no line needs converting.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/PaddedBytes.h"
#include "base/ReadBuffer.h"
#include "base/RegularFile.h"

namespace zelvora {

class TagReader {
  public:
    explicit TagReader(OpenFile file, std::size_t bufferSize = 1 << 20);
    ~TagReader();
    TagReader(const TagReader&) = delete;
    TagReader& operator=(const TagReader&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int OpenError() const { return openError_; }
    // errno of a failed read, or 0.
    int ReadError() const { return in_.Error(); }

    // The next "<" and what follows it: kHeadSize bytes, fewer only at the file's end, and
    // maybe running into the next lines. False at the end of the file or on a read error.
    bool NextTag(std::string_view& head) {
        // Where a field's value was taken the next line mostly starts with its tag.
        if (in_.End() - next_ >= kHeadSize && in_.Data()[next_] == '<') {
            tag_ = next_++;
            head = std::string_view(in_.Data() + tag_, kHeadSize);
            return true;
        }
        return SearchTag(head);
    }
    // The current tag's line from its "<", without the line end and trailing blanks, as the
    // reader of lines would give it trimmed. Lines after it are not searched for tags.
    std::string_view TagLine();
    // The value of the current tag's field, whose tag (such as "<CALL:") has `tagLength`
    // characters, when its line is the plain case: a length in digits, a value of that many
    // ASCII characters, then the line's end. The value is what TaggedValueView gives of
    // TagLine() then, and the reader goes on after the line. False, with nothing moved, for
    // any other line.
    bool PlainValue(std::size_t tagLength, std::string_view& value) {
        // Most fields of a log: one or two length digits, then ">".
        const char* data = in_.Data();
        const std::size_t at = tag_ + tagLength;
        if (in_.End() - at >= 3) {
            const unsigned d0 = static_cast<unsigned char>(data[at]) - '0';
            const unsigned d1 = static_cast<unsigned char>(data[at + 1]) - '0';
            const bool two = d1 < 10;
            const std::size_t length = two ? d0 * 10 + d1 : d0;
            // Up to 16 bytes, the value is checked in one step.
            if (d0 < 10 && data[at + (two ? 2 : 1)] == '>' && length <= 16)
                return TakeValue(at + (two ? 3 : 2), length, value);
        }
        return AnyPlainValue(tagLength, value);
    }
    // The number of the current tag's line in the file, from 0; -1 when the file cannot be
    // read again.
    long long TagLineNumber() const;

    static constexpr std::size_t kHeadSize = 16;

  private:
    bool SearchTag(std::string_view& head);
    // PlainValue for every length and type indicator.
    bool AnyPlainValue(std::size_t tagLength, std::string_view& value);
    // The value of `length` bytes at `from`, just after the tag's ">", when they are plain
    // ASCII and CR LF follows them.
    bool TakeValue(std::size_t from, std::size_t length, std::string_view& value) {
        const char* data = in_.Data();
        if (in_.End() - from < length + 2 || !IsPlainText(data + from, length) ||
            data[from + length] != '\r' || data[from + length + 1] != '\n')
            return false;
        std::size_t stop = from + length;
        // The line's trailing blanks are no part of it, nor of its value.
        while (stop > from && data[stop - 1] == ' ') --stop;
        value = std::string_view(data + from, stop - from);
        next_ = from + length + 2;
        return true;
    }
    // Keeps buffer_[keep, end_) at the front and reads more behind it; false when nothing
    // more came.
    bool Refill(std::size_t keep);

    int fd_ = -1;
    int openError_ = 0;
    ReadBuffer in_;
    std::size_t next_ = 0;  // where the search for the next tag goes on
    std::size_t tag_ = 0;   // the current tag's "<"
    long long offset_ = 0;  // of in_'s first byte in the file
};

}  // namespace zelvora
