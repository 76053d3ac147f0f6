/*
 * Drives LotwDownload against a test HTTPS server and checks the requests it sends, the outcome it
 * reports and the local ADIF copy it leaves. Report and Qso build the server's answers, Answer
 * picks one by the query, Download runs one transfer to its end in an event loop, and CallsAndQsl
 * reads the copy back. The first download makes one request; once a copy exists, a download makes
 * two, contacts first and confirmations second, with since times taken from the earlier answers. A
 * failed or cancelled download must leave the folder as it was.
 */
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <QUrlQuery>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "engine/AdifRecords.h"
#include "net/LotwDownload.h"
#include "support/AdifText.h"

namespace zelvora::test {
namespace {

using namespace std::chrono_literals;

const std::string ReportPath = "/lotwuser/lotwreport.adi";
// Has characters with a meaning of their own in a query, a blank, and a letter that takes two
// bytes in UTF-8, so the query shows %C3%A9 for that one letter.
const std::string Password = "p&ss+w=rd #\xC3\xA9";
const std::string CopyName = "LoTW-n0own.adi";
const std::string WrongLoginPage =
    "<html><head><title>Login</title></head><body><p>Username/password incorrect</p>"
    "</body></html>\n";
const std::string RequestLimitPage = "<html><body><h2>Page Request Limit!</h2></body></html>\n";

// sinceName and since become the header field from which the next download takes its start time.
// The lines before it are free header text, and the last line is the end mark, without which a
// report counts as cut off.
std::string Report(const std::string& sinceName, const std::string& since,
                   const std::vector<std::string>& records) {
    std::string text = "ARRL Logbook of the World Status Report\nGenerated at 2024-06-05\n\n" +
                       Field(sinceName, since) + "\n<eoh>\n";
    for (const std::string& record : records) text += record;
    return text + "\n<APP_LoTW_EOF>\n";
}

// Everything but the call and the QSL state is the same in each record, so DL1ABC with N and
// DL1ABC with Y are one contact, and the second must update the first.
std::string Qso(const std::string& call, const std::string& qsl) {
    return "\n" + Field("STATION_CALLSIGN", "N0OWN") + Field("CALL", call) + Field("BAND", "20M") +
           Field("MODE", "CW") + Field("QSO_DATE", "20240601") + Field("TIME_ON", "120000") +
           Field("QSL_RCVD", qsl) + "<eor>\n";
}

const std::string FirstAnswer =
    Report("APP_LoTW_LASTQSORX", "2024-06-01 10:00:00", {Qso("DL1ABC", "N"), Qso("JA1XYZ", "Y")});
const std::string NewQsos =
    Report("APP_LoTW_LASTQSORX", "2024-06-05 08:00:00", {Qso("F5NEW", "N")});
// Ends at 09:30 and not at 08:00 as NewQsos does, so a download that mixed up the two times would
// be noticed in its next requests.
const std::string NewQsls = Report("APP_LoTW_LASTQSL", "2024-06-05 09:30:00", {Qso("DL1ABC", "Y")});

HttpsTestServer::Response Body(const std::string& text) {
    return {.Body = QByteArray::fromStdString(text)};
}

// LoTW as its interface answers: everything, the contacts received since, or the
// confirmations since.
HttpsTestServer::Response Answer(const std::string& query) {
    const QUrlQuery items(QString::fromStdString(query));
    // Confirmations are looked for first; a contacts request has qso_qsl=no and differs from a
    // first download by its since item.
    if (items.queryItemValue("qso_qsl") == "yes") return Body(NewQsls);
    if (items.hasQueryItem("qso_qsorxsince")) return Body(NewQsos);
    return Body(FirstAnswer);
}

struct Attempt {
    // Stays empty when the download never reported an end, so the tests assert it before they read
    // it.
    std::optional<LotwDownload::Outcome> outcome;
    std::vector<qint64> received;
};

// Stall is far below Total, so a silent server ends the transfer after 500 ms. MaxBytes is 1 << 20
// = 1048576, which the 2097152 blanks of the "too large" case exceed.
constexpr net::TransferLimits QuickLimits{.Stall = 500ms, .Total = 10s, .MaxBytes = 1 << 20};

Attempt Download(const std::string& url, net::TransferLimits limits = QuickLimits,
                 const std::function<void(LotwDownload&)>& during = {}) {
    Attempt run;
    QEventLoop loop;
    LotwDownload download(url, LotwAccount("n0own", Password, "N0OWN"), CopyName, limits);
    download.Start([&](qint64 bytes) { run.received.push_back(bytes); },
                   [&](LotwDownload::Outcome outcome) {
                       run.outcome = std::move(outcome);
                       loop.quit();
                   });
    if (during) QTimer::singleShot(0, &loop, [&] { during(download); });
    // Keeps a download that never ends from hanging the test; the outcome then stays empty. With
    // loop as its context, the timer goes when the loop does.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    // If the end were reported inside Start, quit would have come before exec and had no effect,
    // and the loop would run on until the 20 second guard.
    if (!run.outcome) loop.exec();
    return run;
}

std::vector<std::string> CallsAndQsl(const std::string& path) {
    std::vector<std::string> calls;
    AdifRecordReader reader(path);
    zelvora::AdifRecord record;
    while (reader.Next(record))
        calls.push_back(*record.Find("CALL") + " " + *record.Find("QSL_RCVD"));
    return calls;
}

// Without a question mark, find gives npos, npos + 1 wraps to 0 and the whole path comes back.
std::string QueryOf(const std::string& requestPath) {
    return requestPath.substr(requestPath.find('?') + 1);
}

class LotwDownloadTest : public NetTest {};

TEST_F(LotwDownloadTest, FirstDownloadTakesEverythingLaterOnesOnlyWhatIsNew) {
    HttpsTestServer server;
    server.ServeQueries(ReportPath, Answer);

    const Attempt first = Download(server.Url(ReportPath));
    ASSERT_TRUE(first.outcome);
    EXPECT_EQ(first.outcome->How, LotwDownload::End::Done) << first.outcome->Message;
    EXPECT_EQ(CallsAndQsl(CopyName), (std::vector<std::string>{"DL1ABC N", "JA1XYZ Y"}));
    ASSERT_EQ(server.TotalRequests(), 1);
    // Every value percent-encoded, so that "&", "+" and "=" in a password reach LoTW as such.
    EXPECT_EQ(QueryOf(server.RequestPaths()[0]),
              "login=n0own&password=p%26ss%2Bw%3Drd%20%23%C3%A9&qso_query=1&qso_qsldetail=yes"
              "&qso_owncall=N0OWN&qso_qsl=no");
    ASSERT_FALSE(first.received.empty());
    EXPECT_EQ(first.received.back(), static_cast<qint64>(FirstAnswer.size()));

    const Attempt second = Download(server.Url(ReportPath));
    ASSERT_TRUE(second.outcome);
    EXPECT_EQ(second.outcome->How, LotwDownload::End::Done) << second.outcome->Message;
    // The confirmation turns DL1ABC from N to Y in its place, and the new contact goes to the end.
    EXPECT_EQ(CallsAndQsl(CopyName), (std::vector<std::string>{"DL1ABC Y", "JA1XYZ Y", "F5NEW N"}));
    ASSERT_EQ(server.TotalRequests(), 3);
    EXPECT_NE(QueryOf(server.RequestPaths()[1])
                  .find("&qso_qsl=no&qso_qsorxsince=2024-06-01%2010%3A00%3A00"),
              std::string::npos);
    EXPECT_NE(QueryOf(server.RequestPaths()[2])
                  .find("&qso_qsl=yes&qso_qslsince=2024-06-01%2010%3A00%3A00"),
              std::string::npos);
    // The byte count runs on over both requests instead of starting again at the second.
    EXPECT_EQ(second.received.back(), static_cast<qint64>(NewQsos.size() + NewQsls.size()));
    EXPECT_EQ(FolderNames(), std::vector<std::string>{CopyName});

    // The third asks from where the second's answers ended.
    Download(server.Url(ReportPath));
    ASSERT_EQ(server.TotalRequests(), 5);
    EXPECT_NE(QueryOf(server.RequestPaths()[3]).find("qso_qsorxsince=2024-06-05%2008%3A00%3A00"),
              std::string::npos);
    EXPECT_NE(QueryOf(server.RequestPaths()[4]).find("qso_qslsince=2024-06-05%2009%3A30%3A00"),
              std::string::npos);
}

TEST_F(LotwDownloadTest, EveryFailureSaysWhatHappenedAndChangesNothing) {
    const std::string stored =
        Report("APP_LoTW_LASTQSORX", "2024-06-01 10:00:00", {Qso("DL1ABC", "N")});
    // The end mark with its two line breaks is 16 characters, so cutting 18 also takes the line
    // break and the closing bracket of the last record's end tag.
    const std::string cutReport = NewQsls.substr(0, NewQsls.size() - 18);
    struct Case {
        const char* name;
        // What the confirmations request gets; the contacts request is answered well.
        HttpsTestServer::Response confirmations;
        std::string message;
    };
    const std::string notChanged = "\n\nThe local copy was not changed.";
    const std::string failed = "The download from Logbook of the World failed: ";
    const Case cases[] = {
        {"wrong login", Body(WrongLoginPage),
         "Logbook of the World did not accept the user name or password "
         "(\"Username/password incorrect\")." +
             notChanged},
        {"request limit", Body(RequestLimitPage),
         "Logbook of the World refused the request: too many requests (\"Page Request "
         "Limit!\"). Try again later." +
             notChanged},
        {"HTTP status",
         {.Status = 500, .Body = "<html>Server error</html>"},
         failed + "HTTP status 500." + notChanged},
        {"not ADIF", Body("<!DOCTYPE html><html><body>Down for maintenance</body></html>"),
         "The answer of Logbook of the World is not an ADIF report." + notChanged},
        {"ends before its end mark", Body(cutReport),
         "The answer of Logbook of the World was cut off before its end." + notChanged},
        {"connection cut",
         {.Body = QByteArray::fromStdString(NewQsls), .CutAt = 80},
         failed + "the connection broke off." + notChanged},
        {"stalled",
         {.Body = QByteArray::fromStdString(NewQsls), .StallAt = 80},
         failed + "timed out." + notChanged},
        {"too large", Body(NewQsls + std::string(2 << 20, ' ')),
         failed + "larger than 1 MB." + notChanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(CopyName, stored);
        HttpsTestServer server;
        // The contacts arrive whole and the failure comes second, so an unchanged file shows that
        // the first answer is not stored before the second has succeeded.
        server.ServeQueries(ReportPath, [&](const std::string& query) {
            return query.find("qso_qsl=yes") != std::string::npos ? c.confirmations : Body(NewQsos);
        });

        const Attempt run = Download(server.Url(ReportPath));

        ASSERT_TRUE(run.outcome);
        EXPECT_EQ(run.outcome->How, LotwDownload::End::Failed);
        EXPECT_EQ(run.outcome->Message, c.message);
        EXPECT_EQ(server.TotalRequests(), 2);
        EXPECT_EQ(ReadWholeFile(CopyName), stored);
        EXPECT_EQ(FolderNames(), std::vector<std::string>{CopyName});
    }

    // Nobody listening, and the whole transfer past its time: the first download fails alike.
    std::filesystem::remove(CopyName);
    const Attempt refused = Download(HttpsTestServer::RefusingUrl(ReportPath));
    ASSERT_TRUE(refused.outcome);
    EXPECT_EQ(refused.outcome->Message, failed + "no connection." + notChanged);
    HttpsTestServer slow;
    slow.ServeQueries(ReportPath, [](const std::string&) {
        return HttpsTestServer::Response{
            .Body = QByteArray::fromStdString(FirstAnswer), .PauseAt = 80, .PauseMs = 1500};
    });
    // The 1500 ms pause is shorter than the 5 s stall limit, so it is the 300 ms total that ends
    // this one.
    const Attempt late = Download(slow.Url(ReportPath), {.Stall = 5s, .Total = 300ms});
    ASSERT_TRUE(late.outcome);
    EXPECT_EQ(late.outcome->Message, failed + "timed out." + notChanged);
    EXPECT_TRUE(FolderNames().empty());
}

TEST_F(LotwDownloadTest, CancelStopsAtOnceAndKeepsTheCopy) {
    const std::string stored =
        Report("APP_LoTW_LASTQSORX", "2024-06-01 10:00:00", {Qso("DL1ABC", "N")});
    WriteFile(CopyName, stored);
    HttpsTestServer server;
    server.ServeQueries(ReportPath, [](const std::string&) {
        return HttpsTestServer::Response{.Body = QByteArray::fromStdString(NewQsos), .StallAt = 40};
    });
    const Attempt run = Download(server.Url(ReportPath), QuickLimits, [](LotwDownload& download) {
        // 100 ms lies within the 500 ms stall limit, so the silent transfer is still open when
        // Cancel comes and has not yet ended as timed out.
        QTimer::singleShot(100, &download, [&download] { download.Cancel(); });
    });
    ASSERT_TRUE(run.outcome);
    EXPECT_EQ(run.outcome->How, LotwDownload::End::Cancelled);
    EXPECT_EQ(ReadWholeFile(CopyName), stored);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{CopyName});
}

TEST(LotwReportUrl, IsLotwsUnlessTheEnvironmentNamesAnother) {
    {
        // Unsets the variable, so a value in the tester's own environment does not matter; the
        // block ends before the second ScopedEnv is made.
        const ScopedEnv unset("ZELVORA_LOTW_URL", std::nullopt);
        EXPECT_EQ(LotwReportUrl(), "https://lotw.arrl.org/lotwuser/lotwreport.adi");
    }
    const ScopedEnv set("ZELVORA_LOTW_URL", "https://127.0.0.1:4443/lotwreport.adi");
    EXPECT_EQ(LotwReportUrl(), "https://127.0.0.1:4443/lotwreport.adi");
}

}  // namespace
}  // namespace zelvora::test
