// Everything one running program knows about its country list and its last analysis.
// The program creates one and hands it around by reference; tests make their own.
#pragma once

#include <string>

#include "engine/SetAsideList.h"
#include "engine/TallyStore.h"
#include "reference/CallSignLookup.h"
#include "reference/CountryListFile.h"
#include "reference/ReferenceData.h"

namespace zelvora {

struct Session {
    ReferenceData Reference;
    TallyStore Tallies;
    SetAsideLists SetAside;
    CountryListFlags CountryFlags;
    // Places contacts that name no country by their call; empty when that is off or no
    // prefix file was found.
    CallSignLookup Calls;
    bool QSLFound = false;    // the last run met a QSL_RCVD or LOTW_QSL_RCVD field
    bool FileLoaded = false;  // a log has been analysed and the tallies show it
    int NumOfRecords = 0;     // "<EOR>" lines counted by the normaliser
    std::string LogFileName;  // the log of the last run, as the user named it
    long long RecordsAnalyzed = 0;

    // Empties the tallies and the set-aside lists; the country rows that the last analysis
    // inserted go with their tallies.
    void ZeroData() {
        Tallies.ZeroData();
        Reference.RemoveInsertedCountries();
        SetAside.Clear();
    }
};

}  // namespace zelvora
