// The country list file "CountryIDs.txt": loading it, its built-in fallback, its date, and
// fetching it anew.
#pragma once

#include <bitset>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/AnalysisView.h"
#include "base/DialogService.h"
#include "reference/CountryListTexts.h"
#include "reference/ReferenceData.h"
#include "reference/ReferenceTables.h"

namespace zelvora {

inline constexpr const char* CountryFileName = "CountryIDs.txt";

// What a download came to: success, or a failure and why, as the user is told it: "HTTP
// status 404", "timed out", "certificate not trusted", "no connection", "not a country list".
struct DownloadResult {
    DownloadResult(bool ok = false, std::string failure = {})  // NOLINT: a plain true or false
        : Ok(ok), Failure(std::move(failure)) {}
    explicit operator bool() const { return Ok; }
    bool Ok;
    std::string Failure;
};

// Fetches url into file. The country list's download writes the file only with a body that
// CountryListCheck accepts. An empty function fetches nothing: a missing file is then reported
// as one that cannot be read, and Update Country File fails.
using DownloadFunction =
    std::function<DownloadResult(const std::string& url, const std::string& file)>;

// Tells from a body seen piece by piece whether it is a whole country list. A body with
// "<!DOCTYPE" in any letter case, or without an entry line ("code TAB name", code 1 to 532),
// is no list. A list is cut short unless it ends with a line break, holds the DELETED section
// and has nine in ten of the built-in list's current and deleted entities: a server or a
// proxy that stops early may still send a length that fits what it sent.
class CountryListCheck {
  public:
    void Feed(std::string_view bytes);
    // After the last piece: empty for a whole list, else why the body is none as the user is
    // told it (NotAListReason, CutShortReason).
    std::string Failure() const;

  private:
    void EndLine();

    bool webPage_ = false;
    std::size_t doctypeMatched_ = 0;  // characters of "<!DOCTYPE" matched so far
    bool firstLine_ = true;
    std::string lineStart_;       // the first bytes of the current line
    std::size_t lineLength_ = 0;  // its length so far
    bool lineEndsInCr_ = false;
    bool deletedSection_ = false;
    std::bitset<NumOfEntities + 1> current_;  // the codes listed before the DELETED line
    std::bitset<NumOfEntities + 1> deleted_;  // and after it
};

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

}  // namespace zelvora
