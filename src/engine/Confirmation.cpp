/*
 * Reduces a record's confirmation fields to ConfirmationSource bits and converts the user's choice
 * of source to and from text. ConfirmingSources joins three independent pieces of evidence with
 * OR: the LoTW field, the QSL field and the granted credits. None of them can take away a bit that
 * another has set.
 */
#include "engine/Confirmation.h"

#include "base/Strings.h"
#include "engine/CurrentRecord.h"

namespace zelvora {

namespace {

// ADIF's "V" (verified) is a card or LoTW record the award desk has checked: it confirms as
// "Y" does.
bool Received(const std::string& value) {
    // One upper-case letter exactly: "y" or "YES" does not confirm.
    return value.size() == 1 && (value[0] == 'Y' || value[0] == 'V');
}

bool IsAwardCredit(std::string_view name) {
    // The award's name must end the text or be followed by an underscore, so "WAS_X" counts but
    // "WASX" does not.
    const auto named = [name](std::string_view award) {
        return name.size() >= award.size() && EqualsUpper(name.substr(0, award.size()), award) &&
               (name.size() == award.size() || name[award.size()] == '_');
    };
    return named("DXCC") || named("WAS");
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

unsigned CreditSources(std::string_view list) {
    unsigned sources = NoSource;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view credit = list.substr(0, comma);
        // Without a further comma the list becomes empty, which ends the loop after this credit.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        const std::size_t colon = credit.find(':');
        // A credit without a colon names no medium, so it adds nothing.
        if (colon == std::string_view::npos || !IsAwardCredit(Trimmed(credit.substr(0, colon))))
            continue;
        // For "DXCC:card,WAS:lotw&card" the first credit sets CardSource (2); the second splits at
        // "&" and adds LotwSource (1), giving 3.
        std::string_view media = credit.substr(colon + 1);
        while (!media.empty()) {
            const std::size_t amp = media.find('&');
            const std::string_view medium = Trimmed(media.substr(0, amp));
            media = amp == std::string_view::npos ? std::string_view() : media.substr(amp + 1);
            if (EqualsUpper(medium, "LOTW")) sources |= LotwSource;
            if (EqualsUpper(medium, "CARD")) sources |= CardSource;
        }
    }
    return sources;
}

unsigned ConfirmingSources(const CurrentRecord& record) {
    unsigned sources = Received(record.LotwQsl) ? LotwSource : NoSource;
    // A Logbook of the World report marks its own confirmations in QSL_RCVD.
    if (Received(record.Qsl)) sources |= record.LotwReport ? LotwSource : CardSource;
    if (!record.CreditGranted.empty()) sources |= CreditSources(record.CreditGranted);
    return sources;
}

std::string_view ConfirmedByName(ConfirmedBy by) {
    switch (by) {
        case ConfirmedBy::Lotw:
            return "lotw";
        case ConfirmedBy::Card:
            return "card";
        case ConfirmedBy::Any:
            break;
    }
    return "any";
}

std::optional<ConfirmedBy> ParseConfirmedBy(std::string_view name) {
    // Comparing with ConfirmedByName's own output keeps the two in step. The match is exact, so
    // "LOTW" or an empty name gives nullopt rather than the default.
    for (const ConfirmedBy by : {ConfirmedBy::Any, ConfirmedBy::Lotw, ConfirmedBy::Card})
        if (name == ConfirmedByName(by)) return by;
    return std::nullopt;
}

std::string_view ConfirmedByLabel(ConfirmedBy by) {
    switch (by) {
        case ConfirmedBy::Lotw:
            return "LoTW only";
        case ConfirmedBy::Card:
            return "Card only";
        case ConfirmedBy::Any:
            break;
    }
    return "";
}

}  // namespace zelvora
