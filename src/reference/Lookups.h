// Maps the texts of one log record to the indexes of the award tallies. -1 is "not found".
#pragma once

#include <array>
#include <string>

#include "reference/ReferenceData.h"

namespace zelvora {

// The row of the loaded list that a country text names, -1 when none: the upper-cased text
// itself, then after the equivalences ("SICILY" -> "ITALY"), then after the substitutions.
// `equivalent` receives the text as it stood after the equivalences.
int FindCountryRow(const ReferenceData& ref, std::string upperText, std::string& equivalent);

// The state row of a STATE text in any letter case; "DC" is Maryland's, as WAS counts it.
int GetStateNum(const std::string& StateStr);
int GetBandNum(const ReferenceData& ref, const std::string& BandStr);
int GetModeNum(const std::string& ModeStr);

// The DXCC code 1..NumOfEntities written as a decimal whole number, or -1.
int ParseDxccCode(const std::string& text);

}  // namespace zelvora
