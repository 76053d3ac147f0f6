// The update check at start-up: is a different version of the program published?
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "Download.h"
#include "UserInterface.h"

namespace zelvora {

struct UpdateCheckOptions {
    // Address of the version file; empty for UpdateURL().
    std::string URL;
    DownloadOptions Transfer;
    // Called after the what's-new page has been handed to the browser, with 1000 ms. The
    // default waits that long with the window repainting but taking no input.
    std::function<void(std::chrono::milliseconds)> Wait;
};

// Reads the version file's first 1024 bytes and, when it names a version other than
// CurrentVer (plain string inequality: "1.5.2" differs from "1.5.2.0", an older version
// counts too), asks whether to download it, asks where (preset "Zelvora.zip"), downloads it,
// sets SuppressWarning, offers the what's-new page and reminds the user to replace the
// program. Nothing downloaded is run. Ends quietly when the version file cannot be fetched
// (a status other than 2xx included) or names no version, when the package address is not
// https://, when the what's-new address is not http:// or https://, on No or Cancel, and when
// the package download fails. DownloadFileError passes through when the chosen file cannot
// be written.
void GetNewDownload(const std::string& CurrentVer, bool& SuppressWarning, AnalysisView& view,
                    DialogService& dialogs, const UpdateCheckOptions& options = {});

}  // namespace zelvora
