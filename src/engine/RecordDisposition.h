// Decides what becomes of each record: ignored, a country error, or counted.
#pragma once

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
};

// May change record.Country (the "[No country enterred]" placeholder) and PlacedByCall.
void DisposeRecord(RunTallies& run, CurrentRecord& record);

}  // namespace zelvora
