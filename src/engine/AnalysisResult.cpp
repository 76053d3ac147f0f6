/*
 * Answers questions about a row in the same way for both kinds of analysis: DX goes to the entity
 * rows and the country tallies, WAS to the state table and the state tallies.
 */
#include "engine/AnalysisResult.h"

#include "reference/ReferenceTables.h"

namespace zelvora {

int AnalysisResult::RowCount(AnalysisKind kind) const {
    return kind == AnalysisKind::DX ? static_cast<int>(Entities.size()) : NumOfStates;
}

// A place must lie between 0 and RowCount - 1. States are listed in table order, so their place is
// already the row.
int AnalysisResult::RowAt(AnalysisKind kind, int place) const {
    return kind == AnalysisKind::DX ? EntityOrder[static_cast<std::size_t>(place)] : place;
}

std::string_view AnalysisResult::RowName(AnalysisKind kind, int row) const {
    return kind == AnalysisKind::DX ? std::string_view(Entities[static_cast<std::size_t>(row)].name)
                                    : State[static_cast<std::size_t>(row)];
}

bool AnalysisResult::IsDeleted(AnalysisKind kind, int row) const {
    return kind == AnalysisKind::DX && Entities[static_cast<std::size_t>(row)].deleted;
}

TallyStore::SlotId AnalysisResult::Slot(AnalysisKind kind, int row, int band, int mode) const {
    return kind == AnalysisKind::DX ? Tallies.CountrySlot(row, band, mode)
                                    : Tallies.StateSlot(row, band, mode);
}

}  // namespace zelvora
