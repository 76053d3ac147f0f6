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

// A record without a DXCC value whose COUNTRY is empty, or not understood, is placed by its
// call sign when it can be: the code found then stands for the DXCC value the log did not give.
int RowOf(RunTallies& run, CurrentRecord& record) {
    const bool byCall = record.Dxcc.empty() && run.calls.Placing();
    const auto placeByCall = [&] {
        const int code = run.calls.DxccOf(record.Call);
        if (code < 0) return -1;
        record.PlacedByCall = true;
        return run.rows.RowOfCode(code);
    };
    if (byCall && record.Country.empty()) {
        if (const int row = placeByCall(); row >= 0) return row;
    }
    const int row = run.rows.RowOfRecord(record.Country, record.Dxcc);
    if (row >= 0 || !byCall || record.Country.empty()) return row;
    return placeByCall();
}

// "HI" or "AK" for a country text that names Hawaii or Alaska, in any letter case.
const char* IslandState(std::string_view country) {
    if (EqualsUpper(country, "HAWAII")) return "HI";
    if (EqualsUpper(country, "ALASKA")) return "AK";
    return nullptr;
}

// As views, the texts' lengths are compared before their bytes.
bool IsUnitedStates(std::string_view name) {
    return name == "USA" || name == "UNITED STATES OF AMERICA" || name == "UNITED STATES";
}

// The part after a call's last "/": "MM" of "K1ABC/MM".
std::string_view LastSuffix(std::string_view call) {
    const std::size_t slash = call.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : call.substr(slash + 1);
}

// Why a record found no entity row; countryGiven: the log named a country. A record the
// switched-off lookup would place is counted. Only a DXCC value's reason is built, in `text`.
std::string_view CountryErrorReason(RunTallies& run, const CurrentRecord& record, bool countryGiven,
                                    std::string& text) {
    if (!record.Dxcc.empty()) return text = DxccNotAnEntityText(record.Dxcc);
    if (countryGiven) return CountryNotListedText;
    if (record.Call.empty()) return NothingToPlaceText;
    if (run.calls.Empty()) return NoPrefixFileText;
    if (!run.calls.Placing()) {
        if (run.calls.DxccOf(record.Call) >= 0) ++run.setAside.PlaceableByCall;
        return LookupOffText;
    }
    const std::string_view suffix = LastSuffix(record.Call);
    if (EqualsUpper(suffix, "MM")) return MaritimeMobileText;
    if (EqualsUpper(suffix, "AM")) return AeronauticalMobileText;
    return CallNotFoundText;
}

SetAsideContact SetAside(const CurrentRecord& record, std::string_view reason) {
    return {record.Country, record.Call, record.Date, record.Time,
            record.Band,    record.Mode, reason};
}

}  // namespace

int WasStateRow(const CurrentRecord& record, const EntityRow& entity) {
    const char* island = IslandState(record.Country);
    const int state = island != nullptr ? GetStateNum(island) : GetStateNum(record.State);
    if (state < 0) return -1;
    const std::string_view upper = entity.upper;
    const bool counts = island != nullptr || IsUnitedStates(record.Country) ||
                        IsUnitedStates(upper) || upper == "HAWAII" || upper == "ALASKA";
    return counts ? state : -1;
}

bool PlaceRecord(RunTallies& run, CurrentRecord& record, Placement& placement) {
    if (HasIgnoreMarker(record.Comment)) {
        if (record.Country.empty()) record.Country = NoCountryText;
        run.setAside.Ignored.Add(SetAside(record, {}));
        return false;
    }
    if (!record.PropMode.empty())
        if (const char* reason = RelayedReasonText(record.PropMode)) {
            if (record.Country.empty()) record.Country = NoCountryText;
            run.setAside.Ignored.Add(SetAside(record, reason));
            ++run.setAside.Relayed;
            return false;
        }

    placement.country = RowOf(run, record);
    if (placement.country == -1) {
        std::string text;
        const std::string_view reason =
            CountryErrorReason(run, record, !record.Country.empty(), text);
        if (record.Country.empty()) record.Country = NoCountryText;
        run.setAside.CountryErrors.Add(SetAside(record, reason));
        return false;
    }

    placement.state = WasStateRow(record, run.rows.Row(placement.country));
    placement.band = GetBandNum(run.reference, record.Band);
    placement.mode = GetModeNum(record.Mode);
    placement.slotCount = ContactSlots(run.tallies, placement.country, placement.state,
                                       placement.band, placement.mode, placement.slotIds);
    placement.awards = run.awards.PlacesOf(placement.country, placement.state, placement.band,
                                           placement.mode, EqualsUpper(record.PropMode, "SAT"));
    return true;
}

void CountRecord(RunTallies& run, const CurrentRecord& record, const Placement& placement) {
    ContactClassifier contact(run.tallies, run.rows, record);
    contact.CheckContact(placement.slotIds, placement.slotCount, placement.country, placement.state,
                         placement.band, placement.mode);
    run.awards.Count(placement.awards, AwardDateOf(record.Date), contact.Sources());
}

void PrefetchRecord(const RunTallies& run, const CurrentRecord& record,
                    const Placement& placement) {
    run.tallies.PrefetchCall(record.Call);
    for (int i = 0; i < placement.slotCount; ++i) run.tallies.Prefetch(placement.slotIds[i]);
    run.awards.Prefetch(placement.awards);
}

}  // namespace zelvora
