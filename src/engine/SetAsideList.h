// The contacts set aside by an analysis (country errors, ignored contacts), each kept in two
// sorted lists: by country and by call sign.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelvora {

// Entries sorted by their upper-cased text, ordinally; equal entries keep the order in
// which they were added.
class SortedEntryList {
  public:
    void Add(std::string entry);
    void Clear();
    const std::vector<std::string>& Entries() const;
    int Count() const { return static_cast<int>(entries_.size()); }

  private:
    mutable std::vector<std::string> entries_;
    mutable bool sorted_ = true;
};

// One contact set aside, as its record gave it, and why.
struct SetAsideContact {
    std::string_view country = {};
    std::string_view call = {};
    std::string_view date = {};  // "2024-03-15"
    std::string_view time = {};  // "12:34"
    std::string_view band = {};
    std::string_view mode = {};
    std::string_view reason = {};
};

struct SetAsideList {
    // Country TAB call TAB date TAB time TAB band TAB mode TAB reason; the empty fields at the
    // end are left off ("Atlantis TAB N0CALL TAB 2024-01-01").
    SortedEntryList ByCountry;
    SortedEntryList ByCall;  // the same with call and country swapped

    void Add(const SetAsideContact& contact);
    void Clear();
    int Count() const { return ByCountry.Count(); }
};

struct SetAsideLists {
    SetAsideList CountryErrors;
    SetAsideList Ignored;
    int Relayed = 0;  // entries of Ignored made via the internet or a repeater
    // Country errors that the call-sign lookup, switched off, would have placed.
    int PlaceableByCall = 0;

    void Clear() {
        CountryErrors.Clear();
        Ignored.Clear();
        Relayed = 0;
        PlaceableByCall = 0;
    }
};

}  // namespace zelvora
