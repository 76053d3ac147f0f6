// The update check at start-up: is a different version of the program published?
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "base/AnalysisView.h"
#include "base/DialogService.h"
#include "net/Download.h"

class QObject;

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
// counts too), asks whether to download it, asks where (preset "Zelvora 1.6.0.0.zip" for 1.6.0.0),
// downloads it, sets SuppressWarning, offers the what's-new page and reminds the user to replace
// the program. Nothing downloaded is run. Ends quietly when the version file cannot be fetched (a
// status other than 2xx included) or names no version, when the package address is not https://,
// when the what's-new address is not http:// or https://, on No or Cancel, and when the package
// download fails. DownloadFileError passes through when the chosen file cannot be written.
void GetNewDownload(const std::string& CurrentVer, bool& SuppressWarning, AnalysisView& view,
                    DialogService& dialogs, const UpdateCheckOptions& options = {});

// "Zelvora 1.6.0.0 is available; this is version 1.5.2.0.  Do you want to download it now?"
std::string UpdateQuestionText(const std::string& offered, const std::string& current);

// What is left of the check once the version file is in: the questions, the package download
// and the messages. Sets its argument (SuppressWarning) when an update was downloaded.
using UpdateOffer = std::function<void(bool& SuppressWarning)>;

// The same check without the wait: fetches the version file in the background, so the window
// stays usable, and then calls `answered` once, from the event loop, with the offer to make
// (to run whenever the caller sees fit) or with an empty one when there is nothing to ask.
// The fetch belongs to owner: deleting owner first stops it without a call. view and dialogs
// must live as long as the offer.
void StartUpdateCheck(QObject* owner, const std::string& CurrentVer, AnalysisView& view,
                      DialogService& dialogs, std::function<void(UpdateOffer)> answered,
                      const UpdateCheckOptions& options = {});

}  // namespace zelvora
