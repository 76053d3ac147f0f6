#include "UpdateCheck.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "ServerAddress.h"
#include "Transfer.h"
#include "VersionFile.h"

namespace zelvora {

namespace {

constexpr std::chrono::milliseconds WhatsNewWait{1000};

// The first BufferSize bytes of a 2xx answer; nothing when the fetch failed or was empty.
std::optional<std::string> FetchVersionFile(const std::string& address,
                                            std::chrono::milliseconds stallTimeout) {
    const QUrl url = net::HttpsUrl(address);
    if (url.isEmpty()) return std::nullopt;
    std::string received;
    const net::TransferEnd end = net::RunGet(url, stallTimeout, [&](const QByteArray& chunk) {
        const std::size_t wanted = BufferSize - received.size();
        received.append(chunk.constData(),
                        std::min(wanted, static_cast<std::size_t>(chunk.size())));
        return received.size() < BufferSize;
    });
    if (end == net::TransferEnd::Failed || received.empty()) return std::nullopt;
    return received;
}

void WaitRepainting(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

void GetNewDownload(const std::string& CurrentVer, bool& SuppressWarning, AnalysisView& view,
                    DialogService& dialogs, const UpdateCheckOptions& options) {
    const std::optional<std::string> received = FetchVersionFile(
        options.URL.empty() ? UpdateURL() : options.URL, options.Transfer.StallTimeout);
    if (!received) return;
    const VersionFile published = ParseVersionFile(*received);
    if (published.NewVer.empty() || published.NewVer == CurrentVer) return;
    // A version file we would not follow in full is not followed at all.
    if (net::HttpsUrl(published.DownloadURL).isEmpty() || !net::IsWebUrl(published.WhatsNewURL))
        return;

    if (!dialogs.AskYesNo(
            "There is an update to this application.  Do you want to download it now?"))
        return;
    const std::optional<std::string> packageFile = dialogs.AskSaveFileName("Zelvora.zip");
    if (!packageFile || packageFile->empty()) return;
    if (!Download(published.DownloadURL, *packageFile, view, options.Transfer)) return;
    SuppressWarning = true;

    if (dialogs.AskYesNo("Do you want to see what's new?")) {
        dialogs.OpenUrl(published.WhatsNewURL);
        if (options.Wait)
            options.Wait(WhatsNewWait);
        else
            WaitRepainting(WhatsNewWait);
    }
    dialogs.ShowMessage(MessageKind::Information,
                        "Exit the application and replace this version with the newly "
                        "downloaded one.");
}

}  // namespace zelvora
