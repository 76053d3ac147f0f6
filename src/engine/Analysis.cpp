#include "engine/Analysis.h"

#include <new>

#include "engine/AnalysisTexts.h"
#include "engine/LogScanner.h"
#include "engine/RecordDisposition.h"

namespace zelvora {

namespace {

AnalysisOutcome Analyze(const std::string& fileName, const ReferenceData& reference,
                        const CallSignLookup& calls, const ProgressHook& progress) {
    AnalysisOutcome outcome;
    auto result = std::make_unique<AnalysisResult>();
    result->LogFileName = fileName;
    result->Bands.assign(reference.Band.begin(), reference.Band.begin() + reference.Bands);
    EntityRows rows(reference);
    result->Awards = AwardTally(result->Bands);
    RunTallies run{reference, calls, rows, result->Tallies, result->SetAside, result->Awards};
    ScanSummary summary;
    // A placed record is counted only when the next one has been placed: what counting it
    // reads is fetched from memory meanwhile. The scanner keeps a record unchanged until the
    // one after it has been handed over.
    const CurrentRecord* waiting = nullptr;
    Placement waitingAt;
    const auto take = [&](CurrentRecord& record) {
        Placement placement;
        const bool counted = PlaceRecord(run, record, placement);
        if (counted) PrefetchRecord(run, record, placement);
        if (waiting != nullptr) CountRecord(run, *waiting, waitingAt);
        waiting = counted ? &record : nullptr;
        waitingAt = placement;
    };
    const auto atEnd = [&] {
        if (waiting != nullptr) CountRecord(run, *waiting, waitingAt);
    };
    try {
        outcome.error = ScanLog(fileName, take, progress, summary, atEnd);
    } catch (const TalliesFullError& full) {
        outcome.error = AnalysisError{AnalysisError::Kind::Failed, full.what(), 0};
    }
    if (outcome.error) return outcome;

    result->Tallies.FinishAdding();
    result->Records = summary.records;
    result->QslFound = summary.qslFound;
    result->EntityOrder = rows.ListOrder();
    result->Entities = rows.Take();
    outcome.result = std::move(result);
    return outcome;
}

}  // namespace

AnalysisOutcome AnalyzeLog(const std::string& fileName, const ReferenceData& reference,
                           const CallSignLookup& calls, const ProgressHook& progress) {
    // What the run had taken is freed on the way out, so there is room for the error.
    try {
        return Analyze(fileName, reference, calls, progress);
    } catch (const std::bad_alloc&) {
        return {nullptr, AnalysisError{AnalysisError::Kind::Failed, OutOfMemoryText, 0}};
    }
}

void EndOfRunReport(const AnalysisResult& result, AnalysisView& view, DialogService& dialogs) {
    const bool errors = result.SetAside.CountryErrors.Count() > 0;
    view.SetCountryErrorsEnabled(errors);
    view.SetIgnoredCountriesEnabled(result.SetAside.Ignored.Count() > 0);
    if (errors) view.ShowCountryErrors();
    const int relayed = result.SetAside.Relayed;
    if (result.SetAside.Ignored.Count() > relayed)
        dialogs.ShowMessage(MessageKind::Information, IgnoredNoticeText);
    if (relayed > 0) dialogs.ShowMessage(MessageKind::Information, RelayedNoticeText(relayed));
}

}  // namespace zelvora
