// The analysis run: the log is normalised, read record by record and each record disposed of.
#pragma once

#include <string>

#include "base/AnalysisView.h"
#include "base/DialogService.h"
#include "engine/AnalysisTexts.h"
#include "engine/Session.h"
#include "reference/CountryListFile.h"

namespace zelvora {

// Reads the log FileName into the session's tallies. False when the run failed and the user
// has been told. A field length that is no number abandons the run: the working file is
// deleted, the progress bar hidden, the status line cleared and a ConversionError naming the
// log's line and the tag passed on.
bool ReadFile(Session& session, const std::string& FileName, AnalysisView& view,
              DialogService& dialogs);

// The Analyze command without its display step: loads the country list when needed, then
// reads the log.
bool AnalyzeLog(Session& session, const std::string& FileName, const CountryFileOptions& countries,
                AnalysisView& view, DialogService& dialogs);

}  // namespace zelvora
