// Everything one running program knows about its country list and its last analysis.
// The program creates one and hands it around by reference; tests make their own.
#pragma once

#include <memory>

#include "engine/AnalysisResult.h"
#include "reference/CallSignLookup.h"
#include "reference/CountryListFile.h"
#include "reference/ReferenceData.h"

namespace zelvora {

struct Session {
    ReferenceData Reference;
    CountryListFlags CountryFlags;
    // Places contacts that name no country by their call; empty when that is off or no
    // prefix file was found.
    CallSignLookup Calls;
    // The analysis the window shows; none before the first one, after a failed one and when
    // the log, the band list or the country list changed.
    std::shared_ptr<const AnalysisResult> Result;
};

}  // namespace zelvora
