// Maps the texts of one log record to the indexes of the award tallies. -1 is "not found".
#pragma once

#include <array>
#include <functional>
#include <string>

#include "reference/ReferenceData.h"

namespace zelvora {

// Called with the position at which a new country row opens, before the name moves in.
using RowInsertion = std::function<void(int position)>;

// The rows that DXCC codes led to during one run: a log names the same few hundred entities
// again and again. A row inserted for a deleted entity moves the rows after it, so an
// insertion forgets them all. A run keeps one and hands it to every look-up it makes, as
// nothing else changes the rows meanwhile.
class CountryRowMemo {
  public:
    static constexpr int kUnknown = -2;

    CountryRowMemo() { Forget(); }
    // kUnknown until remembered; code 1 to NumOfEntities.
    int Row(int code) const { return rows_[static_cast<std::size_t>(code)]; }
    void Remember(int code, int row) { rows_[static_cast<std::size_t>(code)] = row; }
    void Forget() { rows_.fill(kUnknown); }

  private:
    std::array<int, NumOfEntities + 1> rows_;
};

int GetCountryNum(ReferenceData& ref, const std::string& CountryStr, const std::string& DXCCStr,
                  const RowInsertion& insertRow, CountryRowMemo* rows = nullptr);
// The same for a DXCC code already in hand (a code outside 1..NumOfEntities gives -1).
int GetCountryNumByCode(ReferenceData& ref, int code, const RowInsertion& insertRow,
                        CountryRowMemo* rows = nullptr);
int GetStateNum(const std::string& StateStr);
int GetBandNum(const ReferenceData& ref, const std::string& BandStr);
int GetModeNum(const std::string& ModeStr);
void AddtoCountryList(ReferenceData& ref, const std::string& NewCountry,
                      const RowInsertion& insertRow);

// The DXCC code 1..NumOfEntities written as a decimal whole number, or -1.
int ParseDxccCode(const std::string& text);

}  // namespace zelvora
