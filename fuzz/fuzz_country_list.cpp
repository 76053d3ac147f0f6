// The country list loader on any file, then every lookup that reads what it loaded: each
// DXCC code (deleted entities open tally rows) and each loaded name.
#include <algorithm>

#include "FuzzSupport.h"
#include "base/Strings.h"
#include "engine/TallyStore.h"
#include "reference/CountryListFile.h"
#include "reference/Lookups.h"
#include "reference/ReferenceData.h"

using namespace zelvora;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput(CountryFileName, data, size);
    ReferenceData ref;
    CountryListFlags flags;
    CountryFileOptions options;
    options.CountryURL = "https://zelvora.example.org/CountryIDs.txt";
    fuzz::QuietView view;
    fuzz::QuietDialogs dialogs;
    LoadCountries(ref, flags, options, view, dialogs);

    ZELVORA_FUZZ_CHECK(flags.CountriesLoaded);
    ZELVORA_FUZZ_CHECK(ref.NumOfCountries() <= MaxCountries);
    const auto& names = ref.Country();
    for (int i = 1; i < ref.NumOfCountries(); ++i)
        ZELVORA_FUZZ_CHECK(!(ref.CountryUpper(i) < ref.CountryUpper(i - 1)));
    for (int i = 0; i < ref.NumOfCountries(); ++i) {
        ZELVORA_FUZZ_CHECK(ref.CountryUpper(i) == UpperCase(names[static_cast<std::size_t>(i)]));
        ZELVORA_FUZZ_CHECK(ref.FindCountryUpper(ref.CountryUpper(i)) >= i);
    }

    static TallyStore tallies;
    tallies.ZeroData();
    const RowInsertion insertRow = [](int p) { tallies.InsertCountryRow(p); };
    const std::string none;
    for (int code = 0; code <= NumOfEntities + 1; ++code) {
        const int row = GetCountryNum(ref, none, std::to_string(code), insertRow);
        ZELVORA_FUZZ_CHECK(row >= -1 && row < ref.NumOfCountries());
    }
    for (int i = 0; i < ref.NumOfCountries(); ++i) {
        const std::string name = ref.Country()[static_cast<std::size_t>(i)];
        const int row = GetCountryNum(ref, name, none, insertRow);
        ZELVORA_FUZZ_CHECK(row >= 0 && ref.CountryUpper(row) == UpperCase(name));
    }
    ZELVORA_FUZZ_CHECK(ref.NumOfCountries() <= MaxCountries);
    return 0;
}
