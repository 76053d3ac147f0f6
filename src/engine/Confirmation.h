// Which sources confirm a contact, Logbook of the World or a QSL card, and which of them the
// user counts: a DXCC application is either all LoTW or all cards, and the WAS Triple Play
// takes LoTW only.
#pragma once

#include <optional>
#include <string_view>

namespace zelvora {

struct CurrentRecord;

// Bits of the sources that confirm a contact or a slot.
enum ConfirmationSource : unsigned {
    NoSource = 0,
    LotwSource = 1,
    CardSource = 2,
    BothSources = 3
};

// The confirmations that count; Any is the default.
enum class ConfirmedBy { Any, Lotw, Card };

constexpr unsigned SourcesOf(ConfirmedBy by) {
    return by == ConfirmedBy::Lotw   ? LotwSource
           : by == ConfirmedBy::Card ? CardSource
                                     : BothSources;
}

// LOTW_QSL_RCVD Y or V confirms by LoTW; QSL_RCVD Y or V by LoTW in a Logbook of the World
// report, else by card; a DXCC or WAS credit granted by card or LoTW by that medium. eQSL,
// QRZ and other services confirm nothing.
unsigned ConfirmingSources(const CurrentRecord& record);

// The media of the DXCC and WAS credits in a CREDIT_GRANTED list ("DXCC:card,WAS:lotw&card").
unsigned CreditSources(std::string_view creditGranted);

// "any", "lotw", "card": the report's option values and the settings line.
std::string_view ConfirmedByName(ConfirmedBy by);
std::optional<ConfirmedBy> ParseConfirmedBy(std::string_view name);
// How the list headings name a choice other than the default: "LoTW only", "Card only".
std::string_view ConfirmedByLabel(ConfirmedBy by);

}  // namespace zelvora
