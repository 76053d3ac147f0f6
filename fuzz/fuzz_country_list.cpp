// The country list loader on any file, then every lookup that reads what it loaded: each
// DXCC code (deleted entities get rows after the loaded ones) and each loaded name.
#include <algorithm>

#include "FuzzSupport.h"
#include "base/Strings.h"
#include "engine/EntityRows.h"
#include "reference/CountryListFile.h"
#include "reference/ReferenceData.h"

using namespace zelvora;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratchFolder();
    return 0;
}

// Loads the input as the country file, checks the loaded table, then runs the lookups that may
// append rows, and checks the row order last so that it covers those too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput(CountryFileName, data, size);
    ReferenceData ref;
    CountryListFlags flags;
    CountryFileOptions options;
    options.CountryURL = "https://zelvora.example.org/CountryIDs.txt";
    fuzz::QuietView view;
    // These dialogs answer No and ignore OpenUrl, so a bad file neither waits for a user nor opens
    // a browser.
    fuzz::QuietDialogs dialogs;
    LoadCountries(ref, flags, options, view, dialogs);

    // Must hold for every input, even an empty or garbled file.
    ZELVORA_FUZZ_CHECK(flags.CountriesLoaded);
    ZELVORA_FUZZ_CHECK(ref.NumOfCountries() <= MaxCountries);
    const auto& names = ref.Country();
    for (int i = 1; i < ref.NumOfCountries(); ++i)
        ZELVORA_FUZZ_CHECK(!(ref.CountryUpper(i) < ref.CountryUpper(i - 1)));
    for (int i = 0; i < ref.NumOfCountries(); ++i) {
        ZELVORA_FUZZ_CHECK(ref.CountryUpper(i) == UpperCase(names[static_cast<std::size_t>(i)]));
        // Duplicates are allowed, but the last one must be found: with equal names in rows 4 and
        // 5, an answer of 4 fails the check for row 5.
        ZELVORA_FUZZ_CHECK(ref.FindCountryUpper(ref.CountryUpper(i)) >= i);
    }

    EntityRows rows(ref);
    const std::string none;
    // Goes one code past each end of 1 to NumOfEntities; -1 means no row. Count() is read after
    // the lookup, which may have added one.
    for (int code = 0; code <= NumOfEntities + 1; ++code) {
        const int row = rows.RowOfRecord(none, std::to_string(code));
        ZELVORA_FUZZ_CHECK(row >= -1 && row < rows.Count());
    }
    for (int i = 0; i < ref.NumOfCountries(); ++i) {
        const std::string name = ref.Country()[static_cast<std::size_t>(i)];
        const int row = rows.RowOfRecord(name, none);
        // Compares names rather than row numbers, since a duplicate name may lead to another row
        // than i.
        ZELVORA_FUZZ_CHECK(row >= 0 && rows.Row(row).upper == UpperCase(name));
    }
    // The loaded rows never moved, and the lists' order is by name.
    ZELVORA_FUZZ_CHECK(rows.Count() <= MaxCountries);
    for (int i = 0; i < ref.NumOfCountries(); ++i)
        ZELVORA_FUZZ_CHECK(rows.Row(i).upper == ref.CountryUpper(i) && !rows.Row(i).deleted);
    const std::vector<int> order = rows.ListOrder();
    ZELVORA_FUZZ_CHECK(static_cast<int>(order.size()) == rows.Count());
    for (std::size_t i = 1; i < order.size(); ++i)
        ZELVORA_FUZZ_CHECK(!(rows.Row(order[i]).upper < rows.Row(order[i - 1]).upper));
    return 0;
}
