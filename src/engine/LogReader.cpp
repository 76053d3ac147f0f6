#include "engine/LogReader.h"

#include <string_view>

#include "base/Strings.h"
#include "engine/AdifNormaliser.h"
#include "engine/CurrentRecord.h"
#include "engine/FieldTags.h"
#include "engine/RecordDisposition.h"
#include "engine/TagReader.h"

namespace zelvora {

namespace {

// Characters first..first+count-1 (1-based, code points) of s, as Copy does.
std::string Copy(const std::string& s, std::size_t first, std::size_t count) {
    const std::size_t from = CodePointOffset(s, first - 1);
    const std::size_t to = CodePointOffset(s, first - 1 + count);
    return s.substr(from, to - from);
}

void AssignUpper(std::string& out, std::string_view text) {
    out.assign(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
}

// Clears the screen state when a run is abandoned; the working file removes itself.
class AbandonGuard {
  public:
    explicit AbandonGuard(AnalysisView& view) : view_(view) {}
    ~AbandonGuard() {
        if (!armed_) return;
        view_.ProgressHide();
        view_.UpdateStatus("");
    }
    void Disarm() { armed_ = false; }

  private:
    AnalysisView& view_;
    bool armed_ = true;
};

}  // namespace

namespace {

bool IsAsciiText(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Copy for a text whose characters are single bytes.
void AppendPart(std::string& out, const std::string& s, std::size_t first, std::size_t count) {
    if (first - 1 < s.size()) out.append(s, first - 1, count);
}

}  // namespace

std::string FormatQsoDate(const std::string& value) {
    if (value.empty()) return value;
    if (IsAsciiText(value)) {
        std::string out;
        AppendPart(out, value, 1, 4);
        out += '/';
        AppendPart(out, value, 5, 2);
        out += '/';
        AppendPart(out, value, 7, 2);
        return out;
    }
    return Copy(value, 1, 4) + "/" + Copy(value, 5, 2) + "/" + Copy(value, 7, 2);
}

std::string FormatQsoTime(const std::string& value) {
    if (value.empty()) return value;
    if (IsAsciiText(value)) {
        std::string out;
        AppendPart(out, value, 1, 2);
        out += ':';
        AppendPart(out, value, 3, 2);
        return out;
    }
    return Copy(value, 1, 2) + ":" + Copy(value, 3, 2);
}

std::string RecordsAnalyzedText(long long count) {
    return "Records Analyzed: " + GroupThousands(count);
}

bool ReadFile(Session& session, const std::string& FileName, AnalysisView& view,
              DialogService& dialogs) {
    session.ZeroData();
    session.LogFileName = FileName;
    session.RecordsAnalyzed = 0;
    WorkingFile work;
    if (!ReformatFile(FileName, work, session.NumOfRecords, view, dialogs)) return false;

    long long RecCount = 0;
    session.QSLFound = false;
    view.ProgressStart(session.NumOfRecords);
    view.SetIgnoredCountriesEnabled(false);
    view.UpdateStatus("Analyzing log");

    TagReader in(OpenFile{work.Reopen()});
    if (!in.IsOpen()) {
        dialogs.ShowMessage(MessageKind::Error, FileErrorMessage(in.OpenError(), FileName));
        view.UpdateStatus("");
        return false;
    }

    AbandonGuard guard(view);
    CurrentRecord record;
    std::string_view head;
    std::string formatted;
    while (in.NextTag(head)) {
        const Field f = FieldAt(head);
        if (f < FieldCount) {
            // A tag's name and the letters around it hold no blank or line end, so what
            // `head` matched lies inside the trimmed line.
            const std::string_view line = in.TagLine();
            try {
                std::string& target = record.*kFieldTags[f].target;
                const std::string_view value = TaggedValueView(line, kFieldTags[f].text.size());
                if (f == Band) {
                    // The band alone is read from the upper-cased line.
                    AssignUpper(target, value);
                } else if (f == Date || f == Time) {
                    formatted.assign(value);
                    target = f == Date ? FormatQsoDate(formatted) : FormatQsoTime(formatted);
                } else {
                    target.assign(value);
                }
                if (f == Qsl || f == LotwQsl) session.QSLFound = true;
            } catch (const ConversionError&) {
                // Said where it is in the log, as the user sees the log.
                throw ConversionError(LogLineOfPiece(FileName, in.TagLineNumber()), FileName,
                                      TagText(line));
            }
        }
        if (f == EndOfRecord) {
            view.ProgressStep();
            ++RecCount;
            DisposeRecord(session, record, view);
            record.Clear();
        }
    }
    if (in.ReadError() != 0) {
        guard.Disarm();
        dialogs.ShowMessage(MessageKind::Error,
                            "Error # " + std::to_string(in.ReadError()) + " reading " + FileName);
        view.UpdateStatus("");
        return false;
    }
    guard.Disarm();

    session.RecordsAnalyzed = RecCount;
    view.SetRecordsAnalyzed(RecordsAnalyzedText(RecCount));
    session.FileLoaded = true;
    view.UpdateStatus("");
    view.ProgressHide();
    work.Remove();
    EndOfRunReport(session, view, dialogs);
    return true;
}

bool AnalyzeLog(Session& session, const std::string& FileName, const CountryFileOptions& countries,
                AnalysisView& view, DialogService& dialogs) {
    LoadCountries(session.Reference, session.CountryFlags, countries, view, dialogs);
    return ReadFile(session, FileName, view, dialogs);
}

}  // namespace zelvora
