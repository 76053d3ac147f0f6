#include "engine/LogScanner.h"

#include <sys/stat.h>

#include <bit>
#include <cstdint>
#include <string_view>

#include "base/LineReader.h"
#include "base/PaddedBytes.h"
#include "base/Strings.h"
#include "engine/AnalysisTexts.h"
#include "engine/FieldTags.h"
#include "engine/FieldValue.h"
#include "engine/QsoDateTime.h"

namespace zelvora {

namespace {

// Lines read one by one between two reports of progress.
constexpr int kLinesPerReport = 4096;

class Scanner {
  public:
    Scanner(const std::string& fileName, const std::function<void(CurrentRecord&)>& take,
            ScanSummary& summary)
        : fileName_(fileName), take_(take), summary_(summary) {}

    // One line without its end, with kSearchSlack readable bytes after it; false when a field
    // length is no number.
    bool Line(std::string_view text) {
        if (linesDone_ == 0) ReadHeading(text);
        const char* end = text.data() + text.size();
        const char* open = FindInPadded(text.data(), end, '<');
        while (open != nullptr) {
            const char* next = FindInPadded(open + 1, end, '<');
            const char* stop = next != nullptr ? next : end;
            const std::string_view piece(open, static_cast<std::size_t>(stop - open));
            // What follows the line in its buffer is no part of it.
            if (!Field(FieldAt(piece), piece)) return false;
            open = next;
        }
        ++linesDone_;
        return true;
    }

    // A stretch of whole plain lines, each ending in LF, with kSearchSlack readable bytes
    // after it: one walk over its "<" and LF bytes.
    bool Lines(std::string_view lines) {
        if (linesDone_ == 0) ReadHeading(lines.substr(0, FindByte(lines, '\n')));
        const char* const end = lines.data() + lines.size();
        const char* line = lines.data();
        const char* tag = nullptr;  // the last "<" of the line so far
        for (const char* block = lines.data(); block < end; block += 16) {
            std::uint32_t marks = MarkedBytes(block, '<', '\n');
            if (end - block < 16) marks &= (1U << (end - block)) - 1;
            for (; marks != 0; marks &= marks - 1) {
                const char* at = block + std::countr_zero(marks);
                if (*at == '<') {
                    if (tag != nullptr && !Piece(tag, at)) return false;
                    tag = at;
                    continue;
                }
                if (tag != nullptr) {
                    // Only the line's own end loses its CR.
                    const char* stop = at > line && at[-1] == '\r' ? at - 1 : at;
                    if (!Piece(tag, stop)) return false;
                    tag = nullptr;
                }
                ++linesDone_;
                line = at + 1;
            }
        }
        return true;
    }

    const std::string& Error() const { return error_; }
    // The line being read, from 1.
    long long LineNumber() const { return linesDone_ + 1; }

  private:
    // The first line of a Logbook of the World report names it; its records mark their
    // confirmations in QSL_RCVD.
    void ReadHeading(std::string_view line) {
        static constexpr std::string_view kLotwHeading = "ARRL LOGBOOK OF THE WORLD STATUS REPORT";
        line = ShrinkView(line);
        lotwReport_ = line.size() >= kLotwHeading.size() &&
                      EqualsUpper(line.substr(0, kLotwHeading.size()), kLotwHeading);
    }

    // A field of a plain stretch: the byte after it is "<", CR or LF.
    bool Piece(const char* from, const char* stop) {
        return Field(FieldAtPadded(from),
                     std::string_view(from, static_cast<std::size_t>(stop - from)));
    }

