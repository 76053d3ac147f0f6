// Any ADIF file read record by record, every field kept with the record's own text: what a
// file that is rewritten rather than analysed needs.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace zelvora {

struct AdifField {
    std::string Name;  // upper case
    std::string Value;
};

struct AdifRecord {
    // The record as it stands in the file, from the end of the one before to its "<eor>".
    std::string Text;
    std::vector<AdifField> Fields;

    // The value of the field, or nothing when the record has none.
    const std::string* Find(std::string_view name) const;
};

class AdifRecordReader {
  public:
    // Reads the header at once; a file that starts with a record has none.
    explicit AdifRecordReader(const std::string& path);
    AdifRecordReader(const AdifRecordReader&) = delete;
    AdifRecordReader& operator=(const AdifRecordReader&) = delete;

    bool IsOpen() const { return open_; }
    // A field of the header ("APP_LoTW_LASTQSL"); nothing when there is no header.
    const std::string* HeaderValue(std::string_view name) const { return header_.Find(name); }

    // The next record; false at the end of the file or after a read error.
    bool Next(AdifRecord& record);
    bool ReadFailed() const { return readFailed_; }
    std::uint64_t BytesRead() const { return consumed_; }

  private:
    enum class End { Record, Header, File };
    End ReadUnit(AdifRecord& unit);
    // At least `count` unread bytes in the buffer unless the file ends first.
    bool Ensure(std::size_t count);
    void Take(std::size_t count, std::string& to);

    std::ifstream in_;
    bool open_ = false;
    bool readFailed_ = false;
    std::string buffer_;
    std::size_t pos_ = 0;
    std::uint64_t consumed_ = 0;
    AdifRecord header_;
    AdifRecord first_;  // a record read while looking for the header
    bool firstPending_ = false;
};

}  // namespace zelvora
