// The analysis: a log, the country list, the call-sign lookup and a progress hook in; a
// result or an error out. It reads the log once and touches nothing else, so it can run on
// any thread while its inputs stay unchanged.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/AnalysisView.h"
#include "base/DialogService.h"
#include "engine/AnalysisError.h"
#include "engine/AnalysisResult.h"
#include "reference/CallSignLookup.h"
#include "reference/ReferenceData.h"

namespace zelvora {

struct AnalysisOutcome {
    std::unique_ptr<AnalysisResult> result;  // set when the run went through
    std::optional<AnalysisError> error;      // set otherwise
};

// `calls` places contacts that name no country; an empty lookup places none. The band list
// of `reference` decides the bands the contacts are counted by. A run the system has not
// memory enough for fails with OutOfMemoryText.
AnalysisOutcome AnalyzeLog(const std::string& fileName, const ReferenceData& reference,
                           const CallSignLookup& calls, const ProgressHook& progress = {});

// What the end of a run says: the Country Errors window when there are errors, then the
// notice of ignored contacts and that of contacts via the internet or a repeater; the menu
// items follow the lists.
void EndOfRunReport(const AnalysisResult& result, AnalysisView& view, DialogService& dialogs);

}  // namespace zelvora
