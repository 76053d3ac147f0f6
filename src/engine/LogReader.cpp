#include "LogReader.h"

#include <array>
#include <bit>
#include <string_view>

#include "AdifNormaliser.h"
#include "CurrentRecord.h"
#include "RecordDisposition.h"
#include "Strings.h"
#include "TextFile.h"

namespace zelvora {

namespace {

enum Field {
    Call,
    Band,
    Country,
    Dxcc,
    Qsl,
    LotwQsl,
    StateField,
    ModeField,
    Comment,
    Date,
    Time,
    FieldCount
};

struct Tag {
    std::string_view text;
    std::string CurrentRecord::*target;
};

// In the order in which they are tested; a line may hold several.
constexpr Tag kTags[FieldCount] = {
    {"<CALL:", &CurrentRecord::TempCall},       {"<BAND:", &CurrentRecord::TempBand},
    {"<COUNTRY:", &CurrentRecord::TempCountry}, {"<DXCC:", &CurrentRecord::TempDXCC},
    {"<QSL_RCVD:", &CurrentRecord::TempQSL},    {"<LOTW_QSL_RCVD:", &CurrentRecord::TempLOTWQSL},
    {"<STATE:", &CurrentRecord::TempState},     {"<MODE:", &CurrentRecord::TempMode},
    {"<COMMENT:", &CurrentRecord::TempComment}, {"<QSO_DATE:", &CurrentRecord::TempDate},
    {"<TIME_ON:", &CurrentRecord::TempTime},
};

// Characters first..first+count-1 (1-based, code points) of s, as Copy does.
std::string Copy(const std::string& s, std::size_t first, std::size_t count) {
    const std::size_t from = CodePointOffset(s, first - 1);
    const std::size_t to = CodePointOffset(s, first - 1 + count);
    return s.substr(from, to - from);
}

inline bool StartsWithUpper(std::string_view text, std::string_view upperPrefix) {
    return text.size() >= upperPrefix.size() &&
           EqualsUpper(text.substr(0, upperPrefix.size()), upperPrefix);
}

// For each letter, the tags whose name starts with it.
constexpr std::array<unsigned, 26> TagsByLetter() {
    std::array<unsigned, 26> byLetter{};
    for (int f = 0; f < FieldCount; ++f) byLetter[kTags[f].text[1] - 'A'] |= 1U << f;
    return byLetter;
}
constexpr std::array<unsigned, 26> kTagsByLetter = TagsByLetter();

// Which tags the line contains, anywhere and in any letter case, and whether it holds
// "<EOR>".
unsigned ScanTags(std::string_view line, bool& eor) {
    unsigned found = 0;
    eor = false;
    for (std::size_t at = FindByte(line, '<'); at != std::string_view::npos;
         at = FindByte(line, '<', at + 1)) {
        const std::string_view rest = line.substr(at);
        if (rest.size() < 5) continue;  // the shortest tag, "<EOR>", has five characters
        const char first = FoldAscii(rest[1]);
        if (first < 'A' || first > 'Z') continue;
        if (first == 'E' && StartsWithUpper(rest, "<EOR>")) eor = true;
        for (unsigned candidates = kTagsByLetter[first - 'A']; candidates != 0;
             candidates &= candidates - 1) {
            const int f = std::countr_zero(candidates);
            if (StartsWithUpper(rest, kTags[f].text)) found |= 1U << f;
        }
    }
    return found;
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

    LineReader in(OpenFile{work.Reopen()});
    if (!in.IsOpen()) {
        dialogs.ShowMessage(MessageKind::Error, FileErrorMessage(in.OpenError(), FileName));
        view.UpdateStatus("");
        return false;
    }

    AbandonGuard guard(view);
    CurrentRecord record;
    std::string_view line;
    std::string upper;
    std::string formatted;
    long long piece = -1;  // the working file's line, from 0
    while (in.ReadLine(line)) {
        ++piece;
        const std::string_view trimmed = ShrinkView(line);
        bool eor = false;
        const unsigned found = ScanTags(trimmed, eor);
        if (found != 0) try {
                for (int f = 0; f < FieldCount; ++f) {
                    if ((found & (1U << f)) == 0) continue;
                    std::string& target = record.*kTags[f].target;
                    if (f == Band) {
                        // The band alone is read from the upper-cased line.
                        AssignUpper(upper, trimmed);
                        target.assign(GetValueView(upper));
                        continue;
                    }
                    const std::string_view value = GetValueView(trimmed);
                    if (f == Qsl || f == LotwQsl) session.QSLFound = true;
                    if (f == Date || f == Time) {
                        formatted.assign(value);
                        target = f == Date ? FormatQsoDate(formatted) : FormatQsoTime(formatted);
                    } else {
                        target.assign(value);
                    }
                }
            } catch (const ConversionError&) {
                // Said where it is in the log, as the user sees the log.
                throw ConversionError(LogLineOfPiece(FileName, piece), FileName, TagText(trimmed));
            }
        if (eor) {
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
    in.Close();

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
