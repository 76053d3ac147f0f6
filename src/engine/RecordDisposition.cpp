#include "engine/RecordDisposition.h"

#include "base/Strings.h"
#include "engine/Classifier.h"
#include "reference/Lookups.h"

namespace zelvora {

namespace {

// Found in any letter case, without an upper-cased copy of every comment.
bool HasIgnoreMarker(std::string_view comment) {
    const std::string_view marker = IgnoreMarker;
    if (comment.size() < marker.size()) return false;
    for (std::size_t i = 0; i + marker.size() <= comment.size(); ++i)
        if (FoldAscii(comment[i]) == marker[0] &&
            EqualsUpper(comment.substr(i, marker.size()), marker))
            return true;
    return false;
}

// A record that names no country is placed by its call sign when it can be: the code found
// then stands for the DXCC value the log did not give.
int PlaceRecord(Session& session, CurrentRecord& record, const RowInsertion& insertRow,
                CountryRowMemo* rows) {
    if (record.TempDXCC.empty() && record.TempCountry.empty() && !session.Calls.Empty()) {
        const int code = session.Calls.DxccOf(record.TempCall);
        if (code >= 0) {
            record.PlacedByCall = true;
            return GetCountryNumByCode(session.Reference, code, insertRow, rows);
        }
    }
    return GetCountryNum(session.Reference, record.TempCountry, record.TempDXCC, insertRow, rows);
}

}  // namespace

void DisposeRecord(Session& session, CurrentRecord& record, AnalysisView& view,
                   CountryRowMemo* rows) {
    if (HasIgnoreMarker(record.TempComment)) {
        if (record.TempCountry.empty()) record.TempCountry = NoCountryText;
        session.SetAside.Ignored.Add(record.TempCountry, record.TempCall, record.TempDate);
        view.SetIgnoredCountriesEnabled(true);
        return;
    }

    TallyStore& tallies = session.Tallies;
    const RowInsertion insertRow = [&tallies](int p) { tallies.InsertCountryRow(p); };
    const int CountryNum = PlaceRecord(session, record, insertRow, rows);

    int StateNum;
    if (EqualsUpper(record.TempCountry, "HAWAII"))
        StateNum = GetStateNum("HI");
    else if (EqualsUpper(record.TempCountry, "ALASKA"))
        StateNum = GetStateNum("AK");
    else
        StateNum = GetStateNum(record.TempState);

    if (CountryNum == -1) {
        if (record.TempCountry.empty()) record.TempCountry = NoCountryText;
        session.SetAside.CountryErrors.Add(record.TempCountry, record.TempCall, record.TempDate);
        return;
    }

    const int BandNum = GetBandNum(session.Reference, record.TempBand);
    const int ModeNum = GetModeNum(record.TempMode);
    ContactClassifier contact(tallies, session.Reference, record);
    contact.CheckContact(CountryNum, StateNum, BandNum, ModeNum);
}

void EndOfRunReport(const Session& session, AnalysisView& view, DialogService& dialogs) {
    const bool errors = session.SetAside.CountryErrors.Count() > 0;
    view.SetCountryErrorsEnabled(errors);
    if (errors) view.ShowCountryErrors();
    if (session.SetAside.Ignored.Count() > 0)
        dialogs.ShowMessage(MessageKind::Information, IgnoredNoticeText);
}

}  // namespace zelvora
