#include "engine/RecordDisposition.h"

#include "base/Strings.h"
#include "engine/AnalysisTexts.h"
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
int PlaceRecord(RunTallies& run, CurrentRecord& record) {
    if (record.Dxcc.empty() && record.Country.empty() && !run.calls.Empty()) {
        const int code = run.calls.DxccOf(record.Call);
        if (code >= 0) {
            record.PlacedByCall = true;
            return run.rows.RowOfCode(code);
        }
    }
    return run.rows.RowOfRecord(record.Country, record.Dxcc);
}

}  // namespace

void DisposeRecord(RunTallies& run, CurrentRecord& record) {
    if (HasIgnoreMarker(record.Comment)) {
        if (record.Country.empty()) record.Country = NoCountryText;
        run.setAside.Ignored.Add(record.Country, record.Call, record.Date);
        return;
    }

    const int CountryNum = PlaceRecord(run, record);

    int StateNum;
    if (EqualsUpper(record.Country, "HAWAII"))
        StateNum = GetStateNum("HI");
    else if (EqualsUpper(record.Country, "ALASKA"))
        StateNum = GetStateNum("AK");
    else
        StateNum = GetStateNum(record.State);

    if (CountryNum == -1) {
        if (record.Country.empty()) record.Country = NoCountryText;
        run.setAside.CountryErrors.Add(record.Country, record.Call, record.Date);
        return;
    }

    const int BandNum = GetBandNum(run.reference, record.Band);
    const int ModeNum = GetModeNum(record.Mode);
    ContactClassifier contact(run.tallies, run.rows, record);
    contact.CheckContact(CountryNum, StateNum, BandNum, ModeNum);
}

}  // namespace zelvora
