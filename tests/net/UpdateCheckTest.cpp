/*
 * Runs the update check against a test HTTPS server, with a status line and dialogs that record,
 * and compares what was asked, requested, saved and opened. VersionText writes a version file,
 * Resolved puts in the server's address, Serve publishes it and Check calls GetNewDownload as
 * version 1.5.2.0. A check reads the version file, asks whether to download, asks for a file name,
 * fetches the package and may then open the what's new page. StartUpdateCheck does the reading in
 * the background and hands back an offer, which asks its questions when called.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "net/UpdateCheck.h"

namespace zelvora::test {
namespace {

using namespace std::chrono_literals;

const std::string DownloadQuestion = UpdateQuestionText("1.6.0.0", "1.5.2.0");
const std::string WhatsNewQuestion = "Do you want to see what's new?";
const ShownMessage ExitReminder{
    MessageKind::Information,
    "Exit the application and replace this version with the newly downloaded one."};
const std::string WhatsNewPage = "https://zelvora.example.org/whatsnew.html";
const QByteArray Package = "PK\x03\x04 the new program";

// Four CR LF lines; "$BASE" stands for the test server's address.
std::string VersionText(const std::string& version,
                        const std::string& package = "$BASE/Zelvora.zip",
                        const std::string& whatsNew = WhatsNewPage) {
    return whatsNew + "\r\n" + package + "\r\n06/01/2026\r\n" + version + "\r\n";
}

class UpdateCheckTest : public NetTest {
  protected:
    QByteArray Resolved(std::string text) const {
        // Searches from the start again after each replacement, so more than one address can hold
        // the mark; 5 is the length of "$BASE".
        for (std::size_t at; (at = text.find("$BASE")) != std::string::npos;)
            text.replace(at, 5, server.BaseUrl());
        return QByteArray::fromStdString(text);
    }
    void Serve(const std::string& text, int status = 200) {
        server.Serve("/Zelvora.txt", {.Status = status, .Body = Resolved(text)});
    }

    // Runs the check as the start-up does, recording the waits.
    void Check(const std::string& url) {
        UpdateCheckOptions options;
        options.URL = url;
        // Records the wait instead of sleeping, so the scenarios run without the 1000 ms pause.
        options.Wait = [this](std::chrono::milliseconds time) { waits.push_back(time); };
        GetNewDownload("1.5.2.0", suppressWarning, view, dialogs, options);
    }
    void Check() { Check(server.Url("/Zelvora.txt")); }

    HttpsTestServer server;
    RecordingView view;
    StrictDialogs dialogs;
    // Passed to the check, which sets it once the package is saved; in the other outcomes tested
    // here it stays false.
    bool suppressWarning = false;
    std::vector<std::chrono::milliseconds> waits;
};

TEST_F(UpdateCheckTest, Scenarios) {
    // The defaults describe a check that ends without a word, so a scenario names only what
    // differs from that.
    struct Scenario {
        const char* name;
        std::string versionFile;
        int status = 200;
        std::deque<bool> answers = {};
        std::optional<std::string> saveAs = {};
        // expected
        std::vector<std::string> questions = {};
        bool saveAsked = false;
        bool downloaded = false;  // package requested and saved
        std::vector<std::string> opened = {};
        std::vector<ShownMessage> messages = {};
    };
    // The four lines end well inside the first 1024 bytes, so the rest changes nothing and the
    // offer is still made.
    const std::string over1024 = VersionText("1.6.0.0") + std::string(3000, '#') + "\r\n";
    const Scenario scenarios[] = {
        {.name = "same version", .versionFile = VersionText("1.5.2.0")},
        {.name = "newer version, Yes, saved, Yes",
         .versionFile = VersionText("1.6.0.0"),
         .answers = {true, true},
         .saveAs = "Zelvora.zip",
         .questions = {DownloadQuestion, WhatsNewQuestion},
         .saveAsked = true,
         .downloaded = true,
         .opened = {WhatsNewPage},
         .messages = {ExitReminder}},
        {.name = "lower version, No",
         .versionFile = VersionText("1.0.0.0"),
         .answers = {false},
         .questions = {UpdateQuestionText("1.0.0.0", "1.5.2.0")}},
        {.name = "1.5.2 against 1.5.2.0, No",
         .versionFile = VersionText("1.5.2"),
         .answers = {false},
         .questions = {UpdateQuestionText("1.5.2", "1.5.2.0")}},
        {.name = "same version with a trailing blank, No",
         .versionFile = VersionText("1.5.2.0 "),
         .answers = {false},
         .questions = {UpdateQuestionText("1.5.2.0 ", "1.5.2.0")}},
        {.name = "more than 1024 bytes, No",
         .versionFile = over1024,
         .answers = {false},
         .questions = {DownloadQuestion}},
        {.name = "LF-only lines",
         .versionFile = "https://a.example/\nhttps://b.example/\n06/01/2026\n1.6.0.0\n"},
        {.name = "fewer than four lines",
         .versionFile = "https://a.example/\r\nhttps://b.example/\r\n"},
        {.name = "empty version file", .versionFile = ""},
        {.name = "Yes, then Cancel",
         .versionFile = VersionText("1.6.0.0"),
         .answers = {true},
         .saveAs = std::nullopt,
         .questions = {DownloadQuestion},
         .saveAsked = true},
        {.name = "Yes, saved, No to what's new",
         .versionFile = VersionText("1.6.0.0"),
         .answers = {true, false},
         .saveAs = "downloads/Zelvora-1.6.zip",
         .questions = {DownloadQuestion, WhatsNewQuestion},
         .saveAsked = true,
         .downloaded = true,
         .messages = {ExitReminder}},
        {.name = "package address not https",
         .versionFile = VersionText("1.6.0.0", "http://127.0.0.1:1/Zelvora.zip")},
        {.name = "package address a local file",
         .versionFile = VersionText("1.6.0.0", "/tmp/Zelvora.zip")},
        {.name = "what's new a file: address",
         .versionFile = VersionText("1.6.0.0", "$BASE/Zelvora.zip", "file:///usr/bin/xterm")},
        {.name = "what's new a local path",
         .versionFile = VersionText("1.6.0.0", "$BASE/Zelvora.zip", "/usr/bin/xterm")},
        {.name = "what's new a javascript: address",
         .versionFile = VersionText("1.6.0.0", "$BASE/Zelvora.zip", "javascript:alert(1)")},
        {.name = "error page that parses as a version file",
         .versionFile = VersionText("1.6.0.0"),
         .status = 404},
        {.name = "package missing on the server",
         .versionFile = VersionText("1.6.0.0", "$BASE/Missing.zip"),
         .answers = {true},
         .saveAs = "Zelvora.zip",
         .questions = {DownloadQuestion},
         .saveAsked = true},
    };
    // Needed by the scenario that saves into it; the download does not make a missing folder but
    // raises DownloadFileError, as a later test shows.
    std::filesystem::create_directory("downloads");
    // Nothing is served at /Missing.zip, which is what makes the package request of that scenario
    // fail.
    server.Serve("/Zelvora.zip", {.Body = Package});

    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        Serve(s.versionFile, s.status);
        // The view and the dialogs start afresh for each scenario, or the records of the one
        // before would be compared again.
        view = RecordingView();
        dialogs = StrictDialogs();
        dialogs.YesNoAnswers = s.answers;
        // One scripted answer, where nullopt means Cancel; a scenario that never gets as far as
        // the file name leaves it unused.
        dialogs.SaveFileAnswers = {s.saveAs};
        suppressWarning = false;
        waits.clear();
        // The server lives through the whole loop and its request list grows, so the size at this
        // point marks where this scenario's requests begin.
        const std::vector<std::string> requestsBefore = server.RequestPaths();

        Check();

        EXPECT_EQ(dialogs.Questions(), s.questions);
        EXPECT_TRUE(dialogs.YesNoAnswers.empty()) << "questions left unasked";
        // The suggested name is made from the version and not from the package address: the
        // scenario with Missing.zip is also offered "Zelvora 1.6.0.0.zip".
        EXPECT_EQ(dialogs.SaveFileQuestions, s.saveAsked
                                                 ? std::vector<std::string>{"Zelvora 1.6.0.0.zip"}
                                                 : std::vector<std::string>{});
        EXPECT_EQ(dialogs.OpenedUrls, s.opened);
        EXPECT_EQ(waits, s.opened.empty() ? std::vector<std::chrono::milliseconds>{}
                                          : std::vector<std::chrono::milliseconds>{1000ms});
        EXPECT_EQ(dialogs.Notices(), s.messages);
        EXPECT_EQ(suppressWarning, s.downloaded);

        std::vector<std::string> requested(server.RequestPaths().begin() + requestsBefore.size(),
                                           server.RequestPaths().end());
        std::vector<std::string> expectedRequests{"/Zelvora.txt"};
        if (s.saveAsked && s.saveAs) {
            expectedRequests.push_back(s.downloaded ? "/Zelvora.zip" : "/Missing.zip");
            // The status line is cleared after a failed package request as well as after a good
            // one.
            EXPECT_EQ(view.Statuses,
                      (std::vector<std::string>{"Downloading " + *s.saveAs + "...", ""}));
        } else {
            EXPECT_TRUE(view.Statuses.empty());
        }
        EXPECT_EQ(requested, expectedRequests);
        if (s.downloaded) {
            EXPECT_EQ(ReadWholeFile(*s.saveAs), Package.toStdString());
            std::filesystem::remove(*s.saveAs);
        }
        // The saved package was removed above, so anything else found here would be left over from
        // the download.
        EXPECT_EQ(FolderNames(), std::vector<std::string>{"downloads"});
        EXPECT_TRUE(FolderNames("downloads").empty());
    }
}

TEST_F(UpdateCheckTest, UnreachableServerEndsQuietly) {
    Check(HttpsTestServer::RefusingUrl("/Zelvora.txt"));
    EXPECT_TRUE(dialogs.Questions().empty());
    EXPECT_TRUE(dialogs.Notices().empty());
    EXPECT_TRUE(view.Statuses.empty());
    EXPECT_FALSE(suppressWarning);
}

// The rest of a long version file is never waited for: a server that falls silent after
// the first 1024 bytes does not hold up the start for the stall time-out.
TEST_F(UpdateCheckTest, ReadsNoMoreThan1024Bytes) {
    const std::string text = VersionText("1.6.0.0") + std::string(2000, '#');
    // The server sends 1100 bytes, just past the 1024 that are read, so the check has all it needs
    // before the silence begins.
    server.Serve("/Zelvora.txt", {.Body = Resolved(text), .StallAt = 1100});
    dialogs.YesNoAnswers = {false};
    QElapsedTimer clock;
    clock.start();
    UpdateCheckOptions options;
    options.URL = server.Url("/Zelvora.txt");
    GetNewDownload("1.5.2.0", suppressWarning, view, dialogs, options);
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(dialogs.Questions(), std::vector<std::string>{DownloadQuestion});
}

TEST_F(UpdateCheckTest, PackageThatCannotBeWrittenRaisesAFileError) {
    Serve(VersionText("1.6.0.0"));
    server.Serve("/Zelvora.zip", {.Body = Package});
    dialogs.YesNoAnswers = {true};
    dialogs.SaveFileAnswers = {"no/such/folder/Zelvora.zip"};
    EXPECT_THROW(Check(), DownloadFileError);
    EXPECT_EQ(dialogs.Questions(), std::vector<std::string>{DownloadQuestion});
    EXPECT_TRUE(dialogs.Notices().empty());
    EXPECT_FALSE(suppressWarning);
    // The status line is cleared even though the check ended with an exception.
    EXPECT_EQ(view.Statuses.back(), "");
}

// In the background: the call returns before the server has answered; the answer brings an
// offer only when there is something to ask, and the questions come when the offer is made.
TEST_F(UpdateCheckTest, StartedInTheBackground) {
    struct Case {
        const char* name;
        std::string url;  // "$BASE" for the test server
        std::string versionFile;
        bool offered;
    };
    const Case cases[] = {
        {"another version", "$BASE/Zelvora.txt", VersionText("1.6.0.0"), true},
        {"the same version", "$BASE/Zelvora.txt", VersionText("1.5.2.0"), false},
        {"unreachable", HttpsTestServer::RefusingUrl("/Zelvora.txt"), "", false},
        {"no https address", "http://127.0.0.1/Zelvora.txt", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Serve(c.versionFile);
        QObject owner;
        // Tells two things apart: whether the callback came at all, and whether the offer it
        // brought can be called. An empty offer means there is nothing to ask.
        std::optional<UpdateOffer> answer;
        UpdateCheckOptions options;
        options.URL = Resolved(c.url).toStdString();
        StartUpdateCheck(
            &owner, "1.5.2.0", view, dialogs,
            [&answer](UpdateOffer offer) { answer = std::move(offer); }, options);
        // The answer may not come inside the call, not even for the http address.
        EXPECT_FALSE(answer.has_value());
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
        EXPECT_EQ(static_cast<bool>(*answer), c.offered);
        EXPECT_TRUE(dialogs.Questions().empty());
        if (*answer) {
            dialogs.YesNoAnswers = {false};
            (*answer)(suppressWarning);
            EXPECT_EQ(dialogs.Questions(), std::vector<std::string>{DownloadQuestion});
            // The dialogs are shared by the cases, and the next one expects no question on record
            // before its offer is called.
            dialogs.Messages.clear();
        }
    }
}

// Deleting the owner stops a check that is still waiting, without an answer.
TEST_F(UpdateCheckTest, BackgroundCheckEndsWithItsOwner) {
    // StallAt 0 holds back the whole body, so the check is still waiting when its owner goes.
    server.Serve("/Zelvora.txt", {.Body = Resolved(VersionText("1.6.0.0")), .StallAt = 0});
    // Declared outside the block, so a callback that came too late would still have a live
    // variable to write to.
    bool answered = false;
    {
        QObject owner;
        UpdateCheckOptions options;
        options.URL = server.Url("/Zelvora.txt");
        StartUpdateCheck(
            &owner, "1.5.2.0", view, dialogs, [&answered](UpdateOffer) { answered = true; },
            options);
        // Waits until the request has arrived; deleting the owner sooner would test a check that
        // had not yet reached the server.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.Requests("/Zelvora.txt") == 1; }, 5000));
    }
    // Runs the event loop a while longer, so a callback that outlived the owner would show.
    QTest::qWait(200);
    EXPECT_FALSE(answered);
}

TEST_F(UpdateCheckTest, ServerAddressComesFromTheEnvironmentAndTheWaitDefaultsToOneSecond) {
    Serve(VersionText("1.6.0.0"));
    server.Serve("/Zelvora.zip", {.Body = Package});
    dialogs.YesNoAnswers = {true, true};
    dialogs.SaveFileAnswers = {"Zelvora.zip"};
    // The setting is a base address ending in a slash; the file name is joined to it, so the
    // server sees /Zelvora.txt with a single slash.
    const ScopedEnv serverUrl("ZELVORA_SERVER_URL", server.BaseUrl() + "/");
    QElapsedTimer clock;
    clock.start();
    // Called without options, so the address comes from the environment and the wait is a real
    // one, which the clock measures.
    GetNewDownload("1.5.2.0", suppressWarning, view, dialogs);
    const qint64 elapsed = clock.elapsed();

    EXPECT_EQ(server.RequestPaths(), (std::vector<std::string>{"/Zelvora.txt", "/Zelvora.zip"}));
    EXPECT_EQ(dialogs.OpenedUrls, std::vector<std::string>{WhatsNewPage});
    EXPECT_GE(elapsed, 1000);
    EXPECT_TRUE(suppressWarning);
}

}  // namespace
}  // namespace zelvora::test
