/*
 * Keeps the band and country names together with upper-cased copies and the structures that make
 * finding them quick. SetBandList and SetCountries each rebuild the derived data from the new
 * names, so a lookup and the names it indexes stay in step. Both lookups return the last of equal
 * names, or -1.
 */
#include "reference/ReferenceData.h"

#include <algorithm>
#include <cstring>

#include "base/Strings.h"

namespace zelvora {

ReferenceData::ReferenceData() {
    SetBandList(false);
}

void ReferenceData::SetBandList(bool extended) {
    // Clears rows 13 to 18, which a change from the extended to the basic list would otherwise
    // leave filled.
    Band.fill({});
    if (extended) {
        for (int i = 0; i < ExtraBands; ++i) Band[i] = ExtraBand[i];
        Bands = ExtraBands;
    } else {
        for (int i = 0; i < BasicBands; ++i) Band[i] = BasicBand[i];
        Bands = BasicBands;
    }
    for (std::size_t i = 0; i < Band.size(); ++i) {
        BandUpper[i] = UpperCase(Band[i]);
        bandWords_[i] = 0;
        // No name that reaches the word compare has this length, so a longer band name is found
        // only through the text compare in BandIndex.
        bandSizes_[i] = 0xFF;
        if (BandUpper[i].size() <= sizeof bandWords_[i]) {
            std::memcpy(&bandWords_[i], BandUpper[i].data(), BandUpper[i].size());
            bandSizes_[i] = static_cast<std::uint8_t>(BandUpper[i].size());
        }
    }
}

int ReferenceData::BandIndex(std::string_view name) const {
    int result = -1;
    if (name.size() > sizeof(std::uint64_t)) {
        for (int i = 0; i < Bands; ++i)
            if (EqualsUpper(name, BandUpper[static_cast<std::size_t>(i)])) result = i;
        return result;
    }
    // Zero-filled like bandWords_, so equal names give equal words whatever their length.
    char folded[sizeof(std::uint64_t)] = {};
    for (std::size_t i = 0; i < name.size(); ++i) folded[i] = FoldAscii(name[i]);
    std::uint64_t word;
    std::memcpy(&word, folded, sizeof word);
    for (int i = 0; i < Bands; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Both compares always run: no branch to guess wrong for every contact.
        const unsigned same = static_cast<unsigned>(word == bandWords_[at]) &
                              static_cast<unsigned>(name.size() == bandSizes_[at]);
        result = same != 0 ? i : result;
    }
    return result;
}

void ReferenceData::SetCountries(std::vector<std::string> names) {
    // Names past the limit are dropped from the end before the index is built, so no row reaches
    // MaxCountries.
    if (names.size() > MaxCountries) names.resize(MaxCountries);
    country_ = std::move(names);
    ++loads_;
    RebuildIndex();
}

int ReferenceData::FindCountryUpper(const std::string& upper) const {
    const auto it = index_.find(upper);
    return it == index_.end() ? -1 : it->second;
}

void ReferenceData::RebuildIndex() {
    countryUpper_.clear();
    index_.clear();
    for (std::size_t i = 0; i < country_.size(); ++i) {
        countryUpper_.push_back(UpperCase(country_[i]));
        index_[countryUpper_.back()] = static_cast<int>(i);  // the last match wins
    }
}

}  // namespace zelvora
