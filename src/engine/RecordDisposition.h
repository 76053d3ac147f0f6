// Decides what becomes of each record: ignored, a country error, or counted.
#pragma once

#include "base/AnalysisView.h"
#include "base/DialogService.h"
#include "engine/AnalysisTexts.h"
#include "engine/CurrentRecord.h"
#include "engine/Session.h"
#include "reference/Lookups.h"

namespace zelvora {

inline constexpr const char* IgnoreMarker = "ZELVORA-IGNORE";

// May change record.TempCountry (the "[No country enterred]" placeholder). `rows`, when
// given, must live no longer than the run.
void DisposeRecord(Session& session, CurrentRecord& record, AnalysisView& view,
                   CountryRowMemo* rows = nullptr);

// Opens the Country Errors window when there are errors, then tells about ignored contacts.
void EndOfRunReport(const Session& session, AnalysisView& view, DialogService& dialogs);

}  // namespace zelvora
