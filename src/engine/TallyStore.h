// The memory of one analysis: for every entity row and US state row, per band and mode
// class, whether it was worked, whether it is confirmed, and the stations to ask.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelvora {

// Entity rows -1..532, state rows -1..49, bands -1..18, modes 0..3.
inline constexpr int CountryRows = 534;
inline constexpr int StateRows = 51;
inline constexpr int TallyBands = 20;
inline constexpr int TallyModes = 4;
// The country slot keeps at most this many characters of the call.
inline constexpr std::size_t CountryCallLength = 12;

// One slot as the result lists read it.
struct Tconfirmation {
    bool confirmed = false;
    std::string call;      // latest call counted here; empty: not worked
    std::string callList;  // "(" + distinct unconfirmed calls joined by ", " (no ")")
    std::string HintList;  // name + ":" + TAB + one hint per listed call, TAB-separated
};

class TallyStore {
public:
    using SlotId = std::uint32_t;

    TallyStore();

    // Empties every slot; the next analysis starts from nothing.
    void ZeroData();
    // Opens an empty entity row at position p; the rows from p on move up by one.
    void InsertCountryRow(int p);

    SlotId CountrySlot(int row, int band, int mode) const;
    SlotId StateSlot(int row, int band, int mode) const;

    Tconfirmation Read(SlotId slot) const;
    bool Worked(SlotId slot) const { return !slots_[slot].call.empty(); }
    bool Confirmed(SlotId slot) const { return slots_[slot].confirmed; }

    // Classifier primitives.
    void SetConfirmed(SlotId slot) { slots_[slot].confirmed = true; }
    void SetCall(SlotId slot, std::string_view call) { slots_[slot].call.assign(call); }
    std::uint32_t InternCall(std::string_view call);
    std::uint32_t AddHint(std::uint32_t callId, std::string hint);
    bool HasCalls(SlotId slot) const { return !slots_[slot].hints.empty(); }
    bool IsListed(SlotId slot, std::uint32_t callId) const;
    // Starts the slot's lists with one hint (and the row name), or adds a hint to them.
    void StartList(SlotId slot, std::uint32_t hintId, std::string_view name);
    void AppendToList(SlotId slot, std::uint32_t hintId);

private:
    struct Slot {
        bool confirmed = false;
        std::string call;
        std::string name;
        std::vector<std::uint32_t> hints;
    };
    struct Hint {
        std::uint32_t callId;
        std::string text;
    };

    SlotId Index(int physicalRow, int band, int mode) const;

    std::vector<Slot> slots_;
    // Country positions (-1..532, stored at +1) to physical rows, so inserting a row moves
    // no slot and the slot ids held below stay valid.
    std::array<int, CountryRows> countryRowMap_{};
    std::vector<Hint> hints_;
    std::deque<std::string> callText_;
    std::unordered_map<std::string_view, std::uint32_t> callIds_;
    // For every call, the slots whose list names it.
    std::vector<std::vector<SlotId>> listedIn_;
};

}  // namespace zelvora
