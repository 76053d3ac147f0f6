// Records one contact in the award tallies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/CurrentRecord.h"
#include "engine/EntityRows.h"
#include "engine/TallyStore.h"

namespace zelvora {

// One contact on its way through its slots; what it adds to the tallies (its interned call
// and its hint) is made once and shared by every slot.
class ContactClassifier {
  public:
    ContactClassifier(TallyStore& tallies, const EntityRows& rows, const CurrentRecord& record);

    // Counts the contact in its `count` slots, as ContactSlots gives them for its row, state,
    // band and mode, visiting a slot only once when band or mode is 0. StateNum is -1 when the
    // contact counts for no state.
    void CheckContact(const TallyStore::SlotId* slots, int count, int CountryNum, int StateNum,
                      int band, int mode);
    // The ConfirmationSource bits of the contact.
    unsigned Sources() const { return sources_; }

  private:
    // One slot's share of the contact: its sources and its lists, unless both LoTW and a card
    // confirm it already, and whether it reads as worked.
    void CountSlot(TallyStore::SlotId slot, std::string_view name);
    void AddSources(TallyStore::SlotId slot);
    // A slot not confirmed yet lists each call once, looked up as it comes.
    void ListInSlot(TallyStore::SlotId slot, std::string_view name);
    void CountSlots(const TallyStore::SlotId* slots, std::string_view name);
    TallyStore::HintId HintId();

    TallyStore& tallies_;
    const EntityRows& rows_;
    const CurrentRecord& record_;
    const unsigned sources_;  // ConfirmationSource bits
    const bool hasCall_;
    bool late_ = false;         // a slot of the contact is confirmed by one source already
    std::string comparedCall_;  // the call as compared, when it differs from the logged one
    std::optional<TallyStore::CallId> callId_;
    std::optional<TallyStore::HintId> hintId_;
};

// The slots a contact counts in, (mixed, any), (band, any), (mixed, mode), (band, mode): four
// of its entity and, when it counts for a state (StateNum 0 or more), four of that state.
// Gives 4 or 8.
int ContactSlots(const TallyStore& tallies, int CountryNum, int StateNum, int band, int mode,
                 TallyStore::SlotId (&slots)[8]);

}  // namespace zelvora
