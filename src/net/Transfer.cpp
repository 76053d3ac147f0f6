/*
 * Runs one GET and passes its body to a sink in pieces, with limits on stall, total time and size.
 * Drain moves bytes from the reply to the sink, and Finish turns the final state into a
 * TransferEnd and a failure text. Whatever cuts a transfer short first sets a flag (stopped_,
 * tooLarge_, timedOut_) and then aborts the reply, so that Finish can tell the cases apart. RunGet
 * wraps this in a local event loop for callers that wait.
 */
#include "net/Transfer.h"

#include <QEventLoop>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace zelvora::net {

namespace {

// The largest piece a sink is handed at once.
constexpr qint64 ChunkSize = 64 * 1024;

QUrl WebUrl(const std::string& address, bool httpAllowed) {
    QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return {};
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("https") || (httpAllowed && scheme == QLatin1String("http")))
        return url;
    return {};
}

// Without an HTTP answer the attribute is missing and toInt() gives 0, which is not accepted.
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

namespace {

// 10485760 gives "10 MB"; 1500000 is no whole number of MB and gives "1500000 bytes".
std::string SizeText(qint64 bytes) {
    if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
    return std::to_string(bytes) + " bytes";
}

// Why a transfer that ended with an error failed, in the user's words.
std::string FailureText(const QNetworkReply& reply, bool timedOut) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (timedOut) return "timed out";
    switch (reply.error()) {
        case QNetworkReply::NoError:
            return "HTTP status " + std::to_string(status);
        // Qt's stall timer can end a reply with this error too. A user's cancel does not get here,
        // because Finish handles stopped_ before asking for this text.
        case QNetworkReply::OperationCanceledError:
        case QNetworkReply::TimeoutError:
            return "timed out";
        case QNetworkReply::SslHandshakeFailedError:
            return "certificate not trusted";
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::UnknownNetworkError:
            return "no connection";
        case QNetworkReply::RemoteHostClosedError:
            // Status 0 means that no answer had begun.
            return status != 0 ? "the connection broke off" : "no connection";
        default:
            break;
    }
    // A status other than 2xx comes with an error of its own kind.
    if (status != 0) return "HTTP status " + std::to_string(status);
    return reply.errorString().toStdString();
}

}  // namespace

Get::Get(const QUrl& url, const TransferLimits& limits, ChunkSink sink,
         std::function<void(TransferEnd)> done, QObject* parent)
    : QObject(parent), sink_(std::move(sink)), done_(std::move(done)), maxBytes_(limits.MaxBytes) {
    // This applies to the whole process, not just to this manager.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QNetworkRequest request(url);
    // Qt restarts this timer on every byte, so it bounds a stall, not the whole transfer.
    request.setTransferTimeout(static_cast<int>(limits.Stall.count()));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    reply_ = manager_.get(request);
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (progress_) progress_(received, total);
    });
    connect(reply_, &QNetworkReply::readyRead, this, &Get::Drain);
    // Queued because abort() can emit finished at once: Finish, and with it the caller's done_,
    // must not run inside Drain or Cancel, where the object may be deleted under them.
    connect(reply_, &QNetworkReply::finished, this, &Get::Finish, Qt::QueuedConnection);
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        timedOut_ = true;
        reply_->abort();
    });
    // Started once and not restarted by arriving bytes, so it bounds the whole transfer.
    deadline_.start(limits.Total);
}

Get::~Get() {
    if (reply_ == nullptr) return;
    // Disconnected first, or the abort would signal an object being destroyed. After Finish reply_
    // is null and there is nothing to abort.
    reply_->disconnect(this);
    reply_->abort();
}

void Get::Cancel() {
    // A transfer that has ended or was already stopped keeps the outcome it has.
    if (reply_ == nullptr || stopped_) return;
    cancelled_ = true;
    stopped_ = true;
    reply_->abort();
}

void Get::Drain() {
    const bool accepted = Accepted(reply_);
    while (!stopped_ && !tooLarge_ && reply_->bytesAvailable() > 0) {
        const QByteArray chunk = reply_->read(ChunkSize);
        // The body of a refused status is read and dropped, which empties the buffer and lets the
        // loop end.
        if (!accepted) continue;
        received_ += chunk.size();
        // Counted before the sink is called, so the piece that crosses the limit is not passed on.
        // With a limit of 10485760, a body of exactly that size passes and one more byte fails.
        if (maxBytes_ > 0 && received_ > maxBytes_) {
            tooLarge_ = true;
            reply_->abort();
        } else if (!sink_(chunk)) {
            stopped_ = true;
            reply_->abort();
        }
    }
}

void Get::Finish() {
    deadline_.stop();
    reply_->disconnect(this);
    lastModified_ = reply_->header(QNetworkRequest::LastModifiedHeader).toDateTime();
    // Bytes may still be waiting when the reply finishes. This last Drain can itself set stopped_
    // or tooLarge_, so the outcome is worked out after it.
    if (!stopped_ && !tooLarge_ && reply_->error() == QNetworkReply::NoError) Drain();
    TransferEnd end = TransferEnd::Failed;
    // A sink that stops the transfer leaves failure_ empty; only Cancel gives a text here.
    if (stopped_) {
        end = TransferEnd::Stopped;
        if (cancelled_) failure_ = "cancelled";
    } else if (!tooLarge_ && !timedOut_ && reply_->error() == QNetworkReply::NoError &&
               Accepted(reply_))
        end = TransferEnd::Complete;
    else
        failure_ =
            tooLarge_ ? "larger than " + SizeText(maxBytes_) : FailureText(*reply_, timedOut_);
    reply_->deleteLater();
    reply_ = nullptr;
    // Last: the caller may delete this object from here.
    done_(end);
}

TransferEnd RunGet(const QUrl& url, const TransferLimits& limits, const ChunkSink& sink,
                   std::string* failure, TransferMonitor* monitor, QDateTime* lastModified) {
    // Declared before the Get, whose callback refers to these three, so that they outlive it.
    QEventLoop loop;
    TransferEnd end = TransferEnd::Failed;
    bool ended = false;
    Get get(url, limits, sink, [&](TransferEnd how) {
        end = how;
        ended = true;
        loop.quit();
    });
    // A quit() before exec() has no effect, so entering the loop after the end would wait for
    // good.
    if (!ended) {
        if (monitor != nullptr) {
            // The cancel function refers to the local Get and must not be called once this
            // function has returned.
            monitor->Begin(url.fileName().toStdString(), [&get] { get.Cancel(); });
            get.OnProgress(
                [monitor](qint64 received, qint64 total) { monitor->Progress(received, total); });
            // The monitor's window holds the input; the rest of the program only repaints.
            loop.exec();
            monitor->End();
        } else {
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
    }
    if (end != TransferEnd::Complete && failure != nullptr) *failure = get.Failure();
    if (lastModified != nullptr) *lastModified = get.LastModified();
    return end;
}

}  // namespace zelvora::net
