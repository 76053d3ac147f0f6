#include "Transfer.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace zelvora::net {

namespace {

constexpr qint64 ChunkSize = 64 * 1024;

QUrl WebUrl(const std::string& address, bool httpAllowed) {
    QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return {};
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("https") || (httpAllowed && scheme == QLatin1String("http")))
        return url;
    return {};
}

}  // namespace

QUrl HttpsUrl(const std::string& address) {
    return WebUrl(address, false);
}

bool IsWebUrl(const std::string& address) {
    return !WebUrl(address, true).isEmpty();
}

TransferEnd RunGet(const QUrl& url, std::chrono::milliseconds stallTimeout, const ChunkSink& sink) {
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // Qt restarts this timer on every byte, so it bounds a stall, not the whole transfer.
    request.setTransferTimeout(static_cast<int>(stallTimeout.count()));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = manager.get(request);

    bool stopped = false;
    auto drain = [&] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool accepted = status >= 200 && status < 300;
        while (!stopped && reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(ChunkSize);
            if (accepted && !sink(chunk)) {
                stopped = true;
                reply->abort();
            }
        }
    };

    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, drain);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    QObject::disconnect(reply, nullptr, &loop, nullptr);
    if (!stopped && reply->error() == QNetworkReply::NoError) drain();

    if (stopped) return TransferEnd::Stopped;
    if (reply->error() != QNetworkReply::NoError) return TransferEnd::Failed;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300 ? TransferEnd::Complete : TransferEnd::Failed;
}

}  // namespace zelvora::net
