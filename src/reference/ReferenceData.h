// The run-time reference arrays: the active band list, the entity table read from the
// country list file and the sorted country names whose positions are the tally rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "reference/ReferenceTables.h"

namespace zelvora {

struct ListedEntity {
    std::string Name;
    bool Deleted = false;
};

class ReferenceData {
  public:
    ReferenceData();

    // Band list: 13 basic or 19 extended names; index 0 is "Mixed". SetBandList is the only
    // writer of the three.
    void SetBandList(bool extended);
    bool MoreBands() const { return Bands == ExtraBands; }
    std::array<std::string, 20> Band;
    std::array<std::string, 20> BandUpper;
    int Bands = BasicBands;
    // The last index below Bands whose name equals UpperCase(name), or -1.
    int BandIndex(std::string_view name) const;

    // Indexed by DXCC code 1..NumOfEntities; index 0 is unused.
    std::array<ListedEntity, NumOfEntities + 1> Entities;

    const std::vector<std::string>& Country() const { return country_; }
    int NumOfCountries() const { return static_cast<int>(country_.size()); }
    // The names of a loaded list's current section.
    void SetCountries(std::vector<std::string> names);
    // How many lists have been loaded: tallies counted with one list mean nothing under the
    // names of the next.
    int CountryListLoads() const { return loads_; }
    // Highest position whose upper-cased name equals `upper`, or -1.
    int FindCountryUpper(const std::string& upper) const;
    const std::string& CountryUpper(int i) const {
        return countryUpper_[static_cast<std::size_t>(i)];
    }

  private:
    void RebuildIndex();

    // Each upper-cased band name of up to 8 bytes as one word and its length (longer names:
    // 0xFF), so that a contact's band is found without a branch per name.
    std::array<std::uint64_t, 20> bandWords_{};
    std::array<std::uint8_t, 20> bandSizes_{};

    std::vector<std::string> country_;
    int loads_ = 0;
    std::vector<std::string> countryUpper_;
    std::unordered_map<std::string, int> index_;
};

}  // namespace zelvora
