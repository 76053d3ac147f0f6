#include "AdifNormaliser.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>

#include "Strings.h"
#include "TextFile.h"

namespace zelvora {

ConversionError::ConversionError(const std::string& lengthText)
    : std::runtime_error("'" + lengthText + "' is not a valid integer value") {}

std::string FileErrorMessage(int errorNumber, const std::string& name) {
    if (errorNumber == ENOENT) return "File \"" + name + "\" Not Found.";
    return "Error # " + std::to_string(errorNumber) + " reading " + name;
}

namespace {

bool IsEor(std::string_view piece) { return piece.size() == 5 && EqualsUpper(piece, "<EOR>"); }

// Splits one input line into working-file lines: each piece runs from a "<" up to the next
// "<"; text in front of the first "<" is dropped unless the line holds at most one "<".
template <typename Sink>
void SplitLine(std::string_view rest, Sink&& emit) {
    do {
        const std::size_t p1 = FindByte(rest, '<');
        const std::size_t p2 = p1 == std::string_view::npos ? p1 : FindByte(rest, '<', p1 + 1);
        if (p2 != std::string_view::npos) {
            emit(rest.substr(p1, p2 - p1));
            rest.remove_prefix(p2);
        } else {
            emit(rest);
            rest = {};
        }
    } while (!rest.empty());
}

bool IsSameFile(const std::string& a, const std::string& b) {
    struct stat infoA {};
    struct stat infoB {};
    return ::stat(a.c_str(), &infoA) == 0 && ::stat(b.c_str(), &infoB) == 0 &&
           infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino;
}

}  // namespace

bool ReformatFile(const std::string& FileName, int& NumOfRecords, AnalysisView& view,
                  DialogService& dialogs) {
    view.UpdateStatus("Parsing " + FileName + "...");
    NumOfRecords = 0;

    LineReader in(FileName);
    if (!in.IsOpen()) {
        dialogs.ShowMessage(MessageKind::Error, FileErrorMessage(in.OpenError(), FileName));
        view.UpdateStatus("");
        return false;
    }
    // Creating the working file empties it; when it is the log itself, the log would be lost.
    if (IsSameFile(FileName, TempFileName)) {
        dialogs.ShowMessage(MessageKind::Error, "File \"" + FileName + "\" is the working file " +
                                                    TempFileName + "; rename it to analyse it.");
        view.UpdateStatus("");
        return false;
    }
    TextWriter out(TempFileName);
    if (!out.IsOpen()) {
        dialogs.ShowMessage(MessageKind::Error, "Error # " + std::to_string(out.OpenError()) +
                                                    " reading " + TempFileName);
        view.UpdateStatus("");
        return false;
    }

    std::string_view line;
    int records = 0;
    while (in.ReadLine(line)) {
        SplitLine(line, [&](std::string_view piece) {
            out.WriteLine(piece);
            if (IsEor(piece)) ++records;
        });
    }
    // A log that cannot be read to its end would pass for a shorter one, and so would a
    // working file cut short.
    const int readError = in.ReadError();
    in.Close();
    const int writeError = out.Close();
    if (readError != 0 || writeError != 0) {
        dialogs.ShowMessage(MessageKind::Error,
                            readError != 0 ? FileErrorMessage(readError, FileName)
                                           : "Error # " + std::to_string(writeError) +
                                                 " reading " + TempFileName);
        view.UpdateStatus("");
        return false;
    }
    NumOfRecords = records;
    return true;
}

std::string GetValue(std::string_view TempStr) { return std::string(GetValueView(TempStr)); }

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
    // 1-based positions as the rule states them; 0 when absent.
    const std::size_t p1 = colon == std::string_view::npos ? 0 : colon + 1;
    const std::size_t p2 = close == std::string_view::npos ? 0 : close + 1;

    std::string_view lengthText;
    if (p2 > p1 + 1) lengthText = line.substr(p1, p2 - p1 - 1);
    // A data-type indicator follows a second ":": "<QSO_DATE:8:D>".
    if (const std::size_t typeColon = lengthText.find(':'); typeColon != std::string_view::npos)
        lengthText = lengthText.substr(0, typeColon);

    long long length = 0;
    std::string_view digits = lengthText;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const char* first = digits.data();
    const char* last = digits.data() + digits.size();
    const auto [end, ec] = std::from_chars(first, last, length);
    if (digits.empty() || ec != std::errc() || end != last || length > INT32_MAX ||
        length < INT32_MIN || (!digits.empty() && digits.front() == '+'))
        throw ConversionError(std::string(lengthText));

    if (length <= 0 || p2 == 0) return {};
    return LeadingCodePoints(line.substr(p2), static_cast<std::size_t>(length));
}

}  // namespace zelvora
