// How far the log is from each ARRL DXCC and WAS award, and what is missing for it, read from
// an analysis result; the log is not read again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/AnalysisResult.h"
#include "engine/AwardRules.h"
#include "engine/Confirmation.h"

namespace zelvora {

// An entity or state the award still needs.
struct MissingRow {
    std::string_view name;
    bool worked = false;             // worked for the award, not confirmed for it
    std::vector<std::string> calls;  // worked: the stations to ask, as many as asked for
};

struct AwardProgress {
    std::string award;  // "DXCC 20M"; a part: "80M", "Phone"
    int count = 0;
    int target = 0;
    bool earned = false;
    bool listsMissing = true;  // the Challenge's missing band-entities are not listed
    // Worked but unconfirmed first, then unworked, each in the order of the lists. An award of
    // parts lists what any part misses, worked when it is worked in a part that misses it.
    std::vector<MissingRow> missing;
    std::vector<AwardProgress> parts;  // 5BDXCC, 5BWAS, Triple Play
};

// The loaded country list's entities outside its DELETED section.
int CurrentEntities(const AnalysisResult& result);

// `by` says which confirmations count, except where an award takes LoTW only. Each worked
// missing row carries up to `callsPerRow` calls to ask: the distinct calls of its list in the
// main window from the award's first date on (a row of a million calls would take seconds).
std::vector<AwardProgress> BuildAwardProgress(const AnalysisResult& result, ConfirmedBy by,
                                              std::size_t callsPerRow = 0);

}  // namespace zelvora
