// Zelvora as desktop launchers and file managers start it: from the home folder, with a log
// as its argument, with or without a server address.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <optional>

#include "WindowTestSupport.h"
#include "reference/CountryListFile.h"
#include "support/Files.h"
#include "support/HttpsTestServer.h"
#include "support/ScopedEnv.h"

namespace zelvora::test {
namespace {

QByteArray BuiltInAsFile() {
    return QByteArray::fromStdString(CrLfLines(BuiltInCountryList()));
}

// Two confirmed contacts: the analysis itself has nothing to say.
QByteArray ConfirmedLog() {
    return QByteArray::fromStdString(
        "<EOH>\n" +
        AdifRecord(
            {{"CALL", "ZA1A"}, {"BAND", "20m"}, {"MODE", "CW"}, {"DXCC", "7"}, {"QSL_RCVD", "Y"}}) +
        AdifRecord({{"CALL", "K1ABC"},
                    {"BAND", "40m"},
                    {"MODE", "SSB"},
                    {"DXCC", "291"},
                    {"STATE", "MA"},
                    {"LOTW_QSL_RCVD", "Y"}}));
}

// A temporary home folder made current, as a desktop launcher starts programs, with no
// server address.
class FromHome : public ::testing::Test {
  protected:
    FromHome()
        : homeEnv_("HOME", home.Path().toStdString()),
          dataEnv_("XDG_DATA_HOME", std::nullopt),
          serverEnv_("ZELVORA_SERVER_URL", "") {}

    // Starts the program as main() does, from the home folder.
    std::unique_ptr<StartedForm> Start(QStringList arguments) {
        EXPECT_TRUE(QDir::setCurrent(home.Path()));
        auto form = std::make_unique<StartedForm>(ProgramOptions(arguments), false);
        (*form)->UseNetwork();
        form->WaitForStartUp();
        form->WaitForAnalysis();  // of a log argument
        return form;
    }
    QString DataFolder() const { return home.File(QStringLiteral(".local/share/Zelvora")); }

    QtScratchFolder home;

