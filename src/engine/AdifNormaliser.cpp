#include "engine/AdifNormaliser.h"

#include <bit>
#include <cerrno>
#include <charconv>

#include "base/LineReader.h"
#include "base/PaddedBytes.h"
#include "base/Strings.h"
#include "base/TextWriter.h"

namespace zelvora {

ConversionError::ConversionError(const std::string& lengthText)
    : std::runtime_error(NotAnIntegerText(lengthText)) {}

ConversionError::ConversionError(long long line, const std::string& fileName, std::string_view tag)
    : std::runtime_error(NoValidLengthText(line, fileName, tag)) {}

namespace {

bool IsEor(std::string_view piece) {
    return piece.size() == 5 && EqualsUpper(piece, "<EOR>");
}

// Splits one input line into working-file lines: each piece runs from a "<" up to the next
// "<"; text in front of the first "<" is dropped unless the line holds at most one "<". The
// line comes from a LineReader, so it has slack for the search.
template <typename Sink>
void SplitLine(std::string_view line, Sink&& emit) {
    const char* from = line.data();
    const char* end = from + line.size();
    const char* open = FindInPadded(from, end, '<');
    const char* next = open == nullptr ? nullptr : FindInPadded(open + 1, end, '<');
    if (next == nullptr) {
        emit(line);
        return;
    }
    do {
        const char* after = FindInPadded(next + 1, end, '<');
        emit(std::string_view(open, static_cast<std::size_t>(next - open)));
        open = next;
        next = after;
    } while (next != nullptr);
    emit(std::string_view(open, static_cast<std::size_t>(end - open)));
}

// Writes each piece as a working-file line and counts the records among them.
struct PieceWriter {
    TextWriter& out;
    int records = 0;

