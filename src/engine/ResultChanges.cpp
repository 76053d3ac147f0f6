/*
 * Compares two snapshots slot by slot and writes the differences as lines of text.
 * CompareSnapshots indexes the earlier slots by kind, key, band and mode, looks each later slot up
 * there, and files it as newly confirmed, newly worked or unchanged. It then orders both lists
 * with whole rows in front. ChangeLines depends on that order, since it splits the confirmed list
 * at the first change that is not a whole row.
 */
#include "engine/ResultChanges.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace zelvora {

namespace {

using SlotKey = std::tuple<AnalysisKind, std::string_view, std::string_view, std::string_view>;

// The key holds views, not copies, so the slot must stay alive and unchanged as long as the key is
// in use.
SlotKey KeyOf(const SnapshotSlot& slot) {
    return {slot.kind, slot.key, slot.band, slot.mode};
}

// The contact that confirmed the slot first among the counted sources; a slot both confirm
// got its confirmation from the earlier contact.
const SnapshotContact& ConfirmingContact(const SnapshotSlot& slot, ConfirmedBy by) {
    // A source takes part only if the user's choice counts it and its contact has a date.
    const unsigned counted = slot.sources & SourcesOf(by);
    const bool lotw = (counted & LotwSource) != 0 && !slot.lotw.date.empty();
    const bool card = (counted & CardSource) != 0 && !slot.card.date.empty();
    // Dates such as "2024-03-15" sort by time when compared as text. On an exact tie the strict
    // comparison picks the LoTW contact.
    if (lotw && card)
        return std::tie(slot.card.date, slot.card.time) < std::tie(slot.lotw.date, slot.lotw.time)
                   ? slot.card
                   : slot.lotw;
    if (lotw) return slot.lotw;
    if (card) return slot.card;
    return slot.first;
}

ResultChange ChangeOf(const SnapshotSlot& slot, const SnapshotContact& contact) {
    return {slot.kind == AnalysisKind::DX ? "DXCC" : "WAS",
            slot.name,
            slot.band,
            slot.mode,
            contact.call,
            contact.date,
            slot.WholeRow()};
}

// Whole rows first, DXCC before WAS; the order of the record within each part.
void Order(std::vector<ResultChange>& changes) {
    std::stable_sort(changes.begin(), changes.end(),
                     [](const ResultChange& a, const ResultChange& b) {
                         // false sorts before true, hence the negations: a whole DXCC row is
                         // (false, false), a whole WAS row (false, true), a DXCC slot (true,
                         // false).
                         return std::make_tuple(!a.wholeRow, a.award != "DXCC") <
                                std::make_tuple(!b.wholeRow, b.award != "DXCC");
                     });
}

std::string Row(const ResultChange& c) {
    return c.award + "\t" + c.name + "\t" + c.band + "\t" + c.mode + "\t" + c.call + "\t" + c.date;
}

std::string MadeBy(const ResultChange& c) {
    if (c.call.empty()) return c.date.empty() ? std::string() : "  (" + c.date + ")";
    return "  (" + c.call + (c.date.empty() ? "" : ", " + c.date) + ")";
}

}  // namespace

const char* const NoChangesText = "Nothing newly confirmed or worked.";

ResultChanges CompareSnapshots(const ResultSnapshot& before, const ResultSnapshot& after,
                               ConfirmedBy by) {
    std::map<SlotKey, const SnapshotSlot*> earlier;
    // If two slots share a key, emplace keeps the first. The pointers lead into before.records.
    for (const SnapshotSlot& slot : before.records) earlier.emplace(KeyOf(slot), &slot);
    ResultChanges out;
    // Walking only the later slots means one that has vanished since is not reported. With no
    // bands recorded in before, the band check lets every slot through.
    for (const SnapshotSlot& slot : after.records) {
        // A band the earlier run did not count by (More Bands since) is no news.
        if (std::find(before.bands.begin(), before.bands.end(), slot.band) == before.bands.end() &&
            !before.bands.empty())
            continue;
        const auto found = earlier.find(KeyOf(slot));
        const SnapshotSlot* old = found == earlier.end() ? nullptr : found->second;
        // A slot that is new and already confirmed goes into the confirmed list alone. One that
        // has lost its confirmation but was worked before goes into neither.
        if (slot.Confirmed(by)) {
            if (old == nullptr || !old->Confirmed(by))
                out.newConfirmed.push_back(ChangeOf(slot, ConfirmingContact(slot, by)));
        } else if (slot.worked && (old == nullptr || !old->worked)) {
            out.newWorked.push_back(ChangeOf(slot, slot.first));
        }
    }
    Order(out.newConfirmed);
    Order(out.newWorked);
    return out;
}

std::vector<std::string> ChangeLines(const ResultChanges& changes) {
    std::vector<std::string> out;
    const auto slots = std::find_if(changes.newConfirmed.begin(), changes.newConfirmed.end(),
                                    [](const ResultChange& c) { return !c.wholeRow; });
    for (auto c = changes.newConfirmed.begin(); c != slots; ++c)
        out.push_back("New " + c->award + (c->award == "DXCC" ? " entity: " : " state: ") +
                      c->name + MadeBy(*c));
    const auto table = [&](const char* heading, auto from, auto to) {
        // An empty range adds neither heading nor separating blank line.
        if (from == to) return;
        if (!out.empty()) out.emplace_back();
        out.push_back(std::string(heading) + " (" + std::to_string(to - from) + ")");
        for (auto c = from; c != to; ++c) out.push_back(Row(*c));
    };
    table("Newly confirmed band and mode slots", slots, changes.newConfirmed.end());
    table("Newly worked", changes.newWorked.begin(), changes.newWorked.end());
    return out;
}

}  // namespace zelvora