  private:
    ScopedEnv homeEnv_;
    ScopedEnv dataEnv_;
    ScopedEnv serverEnv_;
};

TEST_F(FromHome, ALogArgumentIsAnalysedAtOnceWithoutNetworkOrErrorBoxes) {
    home.Write(QStringLiteral("log.adi"), ConfirmedLog());
    auto form = Start({QStringLiteral("log.adi")});

    EXPECT_EQ(form->dialogs.Messages,
              (std::vector<ShownMessage>{{MessageKind::Information, FirstRunNoticeText}}));
    EXPECT_EQ((*form)->AppDir, DataFolder());
    EXPECT_EQ(QDir::currentPath(), DataFolder());
    EXPECT_EQ(form->ui.FileName->text(), home.File(QStringLiteral("log.adi")));
    EXPECT_EQ((*form)->PreferredDir, home.Path() + QLatin1Char('/'));
    EXPECT_TRUE(form->session.Result);
    EXPECT_EQ(form->ui.RecordNumLabel->text(), QStringLiteral("Records Analyzed: 2"));
    EXPECT_FALSE(form->ui.RichEditConfirmed->toPlainText().isEmpty());

    // The built-in list took the place of the missing country list, in the data folder only.
    EXPECT_EQ(home.Read(QStringLiteral(".local/share/Zelvora/CountryIDs.txt")), BuiltInAsFile());
    EXPECT_TRUE(QFile::exists(DataFolder() + QStringLiteral("/Zelvora.ini")));
    for (const char* name : {"CountryIDs.txt", "Zelvora.ini"})
        EXPECT_FALSE(QFile::exists(home.File(QString::fromLatin1(name)))) << name;

    // Update Country File says there is no server, and where the list it reads lives.
    form->dialogs.Messages.clear();
    form->ui.UpdateCountryFile1->trigger();
    EXPECT_EQ(form->dialogs.Messages,
              (std::vector<ShownMessage>{
                  {MessageKind::Information, NoServerText(DataFolder().toStdString())}}));

    // The next start finds its country list in the data folder: no first-run notice.
    form.reset();
    form = Start({});
    EXPECT_TRUE(form->dialogs.Messages.empty());
    EXPECT_TRUE(form->ui.CountryDateLabel->text().startsWith(QStringLiteral("Country List Date")));
}

TEST_F(FromHome, ALogArgumentThatNamesNoFileIsReportedAndTheWindowStaysUsable) {
    auto form = Start({QStringLiteral("0"), QStringLiteral("missing.adi")});
    EXPECT_EQ(form->dialogs.Messages,
              (std::vector<ShownMessage>{
                  {MessageKind::Information, FirstRunNoticeText},
                  {MessageKind::Error, "File \"" +
                                           home.File(QStringLiteral("missing.adi")).toStdString() +
                                           "\" Not Found."}}));
    EXPECT_TRUE(form->ui.FileName->text().isEmpty());
    EXPECT_FALSE(form->session.Result);
    form->dialogs.OpenFileAnswers = {std::nullopt};
    QTest::mouseClick(form->ui.FindURLdir, Qt::LeftButton);
    EXPECT_EQ(form->dialogs.OpenFileQuestions.size(), 1u);
}

// A data folder that cannot be made or written is named with the reason; nothing goes into
// the home folder in its place, and the log is analysed with the built-in list all the same.
TEST_F(FromHome, ADataFolderThatCannotBeUsedIsNamedAndNothingIsWrittenIntoTheHome) {
    struct Case {
        const char* name;
        const char* file;    // made below home
        QString dataFolder;  // below home
    };
    const Case cases[] = {
        {"XDG_DATA_HOME is a file", "data", QStringLiteral("data/Zelvora")},
        {"its Zelvora is a file", "data/Zelvora", QStringLiteral("data/Zelvora")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QtScratchFolder scratch;  // a home of its own
        const ScopedEnv homeEnv("HOME", scratch.Path().toStdString());
        const ScopedEnv dataHome("XDG_DATA_HOME",
                                 scratch.File(QStringLiteral("data")).toStdString());
        scratch.Write(QString::fromLatin1(c.file), "not a folder");
        scratch.Write(QStringLiteral("log.adi"), ConfirmedLog());
        const QStringList before =
            QDir(scratch.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        ASSERT_TRUE(QDir::setCurrent(scratch.Path()));
        StartedForm form(ProgramOptions({QStringLiteral("log.adi")}), false);
        form->UseNetwork();
        form.WaitForStartUp();
        form.WaitForAnalysis();

        const std::string folder = scratch.File(c.dataFolder).toStdString();
        EXPECT_EQ(form.dialogs.TextsOf(MessageKind::Warning),
                  std::vector<std::string>{"Zelvora keeps its files in " + folder +
                                           ", which cannot be used: Not a directory.\n\nThe "
                                           "built-in country list is used, and the settings are "
                                           "not saved."});
        EXPECT_TRUE(form.dialogs.TextsOf(MessageKind::Error).empty());
        EXPECT_EQ(form->AppDir, scratch.File(c.dataFolder));
        EXPECT_EQ(form.ui.RecordNumLabel->text(), QStringLiteral("Records Analyzed: 2"));
        EXPECT_EQ(form.session.Reference.NumOfCountries(), 340);

        // Update Country File names the folder it would read, not the home.
        form.dialogs.Messages.clear();
        form.ui.UpdateCountryFile1->trigger();
        EXPECT_EQ(form.dialogs.Messages,
                  (std::vector<ShownMessage>{{MessageKind::Information, NoServerText(folder)}}));

        form->close();
        EXPECT_TRUE(form.dialogs.TextsOf(MessageKind::Error).empty());
        EXPECT_EQ(
            QDir(scratch.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            before);
    }
}

// The files live in the XDG data folder, unless the start folder (or the Documents folder
// beside a Desktop) already holds a Zelvora.ini: a portable copy goes on as it was. The home
// folder itself is never used.
TEST_F(FromHome, WhereTheFilesLive) {
    struct Case {
        const char* name;
        std::optional<std::string> xdgDataHome = {};  // made a path below home when absolute
        bool absolute = false;
        QString startIn = {};     // below the home folder; empty: the home itself
        QString appDir;           // below the home folder
        QString settingsIn = {};  // a Zelvora.ini put there before the start
    };
    const Case cases[] = {
        {.name = "default", .appDir = QStringLiteral(".local/share/Zelvora")},
        {.name = "XDG_DATA_HOME set",
         .xdgDataHome = "data",
         .absolute = true,
         .appDir = QStringLiteral("data/Zelvora")},
        {.name = "XDG_DATA_HOME relative, so ignored",
         .xdgDataHome = "data",
         .appDir = QStringLiteral(".local/share/Zelvora")},
        {.name = "a folder below home",
         .startIn = QStringLiteral("logs"),
         .appDir = QStringLiteral(".local/share/Zelvora")},
        {.name = "a portable folder",
         .startIn = QStringLiteral("portable"),
         .appDir = QStringLiteral("portable"),
         .settingsIn = QStringLiteral("portable")},
        {.name = "a Desktop whose Documents holds the settings",
         .startIn = QStringLiteral("Desktop"),
         .appDir = QStringLiteral("Documents"),
         .settingsIn = QStringLiteral("Documents")},
        {.name = "a Desktop whose Documents holds none",
         .startIn = QStringLiteral("Desktop2/Desktop"),
         .appDir = QStringLiteral(".local/share/Zelvora")},
        {.name = "the home folder holding a Zelvora.ini",
         .appDir = QStringLiteral(".local/share/Zelvora"),
         .settingsIn = QStringLiteral(".")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<std::string> xdg = c.xdgDataHome;
        if (xdg && c.absolute) xdg = home.File(QString::fromStdString(*xdg)).toStdString();
        ScopedEnv dataHome("XDG_DATA_HOME", xdg);
        const QString start = c.startIn.isEmpty() ? home.Path() : home.File(c.startIn);
        QDir().mkpath(start);
        if (start.endsWith(QStringLiteral("/Desktop"))) QDir().mkpath(start + "/../Documents");
        if (!c.settingsIn.isEmpty()) home.Write(c.settingsIn + QStringLiteral("/Zelvora.ini"), "");
        ASSERT_TRUE(QDir::setCurrent(start));
        StartedForm form(ProgramOptions({}), false);
        form->UseNetwork();
        form.WaitForStartUp();
        EXPECT_EQ(QDir::cleanPath(form->AppDir), home.File(c.appDir));
        form->close();
        EXPECT_TRUE(QFile::exists(home.File(c.appDir + QStringLiteral("/Zelvora.ini"))));
        QDir(home.File(QStringLiteral(".local"))).removeRecursively();
        QDir(home.File(QStringLiteral("data"))).removeRecursively();
    }
}

// With a server, the start-up check runs in the background: the window takes input while the
// server is silent, and the question comes when the answer does, before the first-run notice
// that an update would have suppressed.
TEST(StartUpUpdateCheck, TheWindowStaysUsableWhileTheServerIsSilent) {
    HttpsTestServer server;
    ASSERT_TRUE(HttpsTestServer::SetupError().isEmpty());
    server.Serve("/Zelvora.txt", {.Body = "https://zelvora.test/new.html\r\n" +
                                          QByteArray::fromStdString(server.BaseUrl()) +
                                          "/Zelvora.zip\r\n06/01/2026\r\n1.6.0.0\r\n",
                                  .PauseAt = 0,
                                  .PauseMs = 3000});
    QtScratchFolder folder;
    MainWindowOptions options = ProgramOptions({});
    options.DataFolder.clear();  // the scratch folder keeps the files, not the real home
    options.ServerURL = server.BaseUrl();
    StartedForm form(std::move(options), false);
    form->UseNetwork();
    form.WaitForStartUp();

    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Requests("/Zelvora.txt") == 1; }, 5000));
    form.dialogs.OpenFileAnswers = {std::nullopt};
    QTest::mouseClick(form.ui.FindURLdir, Qt::LeftButton);
    EXPECT_EQ(form.dialogs.OpenFileQuestions.size(), 1u);
    EXPECT_TRUE(form.dialogs.Messages.empty()) << "nothing before the server has answered";

    ASSERT_TRUE(QTest::qWaitFor([&] { return form.dialogs.Messages.size() >= 2; }, 15000));
    EXPECT_EQ(form.dialogs.Messages,
              (std::vector<ShownMessage>{
                  {MessageKind::Question,
                   "Zelvora 1.6.0.0 is available; this is version 1.5.2.0.  Do you want to "
                   "download it now?"},
                  {MessageKind::Information, FirstRunNoticeText}}));
    EXPECT_EQ(server.RequestPaths(), std::vector<std::string>{"/Zelvora.txt"});
    EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("Zelvora.ini"))));
}

