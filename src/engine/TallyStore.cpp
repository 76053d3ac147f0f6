#include "engine/TallyStore.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

namespace zelvora {

namespace {

constexpr int kSlotsPerRow = TallyBands * TallyModes;
constexpr std::uint32_t kStateBase = CountryRows * kSlotsPerRow;
constexpr std::size_t kInitialIndex = 1024;

std::uint64_t HashText(std::string_view text) {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ text.size();
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        h = (h ^ word) * 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 31;
    }
    if (i < text.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, text.size() - i);
        h = (h ^ word) * 0xBF58476D1CE4E5B9ULL;
    }
    h = (h ^ (h >> 29)) * 0x94D049BB133111EBULL;
    return h ^ (h >> 32);
}

// An entry of the call index: the text's hash tag in the high half, the call id + 1 (0 marks
// a free place) in the low half.
std::uint64_t IndexEntry(std::uint64_t tag, std::size_t id) {
    return (tag << 32) | (static_cast<std::uint64_t>(id) + 1);
}

// Puts an entry in the first free place from its tag on.
void PlaceEntry(const ZeroedArray<std::uint64_t>& index, std::uint64_t entry) {
    const std::size_t mask = index.size() - 1;
    std::size_t at = static_cast<std::size_t>(entry >> 32) & mask;
    while (index[at] != 0) at = (at + 1) & mask;
    index[at] = entry;
}

}  // namespace

TallyStore::TallyStore(std::size_t textBytes)
    : slots_(static_cast<std::size_t>((CountryRows + StateRows) * kSlotsPerRow)),
      confirmed_(slots_.size()),
      worked_(slots_.size()),
      texts_(textBytes),
      callIndex_(kInitialIndex) {
    std::iota(countryRowMap_.begin(), countryRowMap_.end(), 0);
}

TallyStore::SlotId TallyStore::Index(int physicalRow, int band, int mode) const {
    return static_cast<SlotId>(physicalRow * kSlotsPerRow + (band + 1) * TallyModes + mode);
}

TallyStore::SlotId TallyStore::CountrySlot(int row, int band, int mode) const {
    return Index(countryRowMap_[static_cast<std::size_t>(row + 1)], band, mode);
}

TallyStore::SlotId TallyStore::StateSlot(int row, int band, int mode) const {
    return kStateBase + Index(row + 1, band, mode);
}

void TallyStore::ZeroData() {
    std::fill(slots_.begin(), slots_.end(), Slot{});
    std::fill(confirmed_.begin(), confirmed_.end(), false);
    std::fill(worked_.begin(), worked_.end(), false);
    std::iota(countryRowMap_.begin(), countryRowMap_.end(), 0);
    texts_.Clear();
    calls_.clear();
    moreListings_.clear();
    blocks_.clear();
    callIndex_ = ZeroedArray<std::uint64_t>(kInitialIndex);
    names_.clear();
    nameIds_.clear();
}

void TallyStore::InsertCountryRow(int p) {
    if (p < 0 || p > CountryRows - 2) return;
    // The last position is never in use while a row can still be inserted; its physical
    // row becomes the new, empty row p.
    auto first = countryRowMap_.begin() + p + 1;
    std::rotate(first, countryRowMap_.end() - 1, countryRowMap_.end());
    const int physical = countryRowMap_[static_cast<std::size_t>(p + 1)];
    for (int i = 0; i < kSlotsPerRow; ++i) {
        const auto at = static_cast<std::size_t>(physical * kSlotsPerRow + i);
        slots_[at] = Slot{};
        confirmed_[at] = false;
        worked_[at] = false;
    }
}

TallyStore::CallId TallyStore::CallOf(HintId hint) const {
    CallId call;
    std::memcpy(&call, texts_.View(hint).data(), sizeof call);
    return call;
}

std::string_view TallyStore::DetailsOf(HintId hint) const {
    return texts_.View(hint).substr(sizeof(CallId));
}

template <typename F>
void TallyStore::ForEachHint(const Slot& slot, F&& f) const {
    const std::uint32_t inlined = std::min<std::uint32_t>(slot.count, kInlineHints);
    for (std::uint32_t i = 0; i < inlined; ++i) f(slot.first[i], i == 0);
    std::uint32_t left = slot.count - inlined;
    for (std::uint32_t b = slot.headBlock; left > 0; b = blocks_[b].next) {
        const Block& block = blocks_[b];
        const std::uint32_t n = std::min<std::uint32_t>(left, block.hints.size());
        for (std::uint32_t i = 0; i < n; ++i) f(block.hints[i], false);
        left -= n;
    }
}

Tconfirmation TallyStore::Read(SlotId id) const {
    const Slot& slot = slots_[id];
    Tconfirmation out;
    out.confirmed = Confirmed(id);
    out.worked = Worked(id);
    if (slot.count == 0) return out;

    // The lengths first: a list of a million calls is then allocated once, at its size.
    const std::string& name = names_[slot.name];
    std::size_t callsLength = 1 + 2 * (slot.count - 1);
    std::size_t hintsLength = name.size() + 2 + (slot.count - 1);
    ForEachHint(slot, [&](HintId h, bool) {
        const std::size_t call = texts_.View(calls_[CallOf(h)].text).size();
        callsLength += call;
        hintsLength += call + DetailsOf(h).size();
    });
    out.callList.reserve(callsLength);
    out.HintList.reserve(hintsLength);

    out.callList.push_back('(');
    out.HintList = name;
    out.HintList += ":\t";
    ForEachHint(slot, [&](HintId h, bool first) {
        const std::string_view call = texts_.View(calls_[CallOf(h)].text);
        if (!first) {
            out.callList += ", ";
            out.HintList += '\t';
        }
        out.callList += call;
        out.HintList += call;
        out.HintList += DetailsOf(h);
    });
    return out;
}

