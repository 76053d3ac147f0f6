#include "SetAsideList.h"

#include <algorithm>

#include "Strings.h"

namespace zelvora {

void SortedEntryList::Add(std::string entry) {
    if (sorted_ && !entries_.empty() && UpperCase(entry) < UpperCase(entries_.back())) sorted_ = false;
    entries_.push_back(std::move(entry));
}

void SortedEntryList::Clear() {
    entries_.clear();
    sorted_ = true;
}

const std::vector<std::string>& SortedEntryList::Entries() const {
    if (!sorted_) {
        // Sorting once when read gives the order that inserting each entry after its
        // equals would have given.
        std::vector<std::pair<std::string, std::string>> keyed;
        keyed.reserve(entries_.size());
        for (auto& e : entries_) keyed.emplace_back(UpperCase(e), std::move(e));
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) entries_[i] = std::move(keyed[i].second);
        sorted_ = true;
    }
    return entries_;
}

void SetAsideList::Add(const std::string& country, const std::string& call,
                       const std::string& date) {
    CountryListBox1.Add(country + '\t' + call + '\t' + date);
    CountryListBox2.Add(call + '\t' + country + '\t' + date);
}

void SetAsideList::Clear() {
    CountryListBox1.Clear();
    CountryListBox2.Clear();
}

}  // namespace zelvora
