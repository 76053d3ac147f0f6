/*
 * Sorts the rows of an award into confirmed, unconfirmed, needed or unlisted for one band and
 * mode, and builds the display lists from that. ListOfRows decides, giving one verdict per place
 * in list order. BuildResultLists walks the same places again, turning each into a row with RowAt,
 * and fills the text lists and the matching entries side by side. Labels and notices come last
 * because they depend on the finished lists.
 */
#include "engine/ResultLists.h"

#include <stdexcept>

#include "reference/ReferenceTables.h"

namespace zelvora {

std::vector<ListEntry> ResultLists::UnconfirmedEntries() const {
    std::vector<ListEntry> out;
    for (const ListEntry& entry : Entries)
        if (entry.list == RowList::Unconfirmed) out.push_back(entry);
    return out;
}

std::vector<RowList> ListOfRows(const AnalysisResult& result, AnalysisKind kind, int band, int mode,
                                ConfirmedBy by) {
    // BuildResultLists relies on this check too: it indexes Bands and Mode with the same values
    // after this call.
    if (band < 0 || band >= static_cast<int>(result.Bands.size()) || mode < 0 || mode >= Modes)
        throw std::invalid_argument("band or mode outside the active lists");
    const TallyStore& tallies = result.Tallies;
    const int rows = result.RowCount(kind);
    const unsigned sources = SourcesOf(by);
    std::vector<RowList> out(static_cast<std::size_t>(rows));
    for (int place = 0; place < rows; ++place) {
        // place is the position in the displayed list and indexes out; row is the number by which
        // the result knows the entity or state.
        const int row = result.RowAt(kind, place);
        const TallyStore::SlotId slot = result.Slot(kind, row, band, mode);
        RowList& list = out[static_cast<std::size_t>(place)];
        // With "LoTW only", a worked slot that only a card confirms fails the masked test and
        // comes out Unconfirmed.
        list = !tallies.Worked(slot)              ? RowList::Needed
               : tallies.Confirmed(slot, sources) ? RowList::Confirmed
                                                  : RowList::Unconfirmed;
        // A deleted entity cannot be worked any more: it is listed only where it was.
        if (list == RowList::Needed && result.IsDeleted(kind, row)) list = RowList::Unlisted;
    }
    return out;
}

ResultLists BuildResultLists(const AnalysisResult& result, AnalysisKind kind, int band, int mode,
                             ConfirmedBy by) {
    const std::vector<RowList> lists = ListOfRows(result, kind, band, mode, by);
    ResultLists out;
    out.AnalysisTypeLabel = std::string(kind == AnalysisKind::DX ? "DX Analysis" : "WAS Analysis") +
                            ", " + result.Bands[static_cast<std::size_t>(band)] + ", " +
                            std::string(Mode[static_cast<std::size_t>(mode)]);
    if (by != ConfirmedBy::Any) out.AnalysisTypeLabel.append(", ").append(ConfirmedByLabel(by));

    // Rows of the three lists come mixed, so these two groups wait here until the confirmed
    // entries are complete.
    std::vector<ListEntry> unconfirmed;
    std::vector<ListEntry> needed;
    for (std::size_t place = 0; place < lists.size(); ++place) {
        const int row = result.RowAt(kind, static_cast<int>(place));
        ListEntry entry;
        // Name and state are views, so an entry must not outlive the text they point to; the
        // string lists hold their own copies.
        entry.name = result.RowName(kind, row);
        if (kind == AnalysisKind::DX)
            entry.dxcc = result.Entities[static_cast<std::size_t>(row)].dxcc;
        else
            entry.state = StateAbbr[static_cast<std::size_t>(row)];
        entry.list = lists[place];
        entry.slot = result.Slot(kind, row, band, mode);
        switch (entry.list) {
            case RowList::Needed:
                out.Needed.emplace_back(entry.name);
                needed.push_back(entry);
                break;
            case RowList::Unlisted:
                break;
            case RowList::Confirmed:
                out.Confirmed.emplace_back(entry.name);
                out.Entries.push_back(entry);
                break;
            case RowList::Unconfirmed: {
                SlotText text = result.Tallies.Read(entry.slot);
                std::string& line = out.Unconfirmed.emplace_back();
                // Two blanks and the closing parenthesis are added here; callList brings the
                // opening one. "Albania" with "(N0CALL, N0CALL/P" needs 7 + 2 + 17 + 1 = 27
                // characters.
                line.reserve(entry.name.size() + 2 + text.callList.size() + 1);
                line.append(entry.name).append("  ").append(text.callList).push_back(')');
                // Line, details and entry are added in the same step, which keeps index k the same
                // in all three.
                out.Details.push_back(std::move(text.details));
                unconfirmed.push_back(entry);
                break;
            }
        }
    }
    out.Entries.insert(out.Entries.end(), unconfirmed.begin(), unconfirmed.end());
    out.Entries.insert(out.Entries.end(), needed.begin(), needed.end());

    out.ConfirmedLabel = ConfirmedLabelText(out.Confirmed.size());
    out.UnconfirmedLabel = UnconfirmedLabelText(out.Unconfirmed.size());
    out.NeededLabel = NeededLabelText(out.Needed.size());
    out.ShowClickForDetails = !out.Unconfirmed.empty();
    if (result.Records == 0) out.NoRecordsNotice = NoRecordsText(result.LogFileName);
    // Reads NoRecordsNotice, so it must follow the line that sets it.
    out.QslWarningDue = !result.QslFound && out.NoRecordsNotice.empty();
    return out;
}

}  // namespace zelvora
