// File / Download from Logbook of the World, against a local server that answers like LoTW.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <map>

#include "WindowTestSupport.h"
#include "support/AdifText.h"
#include "support/HttpsTestServer.h"
#include "support/ScopedEnv.h"
#include "ui/LotwLoginForm.h"

namespace zelvora::test {
namespace {

// The + and & have a meaning of their own in a URL query, so the password has to be encoded to
// reach the server whole. The part before the + is plain letters and digits, which lets a test
// search the files for it even where the rest was written in an encoded form.
const std::string Password = "s3cret+Pw&x";
// The server must answer at the same path that the fixture puts into ZELVORA_LOTW_URL, so both
// take it from here.
const std::string ReportPath = "/lotwuser/lotwreport.adi";

// The keyring of the tests: in memory, answering at once.
struct FakeKeyring : PasswordStore {
    // The answer is given before Read returns. A user without an entry gets nullopt, which differs
    // from a stored password that is empty.
    void Read(const QString& user, std::function<void(std::optional<QString>)> answer) override {
        ++reads;
        const auto found = kept.find(user);
        answer(found == kept.end() ? std::nullopt : std::optional<QString>(found->second));
    }
    // Replaces an earlier password of the same user and calls done, with an empty string, before
    // returning.
    void Write(const QString& user, const QString& password,
               std::function<void(const QString&)> done) override {
        kept[user] = password;
        done({});
    }
    void Remove(const QString& user) override { kept.erase(user); }

    std::map<QString, QString> kept;
    int reads = 0;
};

// Builds a report as ADIF text. The since argument is a complete field and stands before <eoh>, so
// it belongs to the header; the records follow, and the APP_LoTW_EOF tag ends the text. An empty
// since leaves a header without a date field.
std::string Report(const std::string& since, const std::vector<std::string>& records) {
    std::string text =
        "ARRL Logbook of the World Status Report\nfor n0own\n\n" + since + "\n<eoh>\n";
    for (const std::string& record : records) text += record;
    return text + "\n<APP_LoTW_EOF>\n";
}

// Station, band, mode, date and time are fixed, so two calls with the same call sign and dxcc
// describe the same contact. DL1ABC with qsl "N" and later with "Y" is thus one contact that has
// been confirmed in between, not two.
std::string Qso(const std::string& call, const std::string& dxcc, const std::string& qsl) {
    return "\n" + Field("STATION_CALLSIGN", "N0OWN") + Field("CALL", call) + Field("BAND", "20M") +
           Field("MODE", "CW") + Field("QSO_DATE", "20240601") + Field("TIME_ON", "120000") +
           Field("DXCC", dxcc) + Field("QSL_RCVD", qsl) + "<eor>\n";
}

// Sets only the body; the other members of the response keep their defaults.
HttpsTestServer::Response Body(const std::string& text) {
    return {.Body = QByteArray::fromStdString(text)};
}

// Every file below the folder that holds the text.
std::vector<QString> FilesHolding(const QString& folder, const std::string& text) {
    std::vector<QString> holding;
    // Hidden files and subfolders are searched too, so a password written to a dot file or a
    // nested folder is found as well.
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        // A file that cannot be opened is passed over and counts as not holding the text.
        if (file.open(QIODevice::ReadOnly) &&
            file.readAll().contains(QByteArray::fromStdString(text)))
            holding.push_back(path);
    }
    return holding;
}

// Each test sets the server's answers, calls Start, installs a handler for the login window and
// then triggers the menu action. The handler has to be in place before the action, because the
// login window opens while the action runs.
class MainWindowLotwTest : public ::testing::Test {
  protected:
    // A failed assertion here keeps the test body from running, so a server that could not be set
    // up is reported once instead of as a row of failed downloads. The country list is in place
    // before Start, which spares the window the first-run case.
    void SetUp() override {
        ASSERT_TRUE(HttpsTestServer::SetupError().isEmpty());
        folder.Write(QStringLiteral("CountryIDs.txt"), BuiltInList());
    }

    // A null keyring stands for a system without one. Messages of the start-up are dropped at the
    // end, so that a test compares only what its download has shown.
    void Start(std::shared_ptr<PasswordStore> keyring) {
        MainWindowOptions options = QuietOptions(folder.Path(), network);
        options.Passwords = std::move(keyring);
        options.LotwStall = std::chrono::milliseconds(500);
        form = std::make_unique<StartedForm>(std::move(options));
        form->dialogs.Messages.clear();
    }