    // A field from its "<" to the next "<" or the line's end.
    bool Field(zelvora::Field f, std::string_view piece) {
        if (f == EndOfRecord) {
            ++summary_.records;
            if (lotwReport_) records_[current_].LotwReport = true;
            take_(records_[current_]);
            current_ ^= 1;
            records_[current_].Clear();
            return true;
        }
        if (f >= FieldCount) return true;
        if (f == LotwApp) {
            records_[current_].LotwReport = true;
            return true;
        }
        std::size_t n = piece.size();
        while (n > 1 && piece[n - 1] == ' ') --n;  // the "<" stops it
        const std::string_view line = piece.substr(0, n);
        const std::size_t tagLength = kFieldTags[f].text.size();
        std::string_view value;
        if (!PlainValue(line, tagLength, value)) {
            const auto general = TaggedFieldValue(line, tagLength);
            if (!general) {
                error_ = NoValidLengthText(LineNumber(), fileName_, TagText(line));
                return false;
            }
            value = *general;
        }
        std::string& target = records_[current_].*kFieldTags[f].target;
        if (f == Band) {
            AssignUpper(target, value);
        } else if (f == Date) {
            FormatQsoDate(value, target);
        } else if (f == Time) {
            FormatQsoTime(value, target);
        } else {
            // Cheaper than assign for a short text into a string with room for it.
            target.clear();
            target.append(value);
        }
        if (f == Qsl || f == LotwQsl) summary_.qslFound = true;
        return true;
    }

    // Most fields: up to nine length digits, ">" and a value of plain ASCII. False for any
    // other field, which TaggedFieldValue reads.
    static bool PlainValue(std::string_view line, std::size_t tagLength, std::string_view& value) {
        std::size_t at = tagLength;
        std::size_t length = 0;
        while (at < line.size() && at - tagLength < 9 && line[at] >= '0' && line[at] <= '9')
            length = length * 10 + static_cast<std::size_t>(line[at++] - '0');
        if (at == tagLength || at >= line.size() || line[at] != '>') return false;
        value = line.substr(at + 1);
        if (length >= value.size()) return true;
        if (!IsAscii(value.substr(0, length))) return false;
        value = value.substr(0, length);
        return true;
    }

    static bool IsAscii(std::string_view text) {
        for (const char c : text)
            if (static_cast<unsigned char>(c) >= 0x80) return false;
        return true;
    }

    const std::string& fileName_;
    const std::function<void(CurrentRecord&)>& take_;
    ScanSummary& summary_;
    // Two records in turn: one handed over stays as it was while the next is read.
    CurrentRecord records_[2];
    int current_ = 0;
    long long linesDone_ = 0;
    bool lotwReport_ = false;
    std::string error_;
};

AnalysisError Failure(std::string message, long long line = 0) {
    return AnalysisError{AnalysisError::Kind::Failed, std::move(message), line};
}

}  // namespace

std::optional<AnalysisError> ScanLog(const std::string& fileName,
                                     const std::function<void(CurrentRecord&)>& take,
                                     const ProgressHook& progress, ScanSummary& summary,
                                     const std::function<void()>& atEnd) {
    summary = {};
    LineReader in(fileName, 1 << 20, LineReader::Utf16::Decode);
    if (in.RefusedKind() != nullptr) return Failure(NotALogFileMessage(fileName, in.RefusedKind()));
    if (!in.IsOpen()) return Failure(FileErrorMessage(in.OpenError(), fileName));
    struct stat info {};
    const std::uint64_t total =
        ::stat(fileName.c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;

    Scanner scanner(fileName, take, summary);
    const auto goOn = [&] { return !progress || progress(in.BytesRead(), total); };
    int lines = 0;
    std::string_view line;
    for (;;) {
        if (const std::string_view stretch = in.PlainLines(); !stretch.empty()) {
            if (!scanner.Lines(stretch)) return Failure(scanner.Error(), scanner.LineNumber());
            if (!goOn()) return AnalysisError{AnalysisError::Kind::Cancelled, {}, 0};
            continue;
        }
        if (!in.ReadLine(line)) break;
        if (!scanner.Line(line)) return Failure(scanner.Error(), scanner.LineNumber());
        if (++lines == kLinesPerReport) {
            lines = 0;
            if (!goOn()) return AnalysisError{AnalysisError::Kind::Cancelled, {}, 0};
        }
    }
    // A log that cannot be read to its end would pass for a shorter one.
    if (in.ReadError() != 0) return Failure(FileErrorMessage(in.ReadError(), fileName));
    // A short log may end before the first report: a Cancel meanwhile still counts.
    if (progress && !progress(total, total))
        return AnalysisError{AnalysisError::Kind::Cancelled, {}, 0};
    if (atEnd) atEnd();
    return std::nullopt;
}

}  // namespace zelvora
