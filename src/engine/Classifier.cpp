#include "Classifier.h"

#include "ReferenceTables.h"
#include "Strings.h"

namespace zelvora {

ContactClassifier::ContactClassifier(TallyStore& tallies, const ReferenceData& ref,
                                     const CurrentRecord& record)
    : tallies_(tallies),
      ref_(ref),
      record_(record),
      confirms_(record.TempQSL == "Y" || record.TempLOTWQSL == "Y") {}

std::uint32_t ContactClassifier::HintId() {
    if (!hintId_) {
        const CurrentRecord& r = record_;
        std::string hint;
        hint.reserve(r.TempCall.size() + r.TempBand.size() + r.TempMode.size() + 32);
        hint.append(r.TempCall).append(", ").append(r.TempBand).append(", ").append(r.TempMode);
        hint.append(", ").append(r.TempDate).append(", ").append(r.TempTime);
        if (r.PlacedByCall) hint.append(" ").append(PlacedByCallMark);
        hintId_ = tallies_.AddHint(*callId_, std::move(hint));
    }
    return *hintId_;
}

void ContactClassifier::UpdateSlot(TallyStore::SlotId slot, std::string_view name) {
    bool listEmpty;
    if (confirms_) {
        tallies_.SetConfirmed(slot);
        listEmpty = true;  // the confirming contact restarts the lists
    } else {
        listEmpty = !tallies_.HasCalls(slot);
    }
    // A contact without a call has no one to ask and adds nothing to the lists.
    if (record_.TempCall.empty()) return;
    if (!callId_) callId_ = tallies_.InternCall(record_.TempCall);
    if (!listEmpty && tallies_.IsListed(slot, *callId_)) return;
    if (listEmpty)
        tallies_.StartList(slot, HintId(), name);
    else
        tallies_.AppendToList(slot, HintId());
}

void ContactClassifier::CheckRecord(int CountryNum, int StateNum, int j, int k) {
    const TallyStore::SlotId c = tallies_.CountrySlot(CountryNum, j, k);
    if (!tallies_.Confirmed(c)) UpdateSlot(c, ref_.Country()[static_cast<std::size_t>(CountryNum)]);
    tallies_.SetCall(c, LeadingCodePoints(record_.TempCall, CountryCallLength));

    // The four calls of one contact share entity and state, so the answer is kept.
    if (!countsForWas_) countsForWas_ = isUS_state(StateNum, CountryNum, record_.TempCountry, ref_);
    if (*countsForWas_) {
        const TallyStore::SlotId s = tallies_.StateSlot(StateNum, j, k);
        if (!tallies_.Confirmed(s)) UpdateSlot(s, State[static_cast<std::size_t>(StateNum)]);
        tallies_.SetCall(s, record_.TempCall);
    }
}

bool isUS_state(int StateNum, int CountryNum, const std::string& countryText,
                const ReferenceData& ref) {
    if (StateNum < 0) return false;
    if (countryText == "USA" || countryText == "UNITED STATES OF AMERICA" ||
        countryText == "UNITED STATES")
        return true;
    const std::string& entity = ref.CountryUpper(CountryNum);
    return entity == "USA" || entity == "UNITED STATES OF AMERICA" || entity == "UNITED STATES" ||
           EqualsUpper(countryText, "HAWAII") || EqualsUpper(countryText, "ALASKA") ||
           entity == "HAWAII" || entity == "ALASKA";
}

}  // namespace zelvora