    // Fills the login window as a user would and clicks Download.
    void Login(const QString& user, const QString& password, bool remember) {
        // The handler runs only later, when the window opens, so it must hold copies of the
        // arguments; references would dangle once Login has returned. It stays installed for later
        // windows until another one replaces it.
        form->dialogs.OnModal = [=](QDialog& window) {
            Child<QLineEdit>(window, "LotwUser")->setText(user);
            // A null password leaves the field as the window filled it, while an empty but
            // non-null one would clear it.
            if (!password.isNull()) Child<QLineEdit>(window, "LotwPassword")->setText(password);
            Child<QCheckBox>(window, "LotwRemember")->setChecked(remember);
            Child<QPushButton>(window, "LotwDownloadButton")->click();
        };
    }

    // The assertion ends only this helper when the wait times out; the test itself goes on with
    // its own checks.
    void DownloadAndWait() {
        Child<QAction>(**form, "DownloadLotw1")->trigger();
        // Both must have ended, since a finished download is followed by an analysis of the copy,
        // and the result lists are filled by that analysis.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !(*form)->LotwDownloadRunning() && !(*form)->AnalysisRunning(); }, 20000));
    }

    QtScratchFolder folder;
    QuietNetwork network;
    HttpsTestServer server;
    // The initialiser asks the server for its URL, so server must be declared above. The form
    // comes last and is therefore destroyed first, while the network, the server and the variable
    // still exist.
    ScopedEnv address{"ZELVORA_LOTW_URL", server.Url(ReportPath)};
    std::unique_ptr<StartedForm> form;
};

TEST_F(MainWindowLotwTest, DownloadAnalysesTheCopyAndKeepsThePasswordOnlyInTheKeyring) {
    // Three answers, chosen by the query: new confirmations bring DL1ABC as confirmed, a request
    // for contacts since a date brings none, and anything else gets the full first report, with
    // JA1XYZ confirmed and DL1ABC not.
    server.ServeQueries(ReportPath, [](const std::string& query) {
        const QUrlQuery items(QString::fromStdString(query));
        if (items.queryItemValue("qso_qsl") == "yes")
            return Body(Report(Field("APP_LoTW_LASTQSL", "2024-06-05 09:00:00"),
                               {Qso("DL1ABC", "230", "Y")}));
        if (items.hasQueryItem("qso_qsorxsince"))
            return Body(Report(Field("APP_LoTW_LASTQSORX", "2024-06-05 08:00:00"), {}));
        return Body(Report(Field("APP_LoTW_LASTQSORX", "2024-06-01 10:00:00"),
                           {Qso("JA1XYZ", "339", "Y"), Qso("DL1ABC", "230", "N")}));
    });
    auto keyring = std::make_shared<FakeKeyring>();
    Start(keyring);
    Login("n0own", QString::fromStdString(Password), true);

    DownloadAndWait();

    const QString copy = folder.File(QStringLiteral("LoTW-n0own.adi"));
    EXPECT_EQ(form->ui.FileName->text(), copy);
    EXPECT_EQ(form->dialogs.ModalWindows, std::vector<std::string>{"LotwLoginForm"});
    // In the first report only JA1XYZ (339, Japan) has QSL_RCVD "Y"; DL1ABC gives the single line
    // in the unconfirmed list.
    EXPECT_EQ(Lines(form->ui.RichEditConfirmed), std::vector<std::string>{"Japan"});
    EXPECT_EQ(Lines(form->ui.RichEditUnconfirmed).size(), 1U);
    EXPECT_EQ(keyring->kept.at("n0own").toStdString(), Password);
    // Without a local copy one full report is enough. The second download adds two requests, one
    // for contacts and one for confirmations, which makes 3 in all.
    EXPECT_EQ(server.TotalRequests(), 1);

    // The next time the keyring fills the password in; only what is new is asked for.
    QString offered;
    // Replaces the handler of Login and types nothing, so the password it reads can only be what
    // the window itself filled in.
    form->dialogs.OnModal = [&](QDialog& window) {
        if (window.objectName() != QStringLiteral("LotwLoginForm")) return;  // What's New
        offered = Child<QLineEdit>(window, "LotwPassword")->text();
        EXPECT_EQ(Child<QLineEdit>(window, "LotwPassword")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(Child<QLineEdit>(window, "LotwUser")->text(), "n0own");
        Child<QPushButton>(window, "LotwDownloadButton")->click();
    };
    DownloadAndWait();
    EXPECT_EQ(offered.toStdString(), Password);
    EXPECT_EQ(server.TotalRequests(), 3);
    EXPECT_EQ(Lines(form->ui.RichEditConfirmed),
              (std::vector<std::string>{"Fed. Rep. of Germany", "Japan"}));
    EXPECT_TRUE(form->dialogs.Messages.empty());
    // Germany's new confirmation came with the download, and What's New says so.
    EXPECT_EQ(form->dialogs.ModalWindows.back(), "WhatsNewForm");

    (*form)->SaveSettings();
    // The search below proves something only if the settings files exist, so their presence is
    // checked first.
    EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("LoTW.ini"))));
    EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("Zelvora.ini"))));
    EXPECT_EQ(FilesHolding(folder.Path(), Password), std::vector<QString>{});
    // Finds the password also where its + and & were written in an escaped form, which the search
    // for the whole text would miss.
    EXPECT_EQ(FilesHolding(folder.Path(), "s3cret"), std::vector<QString>{});

    // Not remembered any more: the keyring forgets it.
    Login("n0own", QString::fromStdString(Password), false);
    DownloadAndWait();
    EXPECT_TRUE(keyring->kept.empty());
}

