// The whole analysis of a log: normaliser, reader, disposition, classifier, and the result
// lists for DX and WAS, on the built-in country list. An odd-sized input runs with the
// extended band list. One session serves every input, as the program's does from one
// analysis to the next.
#include <algorithm>

#include "FuzzSupport.h"
#include "base/Strings.h"
#include "engine/AdifNormaliser.h"
#include "engine/LogReader.h"
#include "engine/ResultLists.h"
#include "engine/Session.h"
#include "reference/CountryListFile.h"
#include "reference/ReferenceTables.h"

using namespace zelvora;

namespace {

struct Loaded {
    Loaded() {
        fuzz::QuietView view;
        LoadBuiltInCountries(session.Reference, session.CountryFlags, view);
        pristine = session.Reference;
    }
    Session session;
    ReferenceData pristine;  // deleted entities met in a log add rows; each input starts anew
};

Loaded& Shared() {
    static Loaded loaded;
    return loaded;
}

void CheckLists(const Session& session, AnalysisKind kind, int band, int mode) {
    const ResultLists lists = BuildResultLists(session, kind, band, mode);
    const ReferenceData& ref = session.Reference;
    const std::size_t listed =
        lists.Confirmed.size() + lists.Unconfirmed.size() + lists.Needed.size();
    if (kind == AnalysisKind::WAS) {
        ZELVORA_FUZZ_CHECK(listed == static_cast<std::size_t>(NumOfStates));
    } else {
        // Every row of the loaded list is listed; a deleted entity only where it was worked.
        std::size_t loaded = 0;
        for (int r = 0; r < ref.NumOfCountries(); ++r)
            if (!ref.IsInsertedCountry(r)) ++loaded;
        ZELVORA_FUZZ_CHECK(listed >= loaded);
        ZELVORA_FUZZ_CHECK(listed <= static_cast<std::size_t>(ref.NumOfCountries()));
    }
    ZELVORA_FUZZ_CHECK(lists.Details.size() == lists.Unconfirmed.size());
    ZELVORA_FUZZ_CHECK(lists.ShowClickForDetails == !lists.Unconfirmed.empty());
    for (const std::string& line : lists.Unconfirmed) ZELVORA_FUZZ_CHECK(line.ends_with(")"));
}

void CheckSorted(const SortedEntryList& list) {
    const auto& entries = list.Entries();
    for (std::size_t i = 1; i < entries.size(); ++i)
        ZELVORA_FUZZ_CHECK(!(UpperCase(entries[i]) < UpperCase(entries[i - 1])));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput("log.adi", data, size);
    Session& session = Shared().session;
    session.Reference = Shared().pristine;
    session.Reference.SetBandList(size % 2 == 1);
    fuzz::QuietView view;
    fuzz::QuietDialogs dialogs;

    bool ok = false;
    try {
        ok = ReadFile(session, "log.adi", view, dialogs);
    } catch (const ConversionError&) {
        // An abandoned run cleans up after itself.
        ZELVORA_FUZZ_CHECK(!fuzz::WorkingFileLeft());
        ZELVORA_FUZZ_CHECK(!view.progressVisible);
        ZELVORA_FUZZ_CHECK(view.status.empty());
        return 0;
    }
    ZELVORA_FUZZ_CHECK(ok);
    ZELVORA_FUZZ_CHECK(dialogs.errors == 0);
    ZELVORA_FUZZ_CHECK(!fuzz::WorkingFileLeft());
    ZELVORA_FUZZ_CHECK(session.Reference.NumOfCountries() <= MaxCountries);

    const int band = static_cast<int>(size % static_cast<std::size_t>(session.Reference.Bands));
    const int mode = static_cast<int>(size % Modes);
    for (const AnalysisKind kind : {AnalysisKind::DX, AnalysisKind::WAS}) {
        CheckLists(session, kind, mixed, any);
        CheckLists(session, kind, band, mode);
    }
    for (const SetAsideList* list : {&session.SetAside.CountryErrors, &session.SetAside.Ignored}) {
        CheckSorted(list->ByCountry);
        CheckSorted(list->ByCall);
        ZELVORA_FUZZ_CHECK(list->ByCountry.Count() == list->ByCall.Count());
    }
    return 0;
}
