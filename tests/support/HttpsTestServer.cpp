/*
 * Answers HTTPS requests from canned responses or query callbacks that a test registers by path.
 * The constructor puts the test certificate into the process's default TLS configuration, then
 * listens; each accepted socket collects its request until the header is complete, and Respond
 * logs the path, picks the answer and writes it. All of this runs from Qt signals and timers, so
 * nothing is served unless an event loop is running. Key pairs are shared by all servers of the
 * process, and when they cannot be made the reason is kept for SetupError rather than thrown.
 */
#include "support/HttpsTestServer.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

namespace zelvora::test {

namespace {

struct KeyPair {
    KeyPair() = default;
    KeyPair(QSslCertificate certificate, QSslKey key)
        : Certificate(std::move(certificate)), Key(std::move(key)) {}
    QSslCertificate Certificate;
    QSslKey Key;
};

struct TestCertificates {
    KeyPair Trusted;
    KeyPair Untrusted;
    QString Error;
};

KeyPair MakeKeyPair(const QString& folder, const QString& name, QString& error) {
    const QString keyFile = folder + "/" + name + "-key.pem";
    const QString certFile = folder + "/" + name + "-cert.pem";
    QProcess openssl;
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                   "-nodes", "-keyout", keyFile, "-out", certFile, "-days", "2", "-subj",
                   "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    // The wait also fails when openssl cannot be started, so a machine without it ends here with
    // errorString() as the reason.
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
        error = "openssl could not make a test certificate: " + openssl.errorString() + " " +
                QString::fromLocal8Bit(openssl.readAllStandardError());
        return KeyPair();
    }
    QFile key(keyFile);
    QFile cert(certFile);
    if (!key.open(QIODevice::ReadOnly) || !cert.open(QIODevice::ReadOnly)) {
        error = "cannot read the test certificate";
        return KeyPair();
    }
    KeyPair pair{QSslCertificate(cert.readAll(), QSsl::Pem),
                 QSslKey(key.readAll(), QSsl::Ec, QSsl::Pem)};
    if (pair.Certificate.isNull() || pair.Key.isNull()) error = "cannot load the test certificate";
    return pair;
}

// Made once per test process; the files are removed at once, the keys stay in memory.
const TestCertificates& Certificates() {
    static const TestCertificates certificates = [] {
        TestCertificates made;
        QTemporaryDir folder;
        made.Trusted = MakeKeyPair(folder.path(), "trusted", made.Error);
        // Skipped after a failure, so that the first reason is not overwritten by a second one.
        if (made.Error.isEmpty()) made.Untrusted = MakeKeyPair(folder.path(), "other", made.Error);
        return made;
    }();
    return certificates;
}

QByteArray ReasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

}  // namespace

QString HttpsTestServer::SetupError() {
    return Certificates().Error;
}

void HttpsTestServer::TrustTestCertificate() {
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates({Certificates().Trusted.Certificate});
    QSslConfiguration::setDefaultConfiguration(config);
}

HttpsTestServer::HttpsTestServer(Certificate certificate) {
    // Clients take their trust from the process-wide default, so it must be in place before a test
    // sends its first request.
    TrustTestCertificate();
    const KeyPair& pair =
        certificate == Certificate::Trusted ? Certificates().Trusted : Certificates().Untrusted;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(pair.Certificate);
    config.setPrivateKey(pair.Key);
    // Applies to this server's side only: it asks clients for no certificate, while clients still
    // check the one it presents.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_.setSslConfiguration(config);
    connect(&server_, &QTcpServer::pendingConnectionAvailable, this,
            &HttpsTestServer::AcceptConnections);
    // Port 0 lets the system choose a free port, so addresses can be built only once the server
    // listens.
    server_.listen(QHostAddress::LocalHost, 0);
}

std::string HttpsTestServer::BaseUrl() const {
    return "https://127.0.0.1:" + std::to_string(server_.serverPort());
}

void HttpsTestServer::Serve(const std::string& path, Response response) {
    responses_[path] = std::move(response);
}

void HttpsTestServer::ServeQueries(const std::string& path,
                                   std::function<Response(const std::string& query)> answer) {
    queryAnswers_[path] = std::move(answer);
}

