// Prints one analysis as text or as a JSON object.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "base/DialogService.h"
#include "engine/AnalysisResult.h"
#include "engine/AwardProgress.h"
#include "engine/AwardSummary.h"
#include "engine/ResultChanges.h"
#include "engine/ResultLists.h"

namespace zelvora::report {

struct ShownMessage {
    MessageKind kind;
    std::string text;
};

struct Report {
    const ResultLists& lists;
    const AnalysisResult& result;
    const std::vector<ShownMessage>& messages;
    const AwardSummary* summary = nullptr;               // --summary
    const std::vector<AwardProgress>* awards = nullptr;  // --awards
    ConfirmedBy confirmedBy = ConfirmedBy::Any;
    const ResultChanges* changes = nullptr;  // --compare
    std::string comparedLog;                 // its earlier log, as named
};

void WriteText(std::ostream& out, const Report& report);
void WriteJson(std::ostream& out, const Report& report);

std::string JsonString(const std::string& text);

}  // namespace zelvora::report
