// The memory of one analysis: for every entity row and US state row, per band and mode
// class, whether it was worked, whether it is confirmed, and the stations to ask.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TextIndex.h"
#include "engine/Confirmation.h"
#include "engine/PagedVector.h"
#include "engine/TextArena.h"

namespace zelvora {

// Entity rows -1..532, state rows -1..49, bands -1..18, modes 0..3.
inline constexpr int CountryRows = 534;
inline constexpr int StateRows = 51;
inline constexpr int TallyBands = 20;
inline constexpr int TallyModes = 4;

// One contact a slot lists, to ask for a confirmation.
struct Contact {
    std::string call;
    std::string band;           // as logged, upper-cased
    std::string mode;           // as logged
    std::string date;           // "2024-03-15"
    std::string time;           // "12:34"
    bool placedByCall = false;  // its entity came from its call sign, not from the log
    bool operator==(const Contact&) const = default;
};

// Ends the details of a contact whose entity came from its call sign.
inline constexpr std::string_view PlacedByCallMark = " (by call sign)";

// One slot as the result lists show it.
struct SlotText {
    bool confirmed = false;  // by any source
    bool worked = false;     // the latest contact counted here has a call
    std::string callList;    // "(" + the distinct calls worked there joined by ", " (no ")")
    // name + ":" + TAB + one contact per listed call ("N0CALL, 20M, CW, 2024-03-15, 12:34"),
    // TAB-separated
    std::string details;
};

// Slots keep their call lists as hint ids; the texts of calls and hints lie in one arena,
// each call once, so that a log of a million distinct calls costs a few dozen bytes a
// contact and the lists are read in the order they were written.
class TallyStore {
  public:
    using SlotId = std::uint32_t;
    using CallId = std::uint32_t;
    using HintId = TextArena::Ref;  // the hint's text: the contact's call and details

    // `textBytes` caps the texts of calls and hints (TextArena); tests make it small.
    explicit TallyStore(std::size_t textBytes = TextArena::kMaxBytes);

    TallyStore(TallyStore&&) = default;
    TallyStore& operator=(TallyStore&&) = default;

    SlotId CountrySlot(int row, int band, int mode) const;
    SlotId StateSlot(int row, int band, int mode) const;

    SlotText Read(SlotId slot) const;
    // The contacts the slot lists, one per distinct call, in the order they were listed; calls
    // compared as ComparedCall gives them.
    std::vector<Contact> Contacts(SlotId slot) const;
    std::vector<std::string> Calls(SlotId slot) const;
    // The first `limit` of those calls whose contact's date ("2024-03-15") `keepDate` keeps;
    // the list is read no further than that.
    std::vector<std::string> CallsWhere(
        SlotId slot, std::size_t limit,
        const std::function<bool(std::string_view)>& keepDate) const;
    bool Worked(SlotId slot) const { return worked_[slot]; }
    // The ConfirmationSource bits of the contacts counted in the slot.
    unsigned Sources(SlotId slot) const {
        return (sources_[2 * slot] ? LotwSource : NoSource) |
               (sources_[2 * slot + 1] ? CardSource : NoSource);
    }
    // Confirmed by one of `by`'s sources.
    bool Confirmed(SlotId slot, unsigned by = BothSources) const {
        return (Sources(slot) & by) != 0;
    }

    // The first contact counted in the slot that has a call, and the first that `source`
    // (LotwSource or CardSource) confirmed it by: what made the slot worked or confirmed.
    std::optional<Contact> FirstContact(SlotId slot) const;
    std::optional<Contact> FirstConfirmation(SlotId slot, ConfirmationSource source) const;

