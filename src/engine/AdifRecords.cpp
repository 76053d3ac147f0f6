/*
 * Cuts an ADIF file into units, each ending at an <eoh> or <eor> tag, and gathers the fields of
 * each beside its text. The constructor reads the first unit to learn whether it is a header; if
 * it is a record, it waits for the first call of Next. Below that, Ensure fills a sliding buffer,
 * Take moves bytes from it into the unit's text, and ReadUnit drives both. Position and byte count
 * advance together.
 */
#include "engine/AdifRecords.h"

#include <charconv>

#include "base/Strings.h"

namespace zelvora {

namespace {

constexpr std::size_t kReadSize = 1 << 16;
// Longer than any tag a writer means: a "<" this far from a ">" is text.
constexpr std::size_t kLongestTag = 128;

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

// Of fields with the same name the first wins. The pointer leads into Fields and is good only
// until the record is changed or reused.
const std::string* AdifRecord::Find(std::string_view name) const {
    for (const AdifField& field : Fields)
        if (EqualsUpper(name, field.Name)) return &field.Value;
    return nullptr;
}

AdifRecordReader::AdifRecordReader(const std::string& path) : in_(path, std::ios::binary) {
    open_ = in_.is_open();
    if (!open_) return;
    AdifRecord unit;
    switch (ReadUnit(unit)) {
        case End::Header:
            header_ = std::move(unit);
            break;
        case End::Record:
            first_ = std::move(unit);
            firstPending_ = true;
            break;
        case End::File:
            break;
    }
}

bool AdifRecordReader::Next(AdifRecord& record) {
    if (firstPending_) {
        firstPending_ = false;
        record = std::move(first_);
        return true;
    }
    if (!open_) return false;
    for (;;) {
        switch (ReadUnit(record)) {
            case End::Record:
                return true;
            case End::Header:  // a second header is read as text between records
                continue;
            case End::File:
                open_ = false;
                return false;
        }
    }
}

// Drops the used bytes and moves pos_ to 0, so offsets and views into buffer_ taken before a call
// may be wrong after it. A short read at the file's end leaves the stream failed, which ends the
// loop.
bool AdifRecordReader::Ensure(std::size_t count) {
    while (buffer_.size() - pos_ < count && in_) {
        buffer_.erase(0, pos_);
        pos_ = 0;
        const std::size_t had = buffer_.size();
        buffer_.resize(had + kReadSize);
        in_.read(buffer_.data() + had, static_cast<std::streamsize>(kReadSize));
        buffer_.resize(had + static_cast<std::size_t>(in_.gcount()));
        if (in_.bad()) readFailed_ = true;
    }
    return buffer_.size() - pos_ >= count;
}

void AdifRecordReader::Take(std::size_t count, std::string& to) {
    to.append(buffer_, pos_, count);
    pos_ += count;
    consumed_ += count;
}

AdifRecordReader::End AdifRecordReader::ReadUnit(AdifRecord& unit) {
    unit.Text.clear();
    unit.Fields.clear();
    for (;;) {
        if (!Ensure(1)) return End::File;
        const std::size_t lt = buffer_.find('<', pos_);
        if (lt == std::string::npos) {
            Take(buffer_.size() - pos_, unit.Text);
            continue;
        }
        Take(lt - pos_, unit.Text);
        Ensure(kLongestTag);
        const std::size_t gt = buffer_.find('>', pos_);
        if (gt == std::string::npos || gt - pos_ > kLongestTag) {
            Take(1, unit.Text);
            continue;
        }
        const std::string_view tag(buffer_.data() + pos_ + 1, gt - pos_ - 1);
        const std::size_t colon = tag.find(':');
        const std::string name = UpperCase(std::string(tag.substr(0, colon)));
        if (colon == std::string_view::npos) {
            Take(gt + 1 - pos_, unit.Text);
            if (name == "EOR") return End::Record;
            if (name == "EOH") return End::Header;
            continue;  // a marker such as <APP_LoTW_EOF>
        }
        std::string_view digits = tag.substr(colon + 1);
        // A type after a second colon is cut off: "QSO_DATE:8:D" leaves "8".
        digits = digits.substr(0, digits.find(':'));
        std::size_t length = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), length);
        // Lengths such as "x", "-5" or none at all make no field; the tag stays in the text.
        if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
            Take(gt + 1 - pos_, unit.Text);
            continue;
        }
        Take(gt + 1 - pos_, unit.Text);
        // The length counts code points; a value never runs past the next "<" or the line's end.
        std::string value;
        std::size_t points = 0;
        for (;;) {
            if (!Ensure(1)) break;
            const char c = buffer_[pos_];
            if (c == '<' || c == '\r' || c == '\n') break;
            // Continuation bytes are not counted, so the last character keeps its trailing bytes:
            // with length 2, "é1X" brings points to 1 at the first byte of "é", to 2 at "1", and
            // stops at "X".
            if (!IsContinuation(c) && points++ == length) break;
            value += c;
            ++pos_;
            ++consumed_;
        }
        unit.Text += value;
        unit.Fields.push_back({name, std::move(value)});
    }
}

}  // namespace zelvora
