// Country texts as loggers write them: names compared without letter case, accents,
// punctuation or spacing, "&" as "and", "Is." as "Island(s)", with the short and former
// forms loggers use ("Czechia", "Moldavia", "Kosovo"). The quick lookups of Lookups.h come
// first; this is for the texts they miss.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "reference/ReferenceData.h"

namespace zelvora {

// The form names are compared in: upper-case ASCII letters and digits only, accents dropped,
// the words "and", "the", "of" and "island(s)" ("Is.", "I.") left out, common abbreviations
// made one ("Saint" and "St.", "Republic" and "Rep.", "North" and "N."). "Bosnia &
// Herzegovina", "Bosnia-Herzegovina" and "BOSNIA AND HERZEGOVINA" all give
// "BOSNIAHERZEGOVINA"; "Réunion Island" gives "REUNION".
std::string CountryNameKey(std::string_view text);

// A country text that stands for more than one entity ("Russia": European, Asiatic or
// Kaliningrad).
inline constexpr int AmbiguousCountryName = -2;

class CountryNames {
  public:
    // ADIF's entity names, the prefix file's entity names and the variants loggers write,
    // with the names of the loaded country list.
    explicit CountryNames(const ReferenceData& ref);

    // The DXCC code a country text names, -1 for none, AmbiguousCountryName for several.
    int CodeOf(std::string_view text) const;

  private:
    // How firmly a name stands for its code: a variant listed on purpose beats a current
    // entity's name, which beats a deleted one's; two of one rank that differ are ambiguous.
    enum Rank { Deleted, Current, Listed };
    void Add(std::string_view name, int code, Rank rank);

    struct Entry {
        int code;
        Rank rank;
    };
    std::unordered_map<std::string, Entry> byKey_;
};

}  // namespace zelvora
