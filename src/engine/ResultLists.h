// The three result lists (Confirmed, Worked But Unconfirmed, Unworked Needed) for one band,
// mode class and award, computed from an analysis result without touching it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/AnalysisResult.h"
#include "engine/AnalysisTexts.h"
#include "engine/Confirmation.h"

namespace zelvora {

// The list a row of the award falls into for one band and mode. A deleted entity not worked
// there is in none.
enum class RowList { Confirmed, Unconfirmed, Needed, Unlisted };

// One line of the lists, as data: what it is, where it stands, and its slot of the result,
// whose contacts and calls the result gives (AnalysisResult::Tallies).
struct ListEntry {
    std::string_view name;   // for display
    int dxcc = 0;            // DX: the entity's code (0 when the list names none)
    std::string_view state;  // WAS: the state's two letters
    RowList list = RowList::Needed;
    TallyStore::SlotId slot = 0;
};

struct ResultLists {
    std::vector<std::string> Confirmed;
    std::vector<std::string> Unconfirmed;  // "Albania  (N0CALL, N0CALL/P)"
    std::vector<std::string> Needed;
    std::vector<std::string> Details;  // entry k: the details of unconfirmed line k
    // Every line of the three lists: the confirmed ones, the unconfirmed ones, the needed
    // ones, each in list order.
    std::vector<ListEntry> Entries;
    // "DX Analysis, Mixed, Any Mode"; a choice of confirmations other than the default is
    // named at its end: "DX Analysis, 20M, CW, LoTW only".
    std::string AnalysisTypeLabel;
    std::string ConfirmedLabel;
    std::string UnconfirmedLabel;
    std::string NeededLabel;
    bool ShowClickForDetails = false;
    // Shown after the lists: an empty log is named, else a log without confirmation fields
    // gets QslWarningText.
    std::string NoRecordsNotice;
    bool QslWarningDue = false;

    // The entries of the unconfirmed list; entry k is line k.
    std::vector<ListEntry> UnconfirmedEntries() const;
};

// band indexes the result's band list, mode the mode classes; `by` says which confirmations
// count. A worked slot that no counted source confirms is unconfirmed, and lists every station
// worked there, whichever sources confirmed it otherwise.
ResultLists BuildResultLists(const AnalysisResult& result, AnalysisKind kind, int band, int mode,
                             ConfirmedBy by = ConfirmedBy::Any);

// The list of every row, in list order (entities by name, or the 50 states): the result lists
// and the award summary both place rows by this one rule, so the summary's counts are always
// the lengths of the lists.
std::vector<RowList> ListOfRows(const AnalysisResult& result, AnalysisKind kind, int band, int mode,
                                ConfirmedBy by = ConfirmedBy::Any);

}  // namespace zelvora
