// What changed between two analyses of a log: the slots newly confirmed and those newly
// worked, each with the contact that made it so.
#pragma once

#include <string>
#include <vector>

#include "engine/Confirmation.h"
#include "engine/ResultSnapshot.h"

namespace zelvora {

struct ResultChange {
    std::string award;  // "DXCC" or "WAS"
    std::string name;   // the entity or the state
    // The slot; "Mixed" and "Any Mode" for the entity or state itself (WholeRow).
    std::string band;
    std::string mode;
    std::string call;  // the contact that made the change
    std::string date;  // "2024-03-15"
    bool wholeRow = false;
    bool operator==(const ResultChange&) const = default;
};

struct ResultChanges {
    // Whole entities and states first (DXCC, then WAS), then band and mode slots, each part
    // in list order.
    std::vector<ResultChange> newConfirmed;
    // Slots worked now and not before that no counted source confirms.
    std::vector<ResultChange> newWorked;

    bool Empty() const { return newConfirmed.empty() && newWorked.empty(); }
};

// Slots of a band that `before` did not count by are left out. `by` is the user's choice of
// confirmations, applied to both records: a slot that only a card confirmed before is newly
// confirmed under "LoTW only" when LoTW confirms it now.
ResultChanges CompareSnapshots(const ResultSnapshot& before, const ResultSnapshot& after,
                               ConfirmedBy by);

// The changes as the What's New window and the report give them: the new entities and
// states as sentences ("New DXCC entity: Bhutan  (A51A, 2024-03-01)"), then a heading and
// TAB-separated rows (award, name, band, mode, call, date) for each of the two lists; none
// for an empty list.
std::vector<std::string> ChangeLines(const ResultChanges& changes);

// Said when the two records differ in nothing the lists show.
extern const char* const NoChangesText;

}  // namespace zelvora
