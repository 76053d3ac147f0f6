// The whole analysis of a log: scanner, disposition, classifier, and the result lists for DX
// and WAS, on the built-in country list. An odd-sized input runs with the extended band list.
// The same inputs serve every run, as the program's do from one analysis to the next.
#include <algorithm>
#include <numeric>

#include "FuzzSupport.h"
#include "base/Strings.h"
#include "engine/Analysis.h"
#include "engine/ResultLists.h"
#include "reference/CountryListFile.h"
#include "reference/ReferenceTables.h"

using namespace zelvora;

namespace {

struct Loaded {
    Loaded() {
        fuzz::QuietView view;
        CountryListFlags flags;
        LoadBuiltInCountries(basic, flags, view);
        extended = basic;
        extended.SetBandList(true);
    }
    ReferenceData basic;
    ReferenceData extended;
    CallSignLookup calls;  // empty: a contact without a country is a country error
};

const Loaded& Shared() {
    static const Loaded loaded;
    return loaded;
}

// The lines of the three lists, and their entries: the same rows in the same order, a worked
// line showing its slot's calls.
void CheckLists(const AnalysisResult& result, std::size_t loadedRows, AnalysisKind kind, int band,
                int mode) {
    const ResultLists lists = BuildResultLists(result, kind, band, mode);
    const std::size_t listed =
        lists.Confirmed.size() + lists.Unconfirmed.size() + lists.Needed.size();
    if (kind == AnalysisKind::WAS) {
        ZELVORA_FUZZ_CHECK(listed == static_cast<std::size_t>(NumOfStates));
    } else {
        // Every row of the loaded list is listed; a deleted entity only where it was worked.
        ZELVORA_FUZZ_CHECK(listed >= loadedRows);
        ZELVORA_FUZZ_CHECK(listed <= result.Entities.size());
    }
    ZELVORA_FUZZ_CHECK(lists.Details.size() == lists.Unconfirmed.size());
    ZELVORA_FUZZ_CHECK(lists.ShowClickForDetails == !lists.Unconfirmed.empty());
    ZELVORA_FUZZ_CHECK(lists.Entries.size() == listed);
    std::size_t k = 0;
    for (std::size_t i = 0; i < lists.Entries.size(); ++i) {
        const ListEntry& entry = lists.Entries[i];
        if (i < lists.Confirmed.size()) {
            ZELVORA_FUZZ_CHECK(entry.list == RowList::Confirmed);
            ZELVORA_FUZZ_CHECK(entry.name == lists.Confirmed[i]);
        } else if (k < lists.Unconfirmed.size()) {
            ZELVORA_FUZZ_CHECK(entry.list == RowList::Unconfirmed);
            const std::vector<std::string> calls = result.Tallies.Calls(entry.slot);
            ZELVORA_FUZZ_CHECK(!calls.empty());
            ZELVORA_FUZZ_CHECK(result.Tallies.Contacts(entry.slot).size() == calls.size());
            std::string line = std::string(entry.name) + "  (";
            for (std::size_t c = 0; c < calls.size(); ++c) line += (c ? ", " : "") + calls[c];
            ZELVORA_FUZZ_CHECK(lists.Unconfirmed[k++] == line + ")");
        } else {
            ZELVORA_FUZZ_CHECK(entry.list == RowList::Needed);
            ZELVORA_FUZZ_CHECK(entry.name == lists.Needed[i - lists.Confirmed.size() - k]);
        }
    }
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
    const ReferenceData& reference = size % 2 == 1 ? Shared().extended : Shared().basic;

    std::uint64_t lastRead = 0;
    bool toldTheEnd = false;
    const AnalysisOutcome outcome = AnalyzeLog(
        "log.adi", reference, Shared().calls, [&](std::uint64_t read, std::uint64_t total) {
            ZELVORA_FUZZ_CHECK(total == size);
            ZELVORA_FUZZ_CHECK(read >= lastRead && read <= total);
            lastRead = read;
            toldTheEnd = read == total;
            return true;
        });
    ZELVORA_FUZZ_CHECK((outcome.result != nullptr) != outcome.error.has_value());
    if (outcome.error) {
        // Only a field length that is no number stops a run, and the user is told its line.
        ZELVORA_FUZZ_CHECK(outcome.error->kind == AnalysisError::Kind::Failed);
        ZELVORA_FUZZ_CHECK(outcome.error->line > 0);
        ZELVORA_FUZZ_CHECK(outcome.error->message.starts_with("Line "));
        return 0;
    }
    ZELVORA_FUZZ_CHECK(toldTheEnd);
    const AnalysisResult& result = *outcome.result;
    ZELVORA_FUZZ_CHECK(result.Bands.size() == static_cast<std::size_t>(reference.Bands));

    // The loaded rows stay where they were, deleted entities follow, and the lists' order
    // holds each row once.
    const auto loadedRows = static_cast<std::size_t>(reference.NumOfCountries());
    ZELVORA_FUZZ_CHECK(result.Entities.size() >= loadedRows);
    ZELVORA_FUZZ_CHECK(result.Entities.size() <= static_cast<std::size_t>(MaxCountries));
    for (std::size_t r = 0; r < result.Entities.size(); ++r) {
        ZELVORA_FUZZ_CHECK(result.Entities[r].deleted == (r >= loadedRows));
        if (r < loadedRows) ZELVORA_FUZZ_CHECK(result.Entities[r].name == reference.Country()[r]);
    }
    std::vector<int> order = result.EntityOrder;
    ZELVORA_FUZZ_CHECK(order.size() == result.Entities.size());
    for (std::size_t i = 1; i < order.size(); ++i)
        ZELVORA_FUZZ_CHECK(!(result.Entities[static_cast<std::size_t>(order[i])].upper <
                             result.Entities[static_cast<std::size_t>(order[i - 1])].upper));
    std::sort(order.begin(), order.end());
    std::vector<int> rows(order.size());
    std::iota(rows.begin(), rows.end(), 0);
    ZELVORA_FUZZ_CHECK(order == rows);

    const int band = static_cast<int>(size % static_cast<std::size_t>(reference.Bands));
    const int mode = static_cast<int>(size % Modes);
    for (const AnalysisKind kind : {AnalysisKind::DX, AnalysisKind::WAS}) {
        CheckLists(result, loadedRows, kind, mixed, any);
        CheckLists(result, loadedRows, kind, band, mode);
    }
    for (const SetAsideList* list : {&result.SetAside.CountryErrors, &result.SetAside.Ignored}) {
        CheckSorted(list->ByCountry);
        CheckSorted(list->ByCall);
        ZELVORA_FUZZ_CHECK(list->ByCountry.Count() == list->ByCall.Count());
    }
    return 0;
}
