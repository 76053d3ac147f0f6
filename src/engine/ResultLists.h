// The three result lists (Confirmed, Worked But Unconfirmed, Unworked Needed) for one band,
// mode class and award, computed from the tallies without touching them.
#pragma once

#include <string>
#include <vector>

#include "engine/AnalysisTexts.h"
#include "engine/Session.h"

namespace zelvora {

enum class AnalysisKind { DX, WAS };

// The list a row of the award falls into for one band and mode. A deleted entity not worked
// there is in none.
enum class RowList { Confirmed, Unconfirmed, Needed, Unlisted };

struct ResultLists {
    std::vector<std::string> Confirmed;
    std::vector<std::string> Unconfirmed;  // "Albania  (N0CALL, N0CALL/P)"
    std::vector<std::string> Needed;
    std::vector<std::string> Details;  // entry k: the HintList of unconfirmed line k
    std::string AnalysisTypeLabel;     // "DX Analysis, Mixed, Any Mode"
    std::string ConfirmedLabel;
    std::string UnconfirmedLabel;
    std::string NeededLabel;
    bool ShowClickForDetails = false;
    // Shown after the lists: an empty log is named, else a log without confirmation fields
    // gets QslWarningText.
    std::string NoRecordsNotice;
    bool QslWarningDue = false;
};

// band indexes the session's active band list, mode the mode classes.
ResultLists BuildResultLists(const Session& session, AnalysisKind kind, int band, int mode);

// The list of every row, in row order (entities in Country order, or the 50 states). The
// result lists and the award summary both sort rows by this one rule, so the summary's counts
// are always the lengths of the lists.
std::vector<RowList> SortRows(const Session& session, AnalysisKind kind, int band, int mode);

}  // namespace zelvora
