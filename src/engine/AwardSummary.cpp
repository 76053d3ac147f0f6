#include "AwardSummary.h"

#include <algorithm>

namespace zelvora {

AwardSummary BuildAwardSummary(const Session& session, AnalysisKind kind) {
    const ReferenceData& ref = session.Reference;
    AwardSummary out;
    out.Kind = kind;
    out.Bands.assign(ref.Band.begin(), ref.Band.begin() + ref.Bands);
    out.Cells.resize(out.Bands.size());
    for (int b = 0; b < ref.Bands; ++b) {
        for (int m = 0; m < Modes; ++m) {
            SummaryCounts& cell =
                out.Cells[static_cast<std::size_t>(b)][static_cast<std::size_t>(m)];
            for (const RowList list : SortRows(session, kind, b, m)) {
                switch (list) {
                    case RowList::Confirmed:
                        ++cell.Confirmed;
                        ++cell.Worked;
                        break;
                    case RowList::Unconfirmed:
                        ++cell.Worked;
                        break;
                    case RowList::Needed:
                        ++cell.Needed;
                        break;
                    case RowList::Unlisted:
                        break;
                }
            }
        }
    }

    if (kind == AnalysisKind::DX) out.Challenge = 0;
    for (std::size_t b = 1; b < out.Bands.size(); ++b) {
        const SummaryCounts& anyMode = out.Cells[b][any];
        out.BandSlotsConfirmed += anyMode.Confirmed;
        out.BandSlotsWorked += anyMode.Worked;
        if (out.Challenge && std::find(ChallengeBands.begin(), ChallengeBands.end(),
                                       out.Bands[b]) != ChallengeBands.end())
            *out.Challenge += anyMode.Confirmed;
    }
    return out;
}

std::string_view AwardName(AnalysisKind kind) {
    return kind == AnalysisKind::DX ? "DX" : "WAS";
}

}  // namespace zelvora