int HttpsTestServer::Requests(const std::string& path) const {
    int count = 0;
    // Compares the whole request path with its query: "/list?day=2" does not count for "/list".
    for (const std::string& requested : requestPaths_)
        if (requested == path) ++count;
    return count;
}

std::string HttpsTestServer::RefusingUrl(const std::string& path) {
    QTcpServer probe;
    // Binding port 0 and closing again yields a port number with no listener behind it.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return "https://127.0.0.1:" + std::to_string(port) + path;
}

void HttpsTestServer::AcceptConnections() {
    while (server_.hasPendingConnections()) {
        auto* socket = qobject_cast<QSslSocket*>(server_.nextPendingConnection());
        if (socket == nullptr) continue;
        socket->setParent(this);
        // Frees the socket once its connection ends; one that is still open then, such as a
        // stalled transfer, goes with its parent, this server.
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        // One buffer for each connection, kept alive by the handler that captures it, since a
        // request may arrive in several pieces.
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QSslSocket::readyRead, this, [this, socket, request] {
            // Taken before the new bytes are added, so only the read that completes the header
            // gets an answer. "GET /a HTTP/1.1\r\n" waits, a following "\r\n" triggers Respond,
            // and later bytes are ignored.
            const bool answered = request->contains("\r\n\r\n");
            request->append(socket->readAll());
            if (answered || !request->contains("\r\n\r\n")) return;
            // "GET /path HTTP/1.1"
            const QList<QByteArray> words = request->left(request->indexOf("\r\n")).split(' ');
            Respond(socket, words.size() >= 2 ? words[1].toStdString() : std::string());
        });
    }
}

// Logs the request before the lookup, so paths answered with 404 are counted too. "/list?day=2" is
// first sought as it stands among the whole responses, then as "/list" among the query answers,
// which receive "day=2".
void HttpsTestServer::Respond(QSslSocket* socket, const std::string& path) {
    requestPaths_.push_back(path);
    Response response;
    const std::size_t mark = path.find('?');
    const auto byQuery = queryAnswers_.find(path.substr(0, mark));
    if (auto found = responses_.find(path); found != responses_.end()) {
        response = found->second;
    } else if (byQuery != queryAnswers_.end()) {
        response =
            byQuery->second(mark == std::string::npos ? std::string() : path.substr(mark + 1));
    } else {
        response.Status = 404;
        response.Body = "<!DOCTYPE html>\r\n<html><body>Not Found</body></html>\r\n";
        response.ContentType = "text/html";
    }

    const QByteArray& body = response.Body;
    // Content-Length gives the size of the full body even when less is sent, which lets the client
    // notice a cut or stalled transfer.
    socket->write(
        "HTTP/1.1 " + QByteArray::number(response.Status) + " " + ReasonPhrase(response.Status) +
        "\r\nContent-Type: " + response.ContentType +
        "\r\nContent-Length: " + QByteArray::number(body.size()) +
        (response.Location.isEmpty() ? QByteArray() : "\r\nLocation: " + response.Location) +
        (response.LastModified.isEmpty() ? QByteArray()
                                         : "\r\nLast-Modified: " + response.LastModified) +
        "\r\nConnection: close\r\n\r\n");
    // CutAt wins over StallAt, and StallAt over PauseAt, when several are set. A value of 0 sends
    // the headers and no body.
    if (response.CutAt >= 0) {
        socket->write(body.left(response.CutAt));
        // Closes only after the bytes already queued have been written, so the client does receive
        // the first CutAt bytes.
        socket->disconnectFromHost();
    } else if (response.StallAt >= 0) {
        socket->write(body.left(response.StallAt));
    } else if (response.PauseAt >= 0) {
        socket->write(body.left(response.PauseAt));
        // With the socket as context, the timer does nothing if the client has gone and the socket
        // is deleted. The response is captured by value because the local one ends with this call.
        QTimer::singleShot(response.PauseMs, socket, [socket, response] {
            if (response.OnPause) response.OnPause();
            socket->write(response.Body.mid(response.PauseAt));
            socket->disconnectFromHost();
        });
    } else {
        socket->write(body);
        socket->disconnectFromHost();
    }
}

}  // namespace zelvora::test
