/*
 * Keeps texts end to end in one string and gives the index a callback that turns an entry's number
 * back into its text for comparing.
 */
#include "reference/CodeByText.h"

namespace zelvora {

void CodeByText::Clear() {
    texts_.clear();
    entries_.clear();
    index_ = TextIndex();
}

void CodeByText::Add(std::string_view text, int code) {
    const auto textOf = [this](std::uint32_t id) { return TextOf(id); };
    index_.FindOrAdd(text, textOf, [&] {
        // Pushed before the append, since the offset is the string's length so far: "KG4" added
        // after "VP9" gets 3.
        entries_.push_back({static_cast<std::uint32_t>(texts_.size()),
                            static_cast<std::uint32_t>(text.size()), code});
        texts_.append(text);
        return static_cast<std::uint32_t>(entries_.size() - 1);
    });
}

int CodeByText::Find(std::string_view text) const {
    const std::uint32_t id = index_.Find(text, [this](std::uint32_t i) { return TextOf(i); });
    return id == TextIndex::kNotFound ? -1 : entries_[id].code;
}

}  // namespace zelvora
