/*
 * Keeps the latest award dates in one flat array, indexed by row, band column and mode class, with
 * the state rows placed after the entity rows. The constructor fixes which column each band index
 * leads to, PlacesOf turns a contact into array positions, and Count raises the dates at those
 * positions. Dates only ever grow, so contacts may be counted in any order.
 */
#include "engine/AwardTally.h"

#include <algorithm>

#include "engine/Confirmation.h"

namespace zelvora {

AwardDate AwardDateOf(std::string_view date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return UndatedContact;
    AwardDate value = 0;
    for (const std::size_t at : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (date[at] < '0' || date[at] > '9') return UndatedContact;
        value = value * 10 + static_cast<AwardDate>(date[at] - '0');
    }
    // "0000-00-00" passes the digit checks but would read as NeverDate, making a worked contact
    // look unworked. Month and day ranges are not checked.
    return value == NeverDate ? UndatedContact : value;
}

int AwardColumnOf(std::string_view band) {
    const auto it = std::find(AwardBands.begin(), AwardBands.end(), band);
    return it == AwardBands.end() ? -1 : static_cast<int>(it - AwardBands.begin());
}

AwardTally::AwardTally() : AwardTally(std::vector<std::string>{}) {}

AwardTally::AwardTally(const std::vector<std::string>& bands)
    : facts_(static_cast<std::size_t>(kEntityRows + NumOfStates) * AwardColumns * Modes) {
    columnOfBand_.fill(static_cast<std::int8_t>(OtherBandColumn));
    // Place 0 is kept for band index -1, so band b goes to b + 1. "Mixed" names no award band and
    // stays in the other column, as does a band past the table's end.
    for (std::size_t b = 0; b < bands.size() && b + 1 < columnOfBand_.size(); ++b) {
        const int column = AwardColumnOf(bands[b]);
        if (column >= 0) columnOfBand_[b + 1] = static_cast<std::int8_t>(column);
    }
}

void AwardTally::Add(std::size_t at, AwardDate date, unsigned sources) {
    AwardFacts& facts = facts_[at];
    facts.worked = std::max(facts.worked, date);
    if ((sources & LotwSource) != 0) facts.lotw = std::max(facts.lotw, date);
    if ((sources & CardSource) != 0) facts.card = std::max(facts.card, date);
}

AwardTally::Places AwardTally::PlacesOf(int countryRow, int stateRow, int band, int mode,
                                        bool satellite) const {
    Places places;
    if (countryRow < 0 || countryRow >= kEntityRows || mode < 0 || mode >= Modes) return places;
    const std::size_t place = static_cast<std::size_t>(band + 1);
    // Satellite is tested first, so such a contact never reaches its band's column.
    const int column = satellite                      ? SatelliteColumn
                       : place < columnOfBand_.size() ? columnOfBand_[place]
                                                      : OtherBandColumn;
    places.entity = static_cast<std::uint32_t>(Index(countryRow, column, mode));
    if (stateRow >= 0 && stateRow < NumOfStates)
        places.state = static_cast<std::uint32_t>(Index(kEntityRows + stateRow, column, mode));
    return places;
}

void AwardTally::Count(const Places& places, AwardDate date, unsigned sources) {
    if (places.entity != kNoPlace) Add(places.entity, date, sources);
    if (places.state != kNoPlace) Add(places.state, date, sources);
}

}  // namespace zelvora
