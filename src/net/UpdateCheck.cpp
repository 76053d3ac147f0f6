#include "net/UpdateCheck.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>

#include "base/VersionFile.h"
#include "net/Transfer.h"
#include "reference/ServerAddress.h"

namespace zelvora {

namespace {

constexpr std::chrono::milliseconds WhatsNewWait{1000};

// Keeps the first BufferSize bytes of the body, then stops: the rest of a long version file
// is never waited for.
net::ChunkSink FirstBytes(std::string& received) {
    return [&received](const QByteArray& chunk) {
        const std::size_t wanted = BufferSize - received.size();
        received.append(chunk.constData(),
                        std::min(wanted, static_cast<std::size_t>(chunk.size())));
        return received.size() < BufferSize;
    };
}

// The first BufferSize bytes of a 2xx answer; nothing when the fetch failed or was empty.
std::optional<std::string> Received(net::TransferEnd end, std::string received) {
    if (end == net::TransferEnd::Failed || received.empty()) return std::nullopt;
    return received;
}

QUrl VersionFileUrl(const UpdateCheckOptions& options) {
    return net::HttpsUrl(options.URL.empty() ? UpdateURL() : options.URL);
}

// The version file when it names another version at addresses we would follow in full; a
// version file we would not follow in full is not followed at all.
std::optional<VersionFile> PublishedUpdate(const std::optional<std::string>& received,
                                           const std::string& CurrentVer) {
    if (!received) return std::nullopt;
    VersionFile published = ParseVersionFile(*received);
    if (published.NewVer.empty() || published.NewVer == CurrentVer) return std::nullopt;
    if (net::HttpsUrl(published.DownloadURL).isEmpty() || !net::IsWebUrl(published.WhatsNewURL))
        return std::nullopt;
    return published;
}

void WaitRepainting(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void OfferUpdate(const VersionFile& published, const std::string& CurrentVer, bool& SuppressWarning,
                 AnalysisView& view, DialogService& dialogs, const UpdateCheckOptions& options) {
    if (!dialogs.AskYesNo(UpdateQuestionText(published.NewVer, CurrentVer))) return;
    // "Zelvora 1.6.0.0.zip": the name says which version it holds; only characters a version
    // is written with come from the server.
    std::string preset = "Zelvora ";
    for (const char c : published.NewVer)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
            c == '.' || c == '-')
            preset += c;
    preset += ".zip";
    const std::optional<std::string> packageFile = dialogs.AskSaveFileName(preset);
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

}  // namespace

std::string UpdateQuestionText(const std::string& offered, const std::string& current) {
    return "Zelvora " + offered + " is available; this is version " + current +
           ".  Do you want to download it now?";
}

// The check in the foreground is the background check waited for, as RunGet waits for a
// transfer: the window repaints but takes no input until the version file is in.
void GetNewDownload(const std::string& CurrentVer, bool& SuppressWarning, AnalysisView& view,
                    DialogService& dialogs, const UpdateCheckOptions& options) {
    if (VersionFileUrl(options).isEmpty()) return;
    QObject owner;
    QEventLoop loop;
    bool answered = false;
    UpdateOffer offer;
    StartUpdateCheck(
        &owner, CurrentVer, view, dialogs,
        [&](UpdateOffer made) {
            offer = std::move(made);
            answered = true;
            loop.quit();
        },
        options);
    if (!answered) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (offer) offer(SuppressWarning);
}

void StartUpdateCheck(QObject* owner, const std::string& CurrentVer, AnalysisView& view,
                      DialogService& dialogs, std::function<void(UpdateOffer)> answered,
                      const UpdateCheckOptions& options) {
    const QUrl url = VersionFileUrl(options);
    if (url.isEmpty()) {
        QTimer::singleShot(0, owner, [answered] { answered(nullptr); });
        return;
    }
    auto received = std::make_shared<std::string>();
    // Set once the fetch exists; the answer only ever comes later, from the event loop.
    auto fetch = std::make_shared<net::Get*>(nullptr);
    auto done = [=, &view, &dialogs](net::TransferEnd end) {
        (*fetch)->deleteLater();
        const auto published = PublishedUpdate(Received(end, *received), CurrentVer);
        if (!published) {
            answered(nullptr);
            return;
        }
        answered([=, &view, &dialogs](bool& SuppressWarning) {
            OfferUpdate(*published, CurrentVer, SuppressWarning, view, dialogs, options);
        });
    };
    *fetch = new net::Get(url, net::TransferLimits{.Stall = options.Transfer.Limits.Stall},
                          FirstBytes(*received), done, owner);
}

}  // namespace zelvora
