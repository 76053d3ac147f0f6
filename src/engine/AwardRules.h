// ARRL's DXCC and WAS awards as our rules read them: which rows, bands, mode classes, dates
// and confirmations each one counts, and how many it needs. ARRL decides; these rules follow
// its published award rules.
#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnalysisResult.h"
#include "engine/AwardTally.h"

namespace zelvora {

enum class AwardTarget {
    Fixed,       // AwardRule::target
    HonorRoll,   // the current entities but the top ten's margin (331 of 340)
    AllCurrent,  // every current entity
};

inline constexpr int HonorRollMargin = 9;

struct AwardRule {
    std::string name;  // "DXCC 20M", or a part's own name: "80M", "Phone"
    AnalysisKind kind = AnalysisKind::DX;
    bool currentOnly = false;           // deleted entities count for nothing here
    std::bitset<AwardColumns> columns;  // AwardTally's columns
    std::bitset<Modes> modes;           // mode classes
    AwardDate from = NeverDate;         // contacts from this date
    bool lotwOnly = false;              // whatever the user counts otherwise
    AwardTarget targetKind = AwardTarget::Fixed;
    int target = 0;
    // The Challenge counts band-entities: an entity once for each column it is confirmed on.
    bool perColumn = false;
    // The band and mode list whose calls a missing row asks: "Mixed" or a band, a mode class.
    std::string_view callsBand = "Mixed";
    int callsMode = AnyMode;
};

struct AwardDefinition {
    std::string name;
    // One rule for a plain award; 5BDXCC, 5BWAS and the Triple Play have one per part.
    std::vector<AwardRule> parts;
    bool listsParts = false;
};

// The earliest date a contact with a state counts for WAS: Alaska from 1959-01-03, Hawaii
// from 1959-08-21, when they became states.
AwardDate StateFrom(int stateRow);

// Every award in the order the Summary window and the report show them.
std::vector<AwardDefinition> ArrlAwards();

}  // namespace zelvora
