// HTTPS download into a local file.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

#include "CountryListFile.h"
#include "UserInterface.h"

namespace zelvora {

// The target file (or its temporary sibling) cannot be created or written. Not a network
// failure: it reaches the program's general error report instead of the caller's message.
class DownloadFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct DownloadOptions {
    // A transfer during which nothing arrives for this long fails.
    std::chrono::milliseconds StallTimeout{30000};
};

// Fetches an https:// address into FileName (a relative name resolves in the current folder).
// The body goes to a temporary file beside the target, which replaces the target only when
// the whole body arrived with a 2xx status. False, with the target untouched in content and
// date, when the address is not https://, cannot be reached, is refused, fails TLS
// verification, answers with another status, breaks off or stalls. Throws DownloadFileError
// when the file cannot be written. Runs to its end in a local event loop that repaints but
// takes no user input; the status line shows "Downloading FileName..." meanwhile.
// Needs a QCoreApplication.
bool Download(const std::string& URL, const std::string& FileName, AnalysisView& view,
              const DownloadOptions& options = {});

// The download the country list loader is handed (LoadCountries, UpdateCountryFile).
// The view must outlive the function.
DownloadFunction MakeDownloadFunction(AnalysisView& view, DownloadOptions options = {});

}  // namespace zelvora
