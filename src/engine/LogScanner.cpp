#include "engine/LogScanner.h"

#include <sys/stat.h>

#include <cstring>
#include <string_view>

#include "base/LineReader.h"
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

    // One line without its end; false when a field length is no number.
    bool Line(std::string_view text) {
        ++lineNumber_;
        const char* end = text.data() + text.size();
        const char* open = static_cast<const char*>(std::memchr(text.data(), '<', text.size()));
        while (open != nullptr) {
            const char* next =
                static_cast<const char*>(std::memchr(open + 1, '<', static_cast<std::size_t>(end - open - 1)));
            const char* stop = next != nullptr ? next : end;
            if (!Field(std::string_view(open, static_cast<std::size_t>(stop - open)))) return false;
            open = next;
        }
        return true;
    }

    // A stretch of whole lines, each ending in LF.
    bool Lines(std::string_view lines) {
        const char* at = lines.data();
        const char* end = at + lines.size();
        while (at < end) {
            const char* lf = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            const char* stop = lf > at && lf[-1] == '\r' ? lf - 1 : lf;
            if (!Line(std::string_view(at, static_cast<std::size_t>(stop - at)))) return false;
            at = lf + 1;
        }
        return true;
    }

    const std::string& Error() const { return error_; }
    long long LineNumber() const { return lineNumber_; }

  private:
    // A field from its "<" to the next "<" or the line's end.
    bool Field(std::string_view piece) {
        const zelvora::Field f = FieldAt(piece);
        if (f == EndOfRecord) {
            ++summary_.records;
            take_(record_);
            record_.Clear();
            return true;
        }
        if (f >= FieldCount) return true;
        std::size_t n = piece.size();
        while (n > 1 && piece[n - 1] == ' ') --n;  // the "<" stops it
        const std::string_view line = piece.substr(0, n);
        const auto value = TaggedFieldValue(line, kFieldTags[f].text.size());
        if (!value) {
            error_ = NoValidLengthText(lineNumber_, fileName_, TagText(line));
            return false;
        }
        std::string& target = record_.*kFieldTags[f].target;
        if (f == Band) {
            AssignUpper(target, *value);
        } else if (f == Date) {
            FormatQsoDate(*value, target);
        } else if (f == Time) {
            FormatQsoTime(*value, target);
        } else {
            // Cheaper than assign for a short text into a string with room for it.
            target.clear();
            target.append(*value);
        }
        if (f == Qsl || f == LotwQsl) summary_.qslFound = true;
        return true;
    }

    const std::string& fileName_;
    const std::function<void(CurrentRecord&)>& take_;
    ScanSummary& summary_;
    CurrentRecord record_;
    long long lineNumber_ = 0;
    std::string error_;
};

AnalysisError Failure(std::string message, long long line = 0) {
    return AnalysisError{AnalysisError::Kind::Failed, std::move(message), line};
}

}  // namespace

std::optional<AnalysisError> ScanLog(const std::string& fileName,
                                     const std::function<void(CurrentRecord&)>& take,
                                     const ProgressHook& progress, ScanSummary& summary) {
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
            if (!scanner.Lines(stretch))
                return Failure(scanner.Error(), scanner.LineNumber());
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
    if (progress) progress(total, total);
    return std::nullopt;
}

}  // namespace zelvora
