// A small HTTPS server on 127.0.0.1 for the network and window tests. It lives in the test's
// own thread: the local event loop of a download serves it as well. Its certificate is made
// with openssl when first needed and trusted by this test process only (TrustTestCertificate).
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSslServer>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zelvora::test {

class HttpsTestServer : public QObject {
    Q_OBJECT

  public:
    struct Response {
        int Status = 200;
        QByteArray Body = {};
        QByteArray ContentType = "text/plain";
        // Sent as "Location:" when not empty, for redirects.
        QByteArray Location = {};
        // Sent as "Last-Modified:" when not empty, as given ("Mon, 20 May 2024 12:00:00 GMT").
        QByteArray LastModified = {};
        // After this many body bytes the connection is closed (CutAt) or the server falls
        // silent and keeps the connection open (StallAt); -1 sends the whole body.
        qint64 CutAt = -1;
        qint64 StallAt = -1;
        // After this many body bytes the server waits PauseMs, calls OnPause (the client is
        // then in the middle of the transfer), and sends the rest.
        qint64 PauseAt = -1;
        int PauseMs = 0;
        std::function<void()> OnPause = nullptr;
    };

    enum class Certificate { Trusted, Untrusted };

    // Listens at once; an unknown path is answered with 404. Calls TrustTestCertificate.
    explicit HttpsTestServer(Certificate certificate = Certificate::Trusted);

    quint16 Port() const { return server_.serverPort(); }
    // "https://127.0.0.1:PORT"
    std::string BaseUrl() const;
    std::string Url(const std::string& path) const { return BaseUrl() + path; }

    void Serve(const std::string& path, Response response);
    // Answers every request for the path, whatever its query, with what `answer` gives for
    // the query (the text after "?", empty when none). A path served as a whole comes first.
    void ServeQueries(const std::string& path,
                      std::function<Response(const std::string& query)> answer);
    int Requests(const std::string& path) const;
    int TotalRequests() const { return static_cast<int>(requestPaths_.size()); }
    const std::vector<std::string>& RequestPaths() const { return requestPaths_; }

    // An https:// address on 127.0.0.1 at a port where nothing listens.
    static std::string RefusingUrl(const std::string& path);
    // The default TLS configuration of this process trusts the Trusted certificate and no
    // other authority, so no test can reach a real server by mistake.
    static void TrustTestCertificate();
    // Why the certificates could not be made, or empty.
    static QString SetupError();

  private:
    void AcceptConnections();
    void Respond(QSslSocket* socket, const std::string& path);

    QSslServer server_;
    std::map<std::string, Response> responses_;
    std::map<std::string, std::function<Response(const std::string&)>> queryAnswers_;
    std::vector<std::string> requestPaths_;
};

}  // namespace zelvora::test
