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

struct SetAsideList {
    SortedEntryList ByCountry;  // country TAB call TAB date, then TAB reason when there is one
    SortedEntryList ByCall;     // call TAB country TAB date, the same

    void Add(const std::string& country, const std::string& call, const std::string& date,
             std::string_view reason = {});
    void Clear();
    int Count() const { return ByCountry.Count(); }
};

struct SetAsideLists {
    SetAsideList CountryErrors;
    SetAsideList Ignored;
    int Relayed = 0;  // entries of Ignored made via the internet or a repeater

    void Clear() {
        CountryErrors.Clear();
        Ignored.Clear();
        Relayed = 0;
    }
};

}  // namespace zelvora
