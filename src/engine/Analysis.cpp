#include "engine/Analysis.h"

#include "engine/AnalysisTexts.h"
#include "engine/LogScanner.h"
#include "engine/RecordDisposition.h"

namespace zelvora {

AnalysisOutcome AnalyzeLog(const std::string& fileName, const ReferenceData& reference,
                           const CallSignLookup& calls, const ProgressHook& progress) {
    AnalysisOutcome outcome;
    auto result = std::make_unique<AnalysisResult>();
    result->LogFileName = fileName;
    result->Bands.assign(reference.Band.begin(), reference.Band.begin() + reference.Bands);
    EntityRows rows(reference);
    RunTallies run{reference, calls, rows, result->Tallies, result->SetAside};
    ScanSummary summary;
    try {
        outcome.error = ScanLog(
            fileName, [&run](CurrentRecord& record) { DisposeRecord(run, record); }, progress,
            summary);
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

void EndOfRunReport(const AnalysisResult& result, AnalysisView& view, DialogService& dialogs) {
    const bool errors = result.SetAside.CountryErrors.Count() > 0;
    view.SetCountryErrorsEnabled(errors);
    view.SetIgnoredCountriesEnabled(result.SetAside.Ignored.Count() > 0);
    if (errors) view.ShowCountryErrors();
    if (result.SetAside.Ignored.Count() > 0)
        dialogs.ShowMessage(MessageKind::Information, IgnoredNoticeText);
}

}  // namespace zelvora
