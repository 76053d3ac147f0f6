// What the awards need beyond the band and mode lists, gathered in the same pass: per entity
// or state, per award band (satellite contacts apart) and mode class, the latest date of a
// contact that worked it, of one that LoTW confirms and of one that a card confirms. Every
// date rule of the awards is "contacts from X", so a comparison with X is all they ask.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reference/ReferenceTables.h"

namespace zelvora {

// A date as yyyymmdd. A contact without a readable date counts as the latest.
using AwardDate = std::uint32_t;
inline constexpr AwardDate NeverDate = 0;
inline constexpr AwardDate UndatedContact = 0xFFFFFFFF;

// "2024-03-15", as the log scanner writes QSO_DATE, gives 20240315.
AwardDate AwardDateOf(std::string_view date);

// The columns of the award facts: the bands awards name, then any other band (or none), then
// satellite contacts whatever their band.
inline constexpr std::array<std::string_view, 12> AwardBands = {
    "160M", "80M", "60M", "40M", "30M", "20M", "17M", "15M", "12M", "10M", "6M", "2M"};
inline constexpr int OtherBandColumn = static_cast<int>(AwardBands.size());
inline constexpr int SatelliteColumn = OtherBandColumn + 1;
inline constexpr int AwardColumns = SatelliteColumn + 1;
// The column of an award band's name, or -1.
int AwardColumnOf(std::string_view band);

struct AwardFacts {
    AwardDate worked = NeverDate;
    AwardDate lotw = NeverDate;
    AwardDate card = NeverDate;
};

class AwardTally {
  public:
    // Every band but those of AwardBands in the other column; for results made without a run.
    AwardTally();
    // `bands` is the run's band list, "Mixed" first, as the tallies index it.
    explicit AwardTally(const std::vector<std::string>& bands);

    // Where a contact's facts lie: its entity's, and its state's unless it counts for none.
    struct Places {
        std::uint32_t entity = kNoPlace;
        std::uint32_t state = kNoPlace;
    };
    // A contact's places by its entity row, its state row (-1 for none), its band index (-1 for
    // one outside the list) and its mode class; none for a row or mode out of range.
    Places PlacesOf(int countryRow, int stateRow, int band, int mode, bool satellite) const;
    // Asks the memory for the facts, which a large log's contacts find far apart.
    void Prefetch(const Places& places) const {
        if (places.entity != kNoPlace) __builtin_prefetch(&facts_[places.entity]);
        if (places.state != kNoPlace) __builtin_prefetch(&facts_[places.state]);
    }
    // One counted contact with its ConfirmationSource bits.
    void Count(const Places& places, AwardDate date, unsigned sources);

    const AwardFacts& Entity(int row, int column, int mode) const {
        return facts_[Index(row, column, mode)];
    }
    const AwardFacts& State(int row, int column, int mode) const {
        return facts_[Index(kEntityRows + row, column, mode)];
    }

  private:
    static constexpr std::uint32_t kNoPlace = 0xFFFFFFFF;
    static constexpr int kEntityRows = MaxCountries;
    static std::size_t Index(int row, int column, int mode) {
        return (static_cast<std::size_t>(row) * AwardColumns + static_cast<std::size_t>(column)) *
                   Modes +
               static_cast<std::size_t>(mode);
    }
    void Add(std::size_t at, AwardDate date, unsigned sources);

    // Band index + 1 (so that -1, a band outside the list, has a place) to column.
    std::array<std::int8_t, 21> columnOfBand_{};
    std::vector<AwardFacts> facts_;
};

}  // namespace zelvora
