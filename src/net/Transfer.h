// One HTTPS GET run to its end on the calling thread; shared by the download and the update
// check.
#pragma once

#include <QByteArray>
#include <QUrl>
#include <chrono>
#include <functional>
#include <string>

namespace zelvora::net {

// The address as a QUrl when it is a well-formed https:// address with a host, else empty.
QUrl HttpsUrl(const std::string& address);
// True for a well-formed http:// or https:// address with a host.
bool IsWebUrl(const std::string& address);

enum class TransferEnd {
    Complete,  // the whole body arrived with a 2xx status
    Stopped,   // the sink asked to stop
    Failed,    // no connection, TLS failure, a status other than 2xx, a break-off or a stall
};

// Gets each piece of a 2xx body in order; returns false to stop the transfer. The body of
// any other status never reaches it.
using ChunkSink = std::function<bool(const QByteArray& chunk)>;

// Runs a GET in a local event loop that repaints but takes no user input. The system's proxy
// settings apply and the peer's certificate is verified.
TransferEnd RunGet(const QUrl& url, std::chrono::milliseconds stallTimeout, const ChunkSink& sink);

}  // namespace zelvora::net