// An answer that arrives while an analysis runs waits until the analysis has ended.
TEST(StartUpUpdateCheck, AnAnswerDuringAnAnalysisWaitsForItsEnd) {
    QtScratchFolder folder;
    folder.Write(QStringLiteral("CountryIDs.txt"), BuiltInAsFile());
    const QString log = folder.Write(
        QStringLiteral("log.adi"),
        ConfirmedLog() + QByteArray::fromStdString(AdifRecord(
                             {{"CALL", "NW0ZZZ"}, {"BAND", "20m"}, {"COUNTRY", "Nowhere"}})));
    QuietNetwork network;
    MainWindowOptions options = QuietOptions(folder.Path(), network, {});
    std::function<void(UpdateOffer)> answer;
    options.CheckForUpdate = [&answer](const std::string&,
                                       std::function<void(UpdateOffer)> answered) {
        answer = std::move(answered);
    };
    StartedForm form(std::move(options));
    ASSERT_TRUE(answer);

    bool listsShownWhenOffered = false;
    bool offered = false;
    // The Country Errors window opens in the middle of the run: the answer comes now.
    form.dialogs.OnModal = [&](QDialog&) {
        answer([&](bool&) {
            offered = true;
            listsShownWhenOffered = !form.ui.RichEditConfirmed->toPlainText().isEmpty();
        });
        EXPECT_FALSE(offered);
    };
    form.ui.FileName->setText(log);
    form.AnalyzeAndWait();
    EXPECT_EQ(form.dialogs.ModalWindows, std::vector<std::string>{"CountryErrorsForm"});
    EXPECT_FALSE(offered);
    ASSERT_TRUE(QTest::qWaitFor([&] { return offered; }, 5000));
    EXPECT_TRUE(listsShownWhenOffered);
}

}  // namespace
}  // namespace zelvora::test