TallyStore::CallId TallyStore::InternCall(std::string_view call) {
    if (callIndex_.empty()) RebuildIndex();
    const std::uint64_t hash = HashText(call);
    const std::uint64_t tag = hash >> 32;
    const std::size_t mask = callIndex_.size() - 1;
    for (std::size_t at = static_cast<std::size_t>(tag) & mask;; at = (at + 1) & mask) {
        const std::uint64_t entry = callIndex_[at];
        if (entry == 0) {
            const auto id = static_cast<CallId>(calls_.size());
            calls_.push_back(Call{texts_.Add(call), Listing{}});
            callIndex_[at] = IndexEntry(tag, id);
            if (calls_.size() * 2 > callIndex_.size()) GrowIndex();
            return id;
        }
        if ((entry >> 32) == tag) {
            const auto id = static_cast<CallId>((entry & 0xFFFFFFFF) - 1);
            if (texts_.View(calls_[id].text) == call) return id;
        }
    }
}

void TallyStore::FinishAdding() {
    callIndex_ = {};
}

void TallyStore::RebuildIndex() {
    std::size_t size = kInitialIndex;
    while (calls_.size() * 2 >= size) size *= 2;
    callIndex_ = ZeroedArray<std::uint64_t>(size);
    for (std::size_t id = 0; id < calls_.size(); ++id)
        PlaceEntry(callIndex_, IndexEntry(HashText(texts_.View(calls_[id].text)) >> 32, id));
}

void TallyStore::GrowIndex() {
    ZeroedArray<std::uint64_t> grown(callIndex_.size() * 2);
    for (const std::uint64_t entry : callIndex_)
        if (entry != 0) PlaceEntry(grown, entry);
    callIndex_ = std::move(grown);
}

TallyStore::HintId TallyStore::AddHint(CallId call, std::initializer_list<std::string_view> details,
                                       std::string_view tail) {
    std::size_t length = sizeof call + tail.size();
    for (const std::string_view d : details) length += 2 + d.size();
    HintId hint;
    char* at = texts_.Allocate(length, hint);
    std::memcpy(at, &call, sizeof call);
    at += sizeof call;
    for (const std::string_view d : details) {
        *at++ = ',';
        *at++ = ' ';
        if (!d.empty()) std::memcpy(at, d.data(), d.size());
        at += d.size();
    }
    if (!tail.empty()) std::memcpy(at, tail.data(), tail.size());
    return hint;
}

bool TallyStore::IsListed(SlotId slot, CallId call) const {
    const auto row = static_cast<std::uint16_t>(slot / kSlotsPerRow);
    const unsigned bit = slot % kSlotsPerRow;
    const Listing* l = &calls_[call].listed;
    for (;;) {
        if (l->row == row) return ((l->bits[bit >> 4] >> (bit & 15)) & 1) != 0;
        if (l->next == kNone) return false;
        l = &moreListings_[l->next];
    }
}

void TallyStore::MarkListed(SlotId slot, CallId call) {
    const auto row = static_cast<std::uint16_t>(slot / kSlotsPerRow);
    const unsigned bit = slot % kSlotsPerRow;
    Listing& first = calls_[call].listed;
    Listing* l = &first;
    if (first.row != row) {
        if (first.row == 0xFFFF) {
            first.row = row;
        } else {
            std::uint32_t at = first.next;
            while (at != kNone && moreListings_[at].row != row) at = moreListings_[at].next;
            if (at == kNone) {
                Listing added;
                added.row = row;
                added.next = first.next;
                at = static_cast<std::uint32_t>(moreListings_.size());
                moreListings_.push_back(added);
                first.next = at;
            }
            l = &moreListings_[at];
        }
    }
    std::uint16_t& bits = l->bits[bit >> 4];
    bits = static_cast<std::uint16_t>(bits | (1U << (bit & 15)));
}

std::uint16_t TallyStore::NameId(std::string_view name) {
    if (!names_.empty() && names_[lastName_] == name) return lastName_;
    auto it = nameIds_.find(name);
    if (it == nameIds_.end()) {
        names_.emplace_back(name);
        it = nameIds_.emplace(names_.back(), static_cast<std::uint16_t>(names_.size() - 1)).first;
    }
    lastName_ = it->second;
    return lastName_;
}

void TallyStore::StartList(SlotId slot, HintId hint, std::string_view name) {
    Slot& s = slots_[slot];
    if (s.count == 0 || names_[s.name] != name) s.name = NameId(name);
    s.count = 1;
    s.first[0] = hint;
    s.headBlock = s.tailBlock = kNone;
    MarkListed(slot, CallOf(hint));
}

void TallyStore::AppendToList(SlotId slot, HintId hint) {
    Slot& s = slots_[slot];
    if (s.count < kInlineHints) {
        s.first[s.count] = hint;
    } else {
        const std::uint32_t at = (s.count - kInlineHints) % 15;
        if (at == 0) {
            const auto b = static_cast<std::uint32_t>(blocks_.size());
            blocks_.push_back(Block{{}, kNone});
            if (s.tailBlock == kNone)
                s.headBlock = b;
            else
                blocks_[s.tailBlock].next = b;
            s.tailBlock = b;
        }
        blocks_[s.tailBlock].hints[at] = hint;
    }
    ++s.count;
    MarkListed(slot, CallOf(hint));
}

}  // namespace zelvora