TEST_F(MainWindowLotwTest, AWrongPasswordSaysSoAndChangesNothing) {
    // Every query gets a web page instead of a report, so the refusal must be recognised from the
    // content of the answer.
    server.ServeQueries(ReportPath, [](const std::string&) {
        return Body("<html><body>Username/password incorrect</body></html>");
    });
    Start(nullptr);
    // A copy from an earlier download lies in the folder, so that the comparison of its bytes at
    // the end can show that the refused one left it alone.
    const QByteArray stored = QByteArray::fromStdString(
        Report(Field("APP_LoTW_LASTQSORX", "2024-06-01 10:00:00"), {Qso("JA1XYZ", "339", "Y")}));
    folder.Write(QStringLiteral("LoTW-n0own.adi"), stored);
    // Starts as true so that the check below also fails when the login window never opened.
    bool rememberOffered = true;
    form->dialogs.OnModal = [&](QDialog& window) {
        rememberOffered = Child<QCheckBox>(window, "LotwRemember")->isEnabled();
        Child<QLineEdit>(window, "LotwUser")->setText(QStringLiteral("n0own"));
        Child<QLineEdit>(window, "LotwPassword")->setText(QString::fromStdString(Password));
        Child<QPushButton>(window, "LotwDownloadButton")->click();
    };

    DownloadAndWait();

    EXPECT_FALSE(rememberOffered) << "without a keyring the password is asked each time";
    EXPECT_EQ(form->dialogs.Messages,
              (std::vector<ShownMessage>{
                  {MessageKind::Error,
                   "Logbook of the World did not accept the user name or password "
                   "(\"Username/password incorrect\").\n\nThe local copy was not changed."}}));
    EXPECT_EQ(folder.Read(QStringLiteral("LoTW-n0own.adi")), stored);
    // The window does not take over the old copy as its log after a refusal.
    EXPECT_TRUE(form->ui.FileName->text().isEmpty());
    EXPECT_EQ(FilesHolding(folder.Path(), Password), std::vector<QString>{});
}

TEST_F(MainWindowLotwTest, CancelInTheProgressBoxStopsTheDownload) {
    server.ServeQueries(ReportPath, [](const std::string&) {
        // The server stops after 60 bytes, so the download cannot finish and is still running when
        // Cancel is clicked.
        return HttpsTestServer::Response{
            .Body = QByteArray::fromStdString(Report("", {Qso("JA1XYZ", "339", "Y")})),
            .StallAt = 60};
    });
    Start(nullptr);
    Login("n0own", QString::fromStdString(Password), false);
    // The action is triggered directly because DownloadAndWait would wait for the end of a
    // download that only Cancel can end here.
    Child<QAction>(**form, "DownloadLotw1")->trigger();
    auto* progress = Child<QProgressDialog>(**form, "LotwProgress");
    EXPECT_TRUE(progress->isVisible());
    // Waiting for the 60 bytes makes sure that part of the report has arrived, so the cancelled
    // download has something to throw away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->labelText().contains("60 bytes"); }, 5000));
    QPushButton* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "Cancel");
    cancel->click();

    // Checked without waiting: the click itself must have ended the download by the time it
    // returns.
    EXPECT_FALSE((*form)->LotwDownloadRunning());
    EXPECT_EQ(form->ui.StatusPanel->text(), "Download from Logbook of the World cancelled.");
    EXPECT_TRUE(form->dialogs.Messages.empty());
    // The part already received must not be left behind as a local copy.
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("LoTW-n0own.adi"))));
}

}  // namespace
}  // namespace zelvora::test
