#include "engine/SetAsideList.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <tuple>

#include "base/Strings.h"

namespace zelvora {

namespace {

// UpperCase(a) < UpperCase(b), without building either copy.
bool FoldedLess(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(FoldAscii(a[i]));
        const auto y = static_cast<unsigned char>(FoldAscii(b[i]));
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

// Sixteen upper-cased bytes of an entry from some offset, packed so that comparing the
// numbers compares the bytes; `rest` says how many bytes the entry has from that offset
// (17: more than the key holds). Sorting these small records, not the strings, keeps the
// sort of a million entries to a fraction of a second.
struct SortKey {
    std::uint64_t high;
    std::uint64_t low;
    std::uint32_t rest;
    std::uint32_t index;  // the entry's place in arrival order
};

constexpr std::size_t KeyBytes = 16;

std::uint64_t FoldedWord(std::string_view entry, std::size_t from) {
    std::uint64_t word = 0;
    for (std::size_t i = from; i < from + 8; ++i)
        word =
            (word << 8) | (i < entry.size() ? static_cast<unsigned char>(FoldAscii(entry[i])) : 0U);
    return word;
}

bool KeyLess(const SortKey& a, const SortKey& b) {
    return std::tie(a.high, a.low, a.rest, a.index) < std::tie(b.high, b.low, b.rest, b.index);
}

// Sorts [first, last) by the entries' bytes from `offset` on. A bytes-alike entry that ends
// within the key sorts before the longer ones, whose order the next sixteen bytes decide.
void SortFrom(std::vector<SortKey>::iterator first, std::vector<SortKey>::iterator last,
              const std::vector<std::string>& entries, std::size_t offset) {
    for (auto key = first; key != last; ++key) {
        const std::string& entry = entries[key->index];
        key->high = FoldedWord(entry, offset);
        key->low = FoldedWord(entry, offset + 8);
        key->rest = static_cast<std::uint32_t>(
            std::min(entry.size() - std::min(entry.size(), offset), KeyBytes + 1));
    }
    std::sort(first, last, KeyLess);
    for (auto run = first; run != last;) {
        const auto end = std::find_if(run + 1, last, [&run](const SortKey& key) {
            return key.high != run->high || key.low != run->low || key.rest != run->rest;
        });
        if (run->rest > KeyBytes && end - run > 1) SortFrom(run, end, entries, offset + KeyBytes);
        run = end;
    }
}

}  // namespace

void SortedEntryList::Add(std::string entry) {
    if (sorted_ && !entries_.empty() && FoldedLess(entry, entries_.back())) sorted_ = false;
    entries_.push_back(std::move(entry));
}

void SortedEntryList::Clear() {
    entries_.clear();
    sorted_ = true;
}

const std::vector<std::string>& SortedEntryList::Entries() const {
    if (!sorted_) {
        // Sorting once when read gives the order that inserting each entry after its
        // equals would have given: the arrival index breaks ties.
        std::vector<SortKey> keys(entries_.size());
        for (std::size_t i = 0; i < keys.size(); ++i) keys[i].index = static_cast<std::uint32_t>(i);
        SortFrom(keys.begin(), keys.end(), entries_, 0);
        std::vector<std::string> sorted;
        sorted.reserve(entries_.size());
        for (const SortKey& key : keys) sorted.push_back(std::move(entries_[key.index]));
        entries_.swap(sorted);
        sorted_ = true;
    }
    return entries_;
}

void SetAsideList::Add(const SetAsideContact& contact) {
    const std::string_view details[] = {contact.date, contact.time, contact.band, contact.mode,
                                        contact.reason};
    std::size_t used = std::size(details);
    while (used > 1 && details[used - 1].empty()) --used;
    std::size_t length = contact.country.size() + 1 + contact.call.size();
    for (std::size_t i = 0; i < used; ++i) length += 1 + details[i].size();
    // Each entry allocated once, at its size.
    const auto entry = [&](std::string_view first, std::string_view second) {
        std::string text;
        text.reserve(length);
        text.append(first).append(1, '\t').append(second);
        for (std::size_t i = 0; i < used; ++i) text.append(1, '\t').append(details[i]);
        return text;
    };
    ByCountry.Add(entry(contact.country, contact.call));
    ByCall.Add(entry(contact.call, contact.country));
}

void SetAsideList::Clear() {
    ByCountry.Clear();
    ByCall.Clear();
}

}  // namespace zelvora
