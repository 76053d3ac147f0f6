#include "reference/CodeByText.h"

#include <functional>

namespace zelvora {

void CodeByText::Clear() {
    texts_.clear();
    entries_.clear();
    places_.clear();
}

std::size_t CodeByText::PlaceOf(std::string_view text) const {
    const std::size_t mask = places_.size() - 1;
    const std::size_t hash = std::hash<std::string_view>{}(text);
    std::size_t at = hash & mask;
    while (places_[at] != 0 && TextOf(entries_[places_[at] - 1]) != text) at = (at + 1) & mask;
    return at;
}

void CodeByText::Grow() {
    // At most half full, so a miss ends soon.
    places_.assign(places_.empty() ? 1024 : places_.size() * 2, 0);
    for (std::size_t i = 0; i < entries_.size(); ++i)
        places_[PlaceOf(TextOf(entries_[i]))] = static_cast<std::uint32_t>(i + 1);
}

void CodeByText::Add(std::string_view text, int code) {
    if (2 * (entries_.size() + 1) > places_.size()) Grow();
    const std::size_t at = PlaceOf(text);
    if (places_[at] != 0) return;
    entries_.push_back(
        {static_cast<std::uint32_t>(texts_.size()), static_cast<std::uint32_t>(text.size()), code});
    texts_.append(text);
    places_[at] = static_cast<std::uint32_t>(entries_.size());
}

int CodeByText::Find(std::string_view text) const {
    if (places_.empty()) return -1;
    const std::uint32_t place = places_[PlaceOf(text)];
    return place == 0 ? -1 : entries_[place - 1].code;
}

}  // namespace zelvora
