// Decides what becomes of each record: ignored, a country error, or counted.
#pragma once

#include "engine/AwardTally.h"
#include "engine/CurrentRecord.h"
#include "engine/EntityRows.h"
#include "engine/SetAsideList.h"
#include "engine/TallyStore.h"
#include "reference/CallSignLookup.h"
#include "reference/ReferenceData.h"

namespace zelvora {

inline constexpr const char* IgnoreMarker = "ZELVORA-IGNORE";

// What one run disposes its records into.
struct RunTallies {
    const ReferenceData& reference;
    // Places contacts that name no country by their call; empty when that is off.
    const CallSignLookup& calls;
    EntityRows& rows;
    TallyStore& tallies;
    SetAsideLists& setAside;
    AwardTally& awards;
};

// Where a record is counted: its entity row, state row, band and mode class.
struct Placement {
    int country = -1;
    int state = -1;  // -1 when the contact counts for no state
    int band = -1;
    int mode = 0;
    // Its slots in the tallies (ContactSlots) and its places in the awards' facts, found once
    // for fetching them ahead and for counting.
    TallyStore::SlotId slotIds[8] = {};
    int slotCount = 0;
    AwardTally::Places awards;
};

// The state a contact counts for in Worked All States, or -1: its STATE, or Hawaii or Alaska
// named as its country, on a contact with the United States, Hawaii or Alaska.
int WasStateRow(const CurrentRecord& record, const EntityRow& entity);

// Sets the record aside (ignored by its comment, made via the internet or a repeater, or a
// country error) or places it; true when it is to be counted. May change record.Country (the "[No
// country entered]" placeholder) and PlacedByCall.
bool PlaceRecord(RunTallies& run, CurrentRecord& record, Placement& placement);
// Counts a placed record in the tallies.
void CountRecord(RunTallies& run, const CurrentRecord& record, const Placement& placement);
// Asks the memory for what counting the placed record will read.
void PrefetchRecord(const RunTallies& run, const CurrentRecord& record, const Placement& placement);

}  // namespace zelvora
