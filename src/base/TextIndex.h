// Ids by their texts, the texts kept by whoever owns the ids: open addressing over places that
// hold a text's hash tag and its id + 1 (0 is an empty place). At most half full, so a miss
// ends soon; growing moves the entries by their tags alone, without reading a text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "base/MemoryBlock.h"

namespace zelvora {

std::uint64_t HashText(std::string_view text);

class TextIndex {
  public:
    static constexpr std::uint32_t kNotFound = 0xFFFFFFFF;

    explicit TextIndex(std::size_t places = kInitialPlaces) : places_(places) {}
    TextIndex(const TextIndex& other) : count_(other.count_) {
        if (other.places_.empty()) return;
        places_ = ZeroedArray<std::uint64_t>(other.places_.size());
        std::copy(other.places_.begin(), other.places_.end(), places_.begin());
    }
    TextIndex& operator=(const TextIndex& other) {
        if (this != &other) *this = TextIndex(other);
        return *this;
    }
    TextIndex(TextIndex&&) = default;
    TextIndex& operator=(TextIndex&&) = default;

    bool Released() const { return places_.empty(); }
    // Gives the memory back; Rebuild makes the index anew.
    void Release() { places_ = {}; }
    // The index of ids 0 to count - 1, whose texts textOf(id) gives.
    template <typename TextOf>
    void Rebuild(std::size_t count, TextOf&& textOf) {
        std::size_t size = kInitialPlaces;
        while (count * 2 >= size) size *= 2;
        places_ = ZeroedArray<std::uint64_t>(size);
        count_ = count;
        for (std::size_t id = 0; id < count; ++id)
            Place(places_, Entry(HashText(textOf(static_cast<std::uint32_t>(id))) >> 32, id));
    }

    // The id whose text is `text`, else the result of add() (the new id), which is then
    // indexed. textOf(id) gives an id's text.
    template <typename TextOf, typename Add>
    std::uint32_t FindOrAdd(std::string_view text, TextOf&& textOf, Add&& add) {
        const std::uint64_t tag = HashText(text) >> 32;
        const std::size_t mask = places_.size() - 1;
        for (std::size_t at = static_cast<std::size_t>(tag) & mask;; at = (at + 1) & mask) {
            const std::uint64_t entry = places_[at];
            if (entry == 0) {
                const std::uint32_t id = add();
                places_[at] = Entry(tag, id);
                if (++count_ * 2 > places_.size()) Grow();
                return id;
            }
            if ((entry >> 32) == tag) {
                const auto id = static_cast<std::uint32_t>((entry & 0xFFFFFFFF) - 1);
                if (textOf(id) == text) return id;
            }
        }
    }

    // The id whose text is `text`, or kNotFound.
    template <typename TextOf>
    std::uint32_t Find(std::string_view text, TextOf&& textOf) const {
        if (places_.empty()) return kNotFound;
        const std::uint64_t tag = HashText(text) >> 32;
        const std::size_t mask = places_.size() - 1;
        for (std::size_t at = static_cast<std::size_t>(tag) & mask;; at = (at + 1) & mask) {
            const std::uint64_t entry = places_[at];
            if (entry == 0) return kNotFound;
            if ((entry >> 32) == tag) {
                const auto id = static_cast<std::uint32_t>((entry & 0xFFFFFFFF) - 1);
                if (textOf(id) == text) return id;
            }
        }
    }

    // Asks the memory for the place a text's search starts at.
    void Prefetch(std::string_view text) const {
        if (places_.empty()) return;
        __builtin_prefetch(
            &places_[static_cast<std::size_t>(HashText(text) >> 32) & (places_.size() - 1)]);
    }

  private:
    static constexpr std::size_t kInitialPlaces = 1024;

    static std::uint64_t Entry(std::uint64_t tag, std::size_t id) {
        return (tag << 32) | (static_cast<std::uint64_t>(id) + 1);
    }
    // Puts an entry in the first free place from its tag on.
    static void Place(const ZeroedArray<std::uint64_t>& places, std::uint64_t entry) {
        const std::size_t mask = places.size() - 1;
        std::size_t at = static_cast<std::size_t>(entry >> 32) & mask;
        while (places[at] != 0) at = (at + 1) & mask;
        places[at] = entry;
    }
    void Grow() {
        ZeroedArray<std::uint64_t> grown(places_.size() * 2);
        for (const std::uint64_t entry : places_)
            if (entry != 0) Place(grown, entry);
        places_ = std::move(grown);
    }

    ZeroedArray<std::uint64_t> places_;
    std::size_t count_ = 0;
};

}  // namespace zelvora
