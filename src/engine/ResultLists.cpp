#include "engine/ResultLists.h"

#include <stdexcept>

#include "reference/ReferenceTables.h"

namespace zelvora {

std::vector<RowList> SortRows(const Session& session, AnalysisKind kind, int band, int mode) {
    const ReferenceData& ref = session.Reference;
    if (band < 0 || band >= ref.Bands || mode < 0 || mode >= Modes)
        throw std::invalid_argument("band or mode outside the active lists");
    const TallyStore& tallies = session.Tallies;
    const int rows = kind == AnalysisKind::DX ? ref.NumOfCountries() : NumOfStates;
    std::vector<RowList> out(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        const TallyStore::SlotId slot = kind == AnalysisKind::DX
                                            ? tallies.CountrySlot(r, band, mode)
                                            : tallies.StateSlot(r, band, mode);
        RowList& list = out[static_cast<std::size_t>(r)];
        list = !tallies.Worked(slot)     ? RowList::Needed
               : tallies.Confirmed(slot) ? RowList::Confirmed
                                         : RowList::Unconfirmed;
        // A deleted entity cannot be worked any more: it is listed only where it was.
        if (list == RowList::Needed && kind == AnalysisKind::DX && ref.IsInsertedCountry(r))
            list = RowList::Unlisted;
    }
    return out;
}

ResultLists BuildResultLists(const Session& session, AnalysisKind kind, int band, int mode) {
    const std::vector<RowList> sorted = SortRows(session, kind, band, mode);
    const ReferenceData& ref = session.Reference;
    ResultLists out;
    out.AnalysisTypeLabel = std::string(kind == AnalysisKind::DX ? "DX Analysis" : "WAS Analysis") +
                            ", " + ref.Band[static_cast<std::size_t>(band)] + ", " +
                            std::string(Mode[static_cast<std::size_t>(mode)]);

    const TallyStore& tallies = session.Tallies;
    for (std::size_t r = 0; r < sorted.size(); ++r) {
        const std::string_view name =
            kind == AnalysisKind::DX ? std::string_view(ref.Country()[r]) : State[r];
        switch (sorted[r]) {
            case RowList::Needed:
                out.Needed.emplace_back(name);
                break;
            case RowList::Unlisted:
                break;
            case RowList::Confirmed:
                out.Confirmed.emplace_back(name);
                break;
            case RowList::Unconfirmed: {
                const int row = static_cast<int>(r);
                Tconfirmation t =
                    tallies.Read(kind == AnalysisKind::DX ? tallies.CountrySlot(row, band, mode)
                                                          : tallies.StateSlot(row, band, mode));
                std::string& line = out.Unconfirmed.emplace_back();
                line.reserve(name.size() + 2 + t.callList.size() + 1);
                line.append(name).append("  ").append(t.callList).push_back(')');
                out.Details.push_back(std::move(t.HintList));
                break;
            }
        }
    }

    out.ConfirmedLabel = ConfirmedLabelText(out.Confirmed.size());
    out.UnconfirmedLabel = UnconfirmedLabelText(out.Unconfirmed.size());
    out.NeededLabel = NeededLabelText(out.Needed.size());
    out.ShowClickForDetails = !out.Unconfirmed.empty();
    if (session.FileLoaded && session.RecordsAnalyzed == 0)
        out.NoRecordsNotice = NoRecordsText(session.LogFileName);
    out.QslWarningDue = !session.QSLFound && out.NoRecordsNotice.empty();
    return out;
}

}  // namespace zelvora