    // Classifier primitives.
    // `hint` is the contact's, kept for the sources that confirm the slot for the first time.
    void AddSources(SlotId slot, unsigned sources, HintId hint) {
        if ((sources & LotwSource) != 0 && !sources_[2 * slot]) {
            sources_[2 * slot] = true;
            firstConfirmations_[2 * slot] = hint;
        }
        if ((sources & CardSource) != 0 && !sources_[2 * slot + 1]) {
            sources_[2 * slot + 1] = true;
            firstConfirmations_[2 * slot + 1] = hint;
        }
    }
    // Confirmed by LoTW and by card: no choice can show its list any more.
    bool ConfirmedByBoth(SlotId slot) const { return sources_[2 * slot] && sources_[2 * slot + 1]; }
    // A contact without a call, counted last, makes its slot read as not worked again.
    void SetLatestCall(SlotId slot, bool hasCall) { worked_[slot] = hasCall; }
    // Throws TalliesFullError when the texts reach their cap.
    CallId InternCall(std::string_view call);
    // Asks the memory for what counting a contact in the slot, or interning the call, will
    // read: a large log's slots and calls lie far apart, and fetching them side by side
    // rather than one after another saves most of the waiting.
    void Prefetch(SlotId slot) const {
        const Slot& s = slots_[slot];
        __builtin_prefetch(&s);
        if (s.tailBlock != kNone) __builtin_prefetch(&blocks_[s.tailBlock]);
    }
    void PrefetchCall(std::string_view call) const;
    // Gives back what only adding contacts needs (the index of calls by their text, 16 bytes
    // a call), so that the result lists of a large log have that room; the next InternCall
    // rebuilds it.
    void FinishAdding();
    // The hint of one contact: its call as logged and its details as fields.
    // Throws TalliesFullError when the texts reach their cap.
    HintId AddHint(std::string_view call, std::string_view band, std::string_view mode,
                   std::string_view date, std::string_view time, bool placedByCall = false);
    bool HasCalls(SlotId slot) const { return slots_[slot].count != 0; }
    bool IsListed(SlotId slot, CallId call) const;
    // Starts the slot's lists with one hint (and the row name), or adds a hint to them; `call`
    // is the hint's interned call, which IsListed then finds.
    void StartList(SlotId slot, HintId hint, CallId call, std::string_view name);
    void AppendToList(SlotId slot, HintId hint, CallId call);
    // Keeps a contact counted in slots that one source confirms already, without looking its
    // call up or touching the slots: most contacts of a large log are such, and only a list
    // that a choice of one source shows reads them back, dropping the calls met before.
    void AddLate(HintId hint, int countryRow, int stateRow, int band, int mode);
    // Names the row of a slot whose list is still empty: the late contacts of a slot that a
    // contact without a call confirmed are read under it.
    void NameSlot(SlotId slot, std::string_view name);

  private:
    static constexpr unsigned kInlineHints = 4;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    // Half a cache line: the first few hint ids of its list are in the slot itself.
    struct Slot {
        std::uint32_t count = 0;  // hints listed
        std::array<HintId, kInlineHints> first{};
        std::uint32_t headBlock = kNone;  // the hints after the first few
        std::uint32_t tailBlock = kNone;
        std::uint16_t name = 0;
    };
    // One cache line of further hint ids.
    struct Block {
        std::array<HintId, 15> hints;
        std::uint32_t next;
    };
    // The slots of one tally row (80 of them) whose list names a call, as a bit set.
    struct Listing {
        std::array<std::uint16_t, 5> bits{};
        std::uint16_t row = 0xFFFF;
        std::uint32_t next = kNone;
    };
    struct Call {
        TextArena::Ref text;
        Listing listed;  // a call is mostly listed in one row only, or one entity and one state
    };

    SlotId Index(int physicalRow, int band, int mode) const;
    // The hint's fields: call, band, mode, date, time. The call's text stands in the hint
    // itself, so that reading a list touches nothing but its hints.
    struct HintFields {
        std::array<std::string_view, 5> values;
        bool placedByCall = false;
    };
    HintFields FieldsOf(HintId hint) const;
    Contact ContactOf(HintId hint) const;
    // Calls f(fields) for each contact of the slot's list, then of its late contacts, in
    // order, the first of each call only.
    template <typename F>
    void ForEachContact(SlotId slot, F&& f) const;
    // One contact of AddLate; a row of -1 is none, as for the slots.
    struct Late {
        HintId hint;
        std::int16_t country;
        std::int8_t state;
        std::int8_t band;
        std::uint8_t mode;
    };
    // The late contacts by slot, built when first read and again after more were added.
    struct LateIndex {
        std::size_t contacts = 0;  // late_.size() when built
        std::vector<std::uint32_t> start;
        std::vector<HintId> hints;
    };
    const LateIndex& IndexedLate() const;
    std::size_t LateCount(SlotId slot) const;
    void Append(Slot& slot, HintId hint);
    std::uint16_t NameId(std::string_view name);
    void MarkListed(SlotId slot, CallId call);

    std::vector<Slot> slots_;
    // Two bits a slot, LoTW and card side by side, apart from the slots: a few kilobytes that
    // stay in the cache, where most contacts of a large log only need to learn that their
    // slots are confirmed already.
    std::vector<bool> sources_;
    std::vector<bool> worked_;
    // Two hints a slot, LoTW's and the card's, written only when a source first confirms it.
    std::vector<HintId> firstConfirmations_;

    TextArena texts_;
    PagedVector<Call> calls_;
    PagedVector<Listing> moreListings_;
    PagedVector<Block> blocks_;
    PagedVector<Late> late_;
    mutable std::unique_ptr<std::mutex> lateMutex_ = std::make_unique<std::mutex>();
    mutable LateIndex lateIndex_;
    TextIndex callIndex_;

    std::vector<std::string> names_;
    std::map<std::string, std::uint16_t, std::less<>> nameIds_;
    std::uint16_t lastName_ = 0;
};

}  // namespace zelvora
