// Maps the texts of one log record to the indexes of the award tallies. -1 is "not found".
#pragma once

#include <functional>
#include <string>

#include "reference/ReferenceData.h"

namespace zelvora {

// Called with the position at which a new country row opens, before the name moves in.
using RowInsertion = std::function<void(int position)>;

int GetCountryNum(ReferenceData& ref, const std::string& CountryStr, const std::string& DXCCStr,
                  const RowInsertion& insertRow);
// The same for a DXCC code already in hand (a code outside 1..NumOfEntities gives -1).
int GetCountryNumByCode(ReferenceData& ref, int code, const RowInsertion& insertRow);
int GetStateNum(const std::string& StateStr);
int GetBandNum(const ReferenceData& ref, const std::string& BandStr);
int GetModeNum(const std::string& ModeStr);
void AddtoCountryList(ReferenceData& ref, const std::string& NewCountry,
                      const RowInsertion& insertRow);

// The DXCC code 1..NumOfEntities written as a decimal whole number, or -1.
int ParseDxccCode(const std::string& text);

}  // namespace zelvora
