// The country list file "CountryIDs.txt": loading it, its built-in fallback, its date, and
// fetching it anew.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ReferenceData.h"
#include "UserInterface.h"

namespace zelvora {

inline constexpr const char* CountryFileName = "CountryIDs.txt";

// Fetches url into file; true on success. An empty function always fails.
using DownloadFunction = std::function<bool(const std::string& url, const std::string& file)>;

struct CountryListFlags {
    bool CountriesLoaded = false;
    bool CountryFileExists = false;
};

struct CountryFileOptions {
    std::string FileName = CountryFileName;
    // Empty when the program has no server: nothing is fetched, and a missing file quietly
    // becomes the built-in list.
    std::string CountryURL;
    DownloadFunction Download;
    // False for the headless report: the built-in list is then used in memory and no file
    // is written.
    bool WriteBuiltIn = true;
};

// The built-in list in the file's own format, lines ended by LF.
std::string_view BuiltInCountryList();

void LoadCountries(ReferenceData& ref, CountryListFlags& flags, const CountryFileOptions& options,
                   AnalysisView& view, DialogService& dialogs);

// Loads the built-in list from memory, without a file and without messages.
void LoadBuiltInCountries(ReferenceData& ref, CountryListFlags& flags, AnalysisView& view);

// Shows the file's modification time and sets CountryFileExists when the file is there.
void GetCountryListDate(CountryListFlags& flags, const std::string& fileName, AnalysisView& view);

// File / Update Country File. Without a server it only says so (NoServerText).
void UpdateCountryFile(ReferenceData& ref, CountryListFlags& flags,
                       const CountryFileOptions& options, AnalysisView& view,
                       DialogService& dialogs);

std::string DownloadWarningText(const std::string& countryUrl);
// What Update Country File says when there is no server; folder holds the country file.
std::string NoServerText(const std::string& folder);

}  // namespace zelvora
