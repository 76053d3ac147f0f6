#include "TallyStore.h"

#include <algorithm>
#include <numeric>

namespace zelvora {

namespace {
constexpr int kSlotsPerRow = TallyBands * TallyModes;
constexpr std::uint32_t kStateBase = CountryRows * kSlotsPerRow;
}  // namespace

TallyStore::TallyStore() : slots_(static_cast<std::size_t>((CountryRows + StateRows) * kSlotsPerRow)) {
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
    for (Slot& slot : slots_) {
        slot.confirmed = false;
        slot.call.clear();
        slot.hints.clear();
    }
    std::iota(countryRowMap_.begin(), countryRowMap_.end(), 0);
    hints_.clear();
    callIds_.clear();
    callText_.clear();
    listedIn_.clear();
}

void TallyStore::InsertCountryRow(int p) {
    if (p < 0 || p > CountryRows - 2) return;
    // The last position is never in use while a row can still be inserted; its physical
    // row becomes the new, empty row p.
    auto first = countryRowMap_.begin() + p + 1;
    std::rotate(first, countryRowMap_.end() - 1, countryRowMap_.end());
    const int physical = countryRowMap_[static_cast<std::size_t>(p + 1)];
    for (int i = 0; i < kSlotsPerRow; ++i) {
        Slot& slot = slots_[static_cast<std::size_t>(physical * kSlotsPerRow + i)];
        slot = Slot{};
    }
}

Tconfirmation TallyStore::Read(SlotId id) const {
    const Slot& slot = slots_[id];
    Tconfirmation out;
    out.confirmed = slot.confirmed;
    out.call = slot.call;
    if (!slot.hints.empty()) {
        out.callList.push_back('(');
        out.HintList = slot.name + ":\t";
        bool first = true;
        for (std::uint32_t h : slot.hints) {
            if (!first) {
                out.callList += ", ";
                out.HintList += '\t';
            }
            first = false;
            out.callList += callText_[hints_[h].callId];
            out.HintList += hints_[h].text;
        }
    }
    return out;
}

std::uint32_t TallyStore::InternCall(std::string_view call) {
    if (const auto it = callIds_.find(call); it != callIds_.end()) return it->second;
    const auto id = static_cast<std::uint32_t>(callText_.size());
    callText_.emplace_back(call);
    callIds_.emplace(callText_.back(), id);
    listedIn_.emplace_back();
    return id;
}

std::uint32_t TallyStore::AddHint(std::uint32_t callId, std::string hint) {
    hints_.push_back(Hint{callId, std::move(hint)});
    return static_cast<std::uint32_t>(hints_.size() - 1);
}

bool TallyStore::IsListed(SlotId slot, std::uint32_t callId) const {
    const auto& where = listedIn_[callId];
    return std::find(where.begin(), where.end(), slot) != where.end();
}

void TallyStore::StartList(SlotId slot, std::uint32_t hintId, std::string_view name) {
    Slot& s = slots_[slot];
    s.hints.assign(1, hintId);
    s.name.assign(name);
    listedIn_[hints_[hintId].callId].push_back(slot);
}

void TallyStore::AppendToList(SlotId slot, std::uint32_t hintId) {
    slots_[slot].hints.push_back(hintId);
    listedIn_[hints_[hintId].callId].push_back(slot);
}

}  // namespace zelvora
