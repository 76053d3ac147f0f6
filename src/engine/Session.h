// Everything one running program knows about its country list and its last analysis.
// The program creates one and hands it around by reference; tests make their own.
#pragma once

#include "CallSignLookup.h"
#include "CountryListFile.h"
#include "ReferenceData.h"
#include "SetAsideList.h"
#include "TallyStore.h"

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

    // Empties the tallies and the set-aside lists.
    void ZeroData() {
        Tallies.ZeroData();
        SetAside.Clear();
    }
};

}  // namespace zelvora
