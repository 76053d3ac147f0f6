// HTTPS download into a local file.
#pragma once

#include <QtGlobal>
#include <stdexcept>
#include <string>

#include "base/AnalysisView.h"
#include "net/Transfer.h"
#include "reference/CountryListFile.h"

namespace zelvora {

// The target file (or its temporary sibling) cannot be created or written. Not a network
// failure: it reaches the program's general error report instead of the caller's message.
class DownloadFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr qint64 CountryListMaxBytes = 10LL * 1024 * 1024;
inline constexpr qint64 PackageMaxBytes = 200LL * 1024 * 1024;

struct DownloadOptions {
    // The stall and total time limits, and a larger body than a program package fails.
    net::TransferLimits Limits{.MaxBytes = PackageMaxBytes};
    // Sees the body as it arrives; a body it does not accept fails with the check's reason.
    CountryListCheck* Check = nullptr;
    // Shows the transfer with its progress and a Cancel; none: the window takes no input
    // until the transfer ends.
    net::TransferMonitor* Monitor = nullptr;
    // The file takes the date of the answer's Last-Modified header, unless that is missing,
    // unreadable or still to come: a country list's date is the one its file carries.
    bool ServerDate = false;
};

// Fetches an https:// address into FileName (a relative name resolves in the current folder).
// The body goes to a temporary file beside the target, which replaces the target only when
// the whole body arrived with a 2xx status and is on disk. A failure, with the reason and the
// target untouched in content and date, when the address is not https://, cannot be reached,
// is refused, fails TLS verification, answers with another status, breaks off, stalls, runs
// past its time or size limit, or is refused by the check. Throws DownloadFileError, naming
// the system's reason ("No space left on device"), when the file cannot be written; the
// target then is as it was. Runs to its end in a local event loop, shown by the monitor when
// there is one (its Cancel fails the download as "cancelled"); the status line shows
// "Downloading FileName..." meanwhile.
// Needs a QCoreApplication.
DownloadResult Download(const std::string& URL, const std::string& FileName, AnalysisView& view,
                        const DownloadOptions& options = {});

// The download the country list loader is handed (LoadCountries, UpdateCountryFile): at most
// CountryListMaxBytes, only a body that is a country list replaces the file, and the file
// takes the server's date of the list.
// The view must outlive the function.
DownloadFunction MakeDownloadFunction(AnalysisView& view, DownloadOptions options = {});

}  // namespace zelvora
