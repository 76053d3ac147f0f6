#include "engine/Classifier.h"

#include <algorithm>

#include "base/Strings.h"
#include "reference/ReferenceTables.h"

namespace zelvora {

ContactClassifier::ContactClassifier(TallyStore& tallies, const EntityRows& rows,
                                     const CurrentRecord& record)
    : tallies_(tallies),
      rows_(rows),
      record_(record),
      sources_(ConfirmingSources(record)),
      hasCall_(!record.Call.empty()) {}

TallyStore::HintId ContactClassifier::HintId() {
    if (!hintId_) {
        const CurrentRecord& r = record_;
        hintId_ = tallies_.AddHint(r.Call, r.Band, r.Mode, r.Date, r.Time, r.PlacedByCall);
    }
    return *hintId_;
}

// Only a source new to the slot needs the hint, to remember the contact that confirmed it.
void ContactClassifier::AddSources(TallyStore::SlotId slot) {
    if ((sources_ & ~tallies_.Sources(slot)) != NoSource)
        tallies_.AddSources(slot, sources_, HintId());
}

// A slot lists every distinct call counted in it, confirming or not, until both LoTW and a
// card confirm it: whichever source the user counts, a slot it does not confirm shows every
// station worked there as one to ask, a card-confirmed one too under LoTW only.
void ContactClassifier::CountSlot(TallyStore::SlotId slot, std::string_view name) {
    if (!tallies_.Confirmed(slot)) {
        ListInSlot(slot, name);
    } else if (!tallies_.ConfirmedByBoth(slot)) {
        AddSources(slot);
        late_ = true;
    }
    tallies_.SetLatestCall(slot, hasCall_);
}

void ContactClassifier::ListInSlot(TallyStore::SlotId slot, std::string_view name) {
    if (sources_ != NoSource) {
        AddSources(slot);
        if (!hasCall_ && !tallies_.HasCalls(slot)) tallies_.NameSlot(slot, name);
    }
    // A contact without a call has no one to ask and adds nothing to the lists.
    if (!hasCall_) return;
    if (!callId_) callId_ = tallies_.InternCall(ComparedCall(record_.Call, comparedCall_));
    if (!tallies_.HasCalls(slot))
        tallies_.StartList(slot, HintId(), *callId_, name);
    else if (!tallies_.IsListed(slot, *callId_))
        tallies_.AppendToList(slot, HintId(), *callId_);
}

// A slot met a second time for the same contact changes no more: it is confirmed or lists
// the call already, and its latest call is the same.
void ContactClassifier::CountSlots(const TallyStore::SlotId* slots, std::string_view name) {
    for (int i = 0; i < 4; ++i)
        if (std::find(slots, slots + i, slots[i]) == slots + i) CountSlot(slots[i], name);
}

void ContactClassifier::CheckContact(const TallyStore::SlotId* slots, int count, int CountryNum,
                                     int StateNum, int band, int mode) {
    CountSlots(slots, rows_.Row(CountryNum).name);
    if (count == 8) CountSlots(slots + 4, State[static_cast<std::size_t>(StateNum)]);
    if (late_ && hasCall_) tallies_.AddLate(HintId(), CountryNum, StateNum, band, mode);
}

int ContactSlots(const TallyStore& t, int CountryNum, int StateNum, int band, int mode,
                 TallyStore::SlotId (&slots)[8]) {
    slots[0] = t.CountrySlot(CountryNum, mixed, any);
    slots[1] = t.CountrySlot(CountryNum, band, any);
    slots[2] = t.CountrySlot(CountryNum, mixed, mode);
    slots[3] = t.CountrySlot(CountryNum, band, mode);
    if (StateNum < 0) return 4;
    slots[4] = t.StateSlot(StateNum, mixed, any);
    slots[5] = t.StateSlot(StateNum, band, any);
    slots[6] = t.StateSlot(StateNum, mixed, mode);
    slots[7] = t.StateSlot(StateNum, band, mode);
    return 8;
}

}  // namespace zelvora
