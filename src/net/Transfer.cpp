#include "Transfer.h"

#include <QEventLoop>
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

bool Accepted(const QNetworkReply* reply) {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

}  // namespace

QUrl HttpsUrl(const std::string& address) {
    return WebUrl(address, false);
}

bool IsWebUrl(const std::string& address) {
    return !WebUrl(address, true).isEmpty();
}

Get::Get(const QUrl& url, std::chrono::milliseconds stallTimeout, ChunkSink sink,
         std::function<void(TransferEnd)> done, QObject* parent)
    : QObject(parent), sink_(std::move(sink)), done_(std::move(done)) {
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QNetworkRequest request(url);
    // Qt restarts this timer on every byte, so it bounds a stall, not the whole transfer.
    request.setTransferTimeout(static_cast<int>(stallTimeout.count()));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    reply_ = manager_.get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &Get::Drain);
    connect(reply_, &QNetworkReply::finished, this, &Get::Finish, Qt::QueuedConnection);
}

Get::~Get() {
    if (reply_ == nullptr) return;
    reply_->disconnect(this);
    reply_->abort();
}

void Get::Drain() {
    const bool accepted = Accepted(reply_);
    while (!stopped_ && reply_->bytesAvailable() > 0) {
        const QByteArray chunk = reply_->read(ChunkSize);
        if (accepted && !sink_(chunk)) {
            stopped_ = true;
            reply_->abort();
        }
    }
}

void Get::Finish() {
    reply_->disconnect(this);
    if (!stopped_ && reply_->error() == QNetworkReply::NoError) Drain();
    TransferEnd end = TransferEnd::Failed;
    if (stopped_)
        end = TransferEnd::Stopped;
    else if (reply_->error() == QNetworkReply::NoError && Accepted(reply_))
        end = TransferEnd::Complete;
    reply_->deleteLater();
    reply_ = nullptr;
    // Last: the caller may delete this object from here.
    done_(end);
}

TransferEnd RunGet(const QUrl& url, std::chrono::milliseconds stallTimeout, const ChunkSink& sink) {
    QEventLoop loop;
    TransferEnd end = TransferEnd::Failed;
    bool ended = false;
    Get get(url, stallTimeout, sink, [&](TransferEnd how) {
        end = how;
        ended = true;
        loop.quit();
    });
    if (!ended) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return end;
}

}  // namespace zelvora::net
