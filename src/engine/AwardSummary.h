// The award at a glance: for DX or WAS and the active band list, how many rows are
// confirmed, worked and needed on every band and mode class, the band slots, and for DX the
// DXCC Challenge count. Read from the analysis result; the log is not read again.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ResultLists.h"
#include "reference/ReferenceTables.h"

namespace zelvora {

struct SummaryCounts {
    int Confirmed = 0;
    int Worked = 0;  // confirmed + worked but unconfirmed
    int Needed = 0;
    bool operator==(const SummaryCounts&) const = default;
};

struct AwardSummary {
    AnalysisKind Kind = AnalysisKind::DX;
    ConfirmedBy By = ConfirmedBy::Any;  // the confirmations counted
    std::vector<std::string> Bands;     // the active band list, "Mixed" first
    // Cells[band][mode]: band as in Bands, mode as in Mode.
    std::vector<std::array<SummaryCounts, Modes>> Cells;
    // Any Mode counts summed over every band but Mixed; deleted entities do not count.
    int BandSlotsConfirmed = 0;
    int BandSlotsWorked = 0;
    // DX only: confirmed Any Mode band slots of current entities on the DXCC Challenge bands.
    std::optional<int> Challenge;
};

// 60M and everything above 6M do not count for the DXCC Challenge.
inline constexpr std::array<std::string_view, 10> ChallengeBands = {
    "160M", "80M", "40M", "30M", "20M", "17M", "15M", "12M", "10M", "6M"};

AwardSummary BuildAwardSummary(const AnalysisResult& result, AnalysisKind kind,
                               ConfirmedBy by = ConfirmedBy::Any);

// "DX" or "WAS".
std::string_view AwardName(AnalysisKind kind);

}  // namespace zelvora