    void operator()(std::string_view piece) {
        out.WritePaddedLine(piece);
        if (IsEor(piece)) ++records;
    }
};

// SplitLine over a stretch of whole plain lines, each ending in LF, found in one walk over
// its "<" and LF bytes. Lines with at most one "<" that end in CR LF are the working file's
// lines already, so they go out as they stand, many at a time.
void SplitLines(std::string_view lines, PieceWriter& pieces) {
    const char* const end = lines.data() + lines.size();
    const char* unwritten = lines.data();  // whole lines that go out as they stand
    const char* line = lines.data();
    int opens = 0;  // the "<" of the line so far
    for (const char* block = lines.data(); block < end; block += 16) {
        std::uint32_t marks = MarkedBytes(block, '<', '\n');
        if (end - block < 16) marks &= (1U << (end - block)) - 1;
        for (; marks != 0; marks &= marks - 1) {
            const char* at = block + std::countr_zero(marks);
            if (*at == '<') {
                ++opens;
                continue;
            }
            const char* stop = at > line && at[-1] == '\r' ? at - 1 : at;
            const std::string_view text(line, static_cast<std::size_t>(stop - line));
            if (opens > 1 || stop == at) {  // to be split, or a LF alone where CR LF belongs
                pieces.out.WriteLines({unwritten, static_cast<std::size_t>(line - unwritten)});
                if (opens > 1)
                    SplitLine(text, pieces);
                else
                    pieces(text);  // what SplitLine makes of a line with one "<" at most
                unwritten = at + 1;
            } else if (IsEor(text)) {
                ++pieces.records;
            }
            line = at + 1;
            opens = 0;
        }
    }
    pieces.out.WriteLines({unwritten, static_cast<std::size_t>(end - unwritten)});
}

}  // namespace

bool ReformatFile(const std::string& FileName, WorkingFile& work, int& NumOfRecords,
                  AnalysisView& view, DialogService& dialogs) {
    view.UpdateStatus(ParsingStatusText(FileName));
    NumOfRecords = 0;
    auto fail = [&](const std::string& message) {
        work.Remove();
        dialogs.ShowMessage(MessageKind::Error, message);
        view.UpdateStatus("");
        return false;
    };

    LineReader in(FileName, 1 << 20, LineReader::Utf16::Decode);
    if (in.RefusedKind() != nullptr) return fail(NotALogFileMessage(FileName, in.RefusedKind()));
    if (!in.IsOpen()) return fail(FileErrorMessage(in.OpenError(), FileName));
    if (const int error = work.Create(); error != 0)
        return fail(WorkingFileErrorText(error, work.Folder()));
    TextWriter out(OpenFile{work.Reopen()});
    if (!out.IsOpen()) return fail(WorkingFileErrorText(errno, work.Folder()));

    std::string_view line;
    PieceWriter pieces{out};
    // A full disk ends the copy at once.
    while (out.Error() == 0) {
        if (const std::string_view lines = in.PlainLines(); !lines.empty()) {
            SplitLines(lines, pieces);
            continue;
        }
        if (!in.ReadLine(line)) break;
        SplitLine(line, pieces);
    }
    // A log that cannot be read to its end would pass for a shorter one, and so would a
    // working file cut short.
    const int readError = in.ReadError();
    in.Close();
    const int writeError = out.Close();
    if (readError != 0) return fail(FileErrorMessage(readError, FileName));
    if (writeError != 0) return fail(WorkingFileErrorText(writeError, work.Folder()));
    NumOfRecords = pieces.records;
    return true;
}

long long LogLineOfPiece(const std::string& FileName, long long piece) {
    LineReader in(FileName, 1 << 20, LineReader::Utf16::Decode);
    std::string_view line;
    long long lineNumber = 0;
    long long pieces = 0;
    while (in.ReadLine(line)) {
        ++lineNumber;
        bool found = false;
        SplitLine(line, [&](std::string_view) { found = found || pieces++ == piece; });
        if (found) return lineNumber;
    }
    return 0;
}

std::string_view TagText(std::string_view line) {
    line = ShrinkView(line);
    if (const std::size_t open = FindByte(line, '<'); open != std::string_view::npos)
        line.remove_prefix(open);
    const std::size_t close = FindByte(line, '>');
    return close == std::string_view::npos ? line : line.substr(0, close + 1);
}

namespace {

// The value of a field whose tag, at the start of `line`, has its first ":" at `colon` and
// its first ">" at `close` (npos for none).
std::string_view ValueBetween(std::string_view line, std::size_t colon, std::size_t close) {
    // 1-based positions as the rule states them; 0 when absent.
    const std::size_t p1 = colon == std::string_view::npos ? 0 : colon + 1;
    const std::size_t p2 = close == std::string_view::npos ? 0 : close + 1;

    std::string_view lengthText;
    if (p2 > p1 + 1) lengthText = line.substr(p1, p2 - p1 - 1);
    // A data-type indicator follows a second ":": "<QSO_DATE:8:D>".
    if (const std::size_t type = FindByte(lengthText, ':'); type != std::string_view::npos)
        lengthText = lengthText.substr(0, type);

    // A whole number as StrToInt reads it ("+5" included), but not below 0: "<CALL:-5>" has no
    // valid length.
    long long length = 0;
    std::string_view digits = lengthText;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const char* first = digits.data();
    const char* last = digits.data() + digits.size();
    const auto [end, ec] = std::from_chars(first, last, length);
    if (digits.empty() || digits.front() == '+' || digits.front() == '-' || ec != std::errc() ||
        end != last || length > INT32_MAX)
        throw ConversionError(std::string(lengthText));

    if (length == 0 || p2 == 0) return {};
    const std::string_view value = line.substr(p2);
    // A value never holds more code points than bytes.
    if (static_cast<std::size_t>(length) >= value.size()) return value;
    return LeadingCodePoints(value, static_cast<std::size_t>(length));
}

}  // namespace

std::string GetValue(std::string_view TempStr) {
    return std::string(GetValueView(TempStr));
}

std::string_view GetValueView(std::string_view TempStr) {
    std::string_view line = ShrinkView(TempStr);
    // A line copied whole may carry text of its own in front of the tag (the rest of a value
    // broken over lines, a note between fields); a ":" or ">" there is no part of the field.
    if (const std::size_t open = FindByte(line, '<'); open != std::string_view::npos)
        line.remove_prefix(open);
    // The first ">" and the first ":", in one pass over the tag.
    std::size_t colon = std::string_view::npos;
    std::size_t close = std::string_view::npos;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '>') {
            close = i;
            break;
        }
        if (line[i] == ':' && colon == std::string_view::npos) colon = i;
    }
    if (colon == std::string_view::npos && close != std::string_view::npos)
        colon = FindByte(line, ':', close + 1);
    return ValueBetween(line, colon, close);
}

std::string_view TaggedValueView(std::string_view line, std::size_t tagLength) {
    std::size_t close = tagLength;
    while (close < line.size() && line[close] != '>') ++close;
    return ValueBetween(line, tagLength - 1, close == line.size() ? std::string_view::npos : close);
}

}  // namespace zelvora
