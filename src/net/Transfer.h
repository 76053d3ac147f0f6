// One HTTPS GET, either run to its end on the calling thread (the download, shown with progress
// and Cancel by a monitor) or left running on the event loop (the update check, which the check
// in the foreground waits for).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <string>

class QNetworkReply;

namespace zelvora::net {

// The address as a QUrl when it is a well-formed https:// address with a host, else empty.
QUrl HttpsUrl(const std::string& address);
// True for a well-formed http:// or https:// address with a host.
bool IsWebUrl(const std::string& address);

enum class TransferEnd {
    Complete,  // the whole body arrived with a 2xx status
    Stopped,   // the sink asked to stop
    Failed,    // no connection, TLS failure, a status other than 2xx, a break-off, a stall,
               // the time limit or the size limit
};

struct TransferLimits {
    // Nothing arrives for this long: the transfer fails.
    std::chrono::milliseconds Stall{30000};
    // The whole transfer takes longer than this: it fails, however steadily bytes trickle in.
    std::chrono::milliseconds Total{120000};
    // A body larger than this fails; 0: no limit.
    qint64 MaxBytes = 0;
};

// What a transfer run in the foreground shows while it runs, and how the user stops it: a
// window with progress and a Cancel. While it is shown the window takes the user's input and
// keeps it from the rest of the program.
class TransferMonitor {
  public:
    virtual ~TransferMonitor() = default;
    // The transfer of `what` begins; `cancel`, called from the event loop, stops it.
    virtual void Begin(const std::string& what, std::function<void()> cancel) = 0;
    // Bytes received so far, of total (-1: not known).
    virtual void Progress(qint64 received, qint64 total) = 0;
    virtual void End() = 0;
};

// Gets each piece of a 2xx body in order; returns false to stop the transfer. The body of
// any other status never reaches it.
using ChunkSink = std::function<bool(const QByteArray& chunk)>;

// A GET running on the event loop of the thread that made it. The system's proxy settings
// apply and the peer's certificate is verified. `done` is called once, from the event loop,
// when the transfer has ended; deleting the object first aborts it without a call.
class Get : public QObject {
  public:
    Get(const QUrl& url, const TransferLimits& limits, ChunkSink sink,
        std::function<void(TransferEnd)> done, QObject* parent = nullptr);
    ~Get() override;
    Get(const Get&) = delete;
    Get& operator=(const Get&) = delete;

    // Why a failed transfer failed, as the user is told it: "HTTP status 404", "timed out",
    // "certificate not trusted", "no connection", "the connection broke off",
    // "larger than 10 MB", "cancelled". Empty until the transfer has failed or was cancelled.
    const std::string& Failure() const { return failure_; }
    // The answer's Last-Modified date once the transfer has ended; invalid when it sent none
    // or one Qt cannot read.
    const QDateTime& LastModified() const { return lastModified_; }
    // Stops the transfer as the user asked: it ends as Stopped, its failure "cancelled".
    void Cancel();
    // Called with the bytes received and the whole size (-1: not known) as they arrive.
    void OnProgress(std::function<void(qint64, qint64)> progress) {
        progress_ = std::move(progress);
    }

  private:
    void Drain();
    void Finish();

    QNetworkAccessManager manager_;
    QNetworkReply* reply_ = nullptr;
    QTimer deadline_;
    ChunkSink sink_;
    std::function<void(TransferEnd)> done_;
    std::function<void(qint64, qint64)> progress_;
    qint64 maxBytes_ = 0;
    qint64 received_ = 0;
    bool stopped_ = false;
    bool tooLarge_ = false;
    bool timedOut_ = false;
    bool cancelled_ = false;
    std::string failure_;
    QDateTime lastModified_;
};

// Runs a GET to its end in a local event loop. Without a monitor the loop repaints but takes
// no user input; with one, the monitor shows the progress and its Cancel stops the transfer.
// When it fails or is cancelled, `failure` (if given) says why, as Get::Failure does;
// `lastModified` (if given) gets Get::LastModified.
TransferEnd RunGet(const QUrl& url, const TransferLimits& limits, const ChunkSink& sink,
                   std::string* failure = nullptr, TransferMonitor* monitor = nullptr,
                   QDateTime* lastModified = nullptr);

}  // namespace zelvora::net
