/*
 * Counts, for one kind of award, how many rows are confirmed, worked and needed in each band and
 * mode class, and adds up the band slots on the way. BuildAwardSummary gets the rows of each cell
 * from ListOfRows, so it keeps no rules of its own about what confirms a row.
 */
#include "engine/AwardSummary.h"

#include <algorithm>

namespace zelvora {

AwardSummary BuildAwardSummary(const AnalysisResult& result, AnalysisKind kind, ConfirmedBy by) {
    AwardSummary out;
    out.Kind = kind;
    out.By = by;
    out.Bands = result.Bands;
    out.Cells.resize(out.Bands.size());
    // For WAS the Challenge stays unset, which differs from a count of 0.
    if (kind == AnalysisKind::DX) out.Challenge = 0;
    for (int b = 0; b < static_cast<int>(out.Bands.size()); ++b) {
        const std::string& band = out.Bands[static_cast<std::size_t>(b)];
        const bool challengeBand =
            std::find(ChallengeBands.begin(), ChallengeBands.end(), band) != ChallengeBands.end();
        for (int m = 0; m < Modes; ++m) {
            SummaryCounts& cell =
                out.Cells[static_cast<std::size_t>(b)][static_cast<std::size_t>(m)];
            const std::vector<RowList> rows = ListOfRows(result, kind, b, m, by);
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const RowList list = rows[r];
                if (list == RowList::Confirmed) ++cell.Confirmed;
                // Confirmed rows are worked too: 12 confirmed and 3 unconfirmed give Worked 15.
                if (list == RowList::Confirmed || list == RowList::Unconfirmed) ++cell.Worked;
                if (list == RowList::Needed) ++cell.Needed;
                // A deleted entity stays in the lists where it was worked, but no award counts
                // it on a band any more.
                const bool slot = b > 0 && m == any &&
                                  !result.IsDeleted(kind, result.RowAt(kind, static_cast<int>(r)));
                // Taking slots from one mode class and skipping band 0, "Mixed", keeps an entity
                // confirmed on 20M in CW from being counted again for each list it stands in.
                if (!slot) continue;
                if (list == RowList::Confirmed) {
                    ++out.BandSlotsConfirmed;
                    if (out.Challenge && challengeBand) ++*out.Challenge;
                }
                if (list == RowList::Confirmed || list == RowList::Unconfirmed)
                    ++out.BandSlotsWorked;
            }
        }
    }
    return out;
}

std::string_view AwardName(AnalysisKind kind) {
    return kind == AnalysisKind::DX ? "DX" : "WAS";
}

}  // namespace zelvora
