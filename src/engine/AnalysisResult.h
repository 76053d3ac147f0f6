// What one analysis of a log found: for every entity and US state, per band and mode class,
// whether it was worked and confirmed and the contacts to ask for a confirmation; the
// contacts set aside; the record count. The windows and the report only show it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/AwardTally.h"
#include "engine/EntityRows.h"
#include "engine/SetAsideList.h"
#include "engine/TallyStore.h"

namespace zelvora {

enum class AnalysisKind { DX, WAS };

class AnalysisResult {
  public:
    std::string LogFileName;  // as the user named it
    long long Records = 0;    // "<EOR>" tags read
    bool QslFound = false;    // a QSL_RCVD or LOTW_QSL_RCVD field was met
    // The band list the contacts were counted by, "Mixed" first.
    std::vector<std::string> Bands;
    // Entity rows, as EntityRows made them, and their order in the lists.
    std::vector<EntityRow> Entities;
    std::vector<int> EntityOrder;
    TallyStore Tallies;
    AwardTally Awards;  // the dates and sources the awards' rules ask for
    SetAsideLists SetAside;

    // Entity rows for DX, the 50 states for WAS.
    int RowCount(AnalysisKind kind) const;
    // The row at a place of the lists' order.
    int RowAt(AnalysisKind kind, int place) const;
    std::string_view RowName(AnalysisKind kind, int row) const;
    // A deleted entity: it counts only where it was worked, and for no band slot.
    bool IsDeleted(AnalysisKind kind, int row) const;
    TallyStore::SlotId Slot(AnalysisKind kind, int row, int band, int mode) const;
};

}  // namespace zelvora
