// Start-up of the main window: the deferred sequence, the first-run notice, the folder rule
// and the settings file it writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "WindowTestSupport.h"
#include "reference/CountryListFile.h"

namespace zelvora::test {
namespace {

// What a start finds and what it must do: countryFile and arguments are the input, the other
// fields the expected outcome. In the cases below the notice appears exactly when the country file
// is missing, and updateChecks is 0 only if the first argument is exactly "0".
struct StartCase {
    const char* name;
    bool countryFile;
    QStringList arguments;
    bool noticeShown;
    int updateChecks;
    // An argument that names no file is reported once the sequence has run.
    const char* missingLog = nullptr;
};

class StartUp : public ::testing::TestWithParam<StartCase> {};

// Builds the window without waiting, checks that nothing has happened yet, then lets the sequence
// run and compares its messages, window state and settings file.
TEST_P(StartUp, RunsTheDeferredSequenceOnce) {
    const StartCase& c = GetParam();
    QtScratchFolder folder;
    if (c.countryFile) folder.Write(QStringLiteral("CountryIDs.txt"), BuiltInList());
    QuietNetwork network;
    // The preferred folder is a subfolder, different from the folder the program starts in, so a
    // mix-up of PreferredDir and AppDir shows. The false keeps StartedForm from waiting for the
    // start-up.
    StartedForm form(QuietOptions(folder.File(QStringLiteral("Docs")), network, c.arguments),
                     false);
    // Nothing of the sequence before the timer fires.
    EXPECT_TRUE(form.dialogs.Messages.empty());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zelvora - Version 1.5.2.0"));
    form.WaitForStartUp();

    EXPECT_EQ(network.UpdateChecks, c.updateChecks);
    // The whole list is compared, so the order counts, with the notice before the missing log, and
    // an additional message fails the test as well.
    std::vector<ShownMessage> shown;
    if (c.noticeShown) shown.push_back({MessageKind::Information, FirstRunNoticeText});
    if (c.missingLog)
        shown.push_back({MessageKind::Error, "File \"" + folder.Path().toStdString() + "/" +
                                                 c.missingLog + "\" Not Found."});
    EXPECT_EQ(form.dialogs.Messages, shown);
    // A log that was not found leaves the file name empty, and with it the Analyze button
    // disabled.
    EXPECT_TRUE(form.ui.FileName->text().isEmpty());
    EXPECT_FALSE(form.ui.AnalyzeBtn->isEnabled());
    EXPECT_EQ(form->AppDir, folder.Path());
    EXPECT_EQ(form->PreferredDir, folder.File(QStringLiteral("Docs")));
    // Without a country file the label keeps its bare caption. The two sides are compared as
    // booleans, so a date must appear exactly when the file exists.
    EXPECT_EQ(form.ui.CountryDateLabel->text() != QStringLiteral("Country List Date: "),
              c.countryFile);
    EXPECT_TRUE(network.Downloads.empty()) << "the country list is not loaded at start-up";

    // The settings file is written at once from the values of the start-up.
    const QByteArray expected = folder.File(QStringLiteral("Docs")).toUtf8() +
                                "\r\nFALSE\r\n0\r\n\r\n" + QByteArray::number(form->height()) +
                                "\r\n" + QByteArray::number(form->width()) + "\r\nTRUE\r\nany\r\n";
    // Compared byte for byte: eight lines, each ended by CR LF, with the fourth empty and the
    // height before the width. A change to the format of the settings must be made here too.
    EXPECT_EQ(folder.Read(QStringLiteral("Zelvora.ini")), expected);
    EXPECT_EQ(form->size(), QSize(MainWindow::DefaultWidth, MainWindow::DefaultHeight));
}

// Only an exact "0" in first place turns the update check off, and it is not taken for a log. With
// "1", "0" the check runs and "1" is the missing log; with "0", "gone.adi" the check is off and
// the second argument is the log. The names become part of the test names, so they must be unique
// and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartUp,
    ::testing::Values(StartCase{"FirstRun", false, {}, true, 1},
                      StartCase{"CountryFilePresent", true, {}, false, 1},
                      StartCase{"CheckOff", false, {QStringLiteral("0")}, true, 0},
                      StartCase{"ZeroOnlyAsFirstArgument",
                                true,
                                {QStringLiteral("1"), QStringLiteral("0")},
                                false,
                                1,
                                "1"},
                      StartCase{"NotExactlyZero", true, {QStringLiteral("00")}, false, 1, "00"},
                      StartCase{"ZeroThenMissingLog",
                                false,
                                {QStringLiteral("0"), QStringLiteral("gone.adi")},
                                true,
                                0,
                                "gone.adi"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartUpUpdate, AnUpdateFetchedAtStartSuppressesTheNotice) {
    QtScratchFolder folder;
    QuietNetwork network;
    MainWindowOptions options = QuietOptions(folder.Path(), network, {});
    // Answers at once, within the call, with an offer that sets suppress. The folder has no
    // country file, so without that flag the first-run notice would appear.
    options.CheckForUpdate = [](const std::string& version,
                                std::function<void(UpdateOffer)> answered) {
        EXPECT_EQ(version, "1.5.2.0");
        answered([](bool& suppress) { suppress = true; });
    };
    // Without the second argument the start-up has already run when the constructor returns, so
    // the messages can be checked at once.
    StartedForm form(std::move(options));
    EXPECT_TRUE(form.dialogs.Messages.empty());
}

TEST(StartUpUpdate, AnErrorInsideTheCheckEndsOnlyTheCheck) {
    QtScratchFolder folder;
    QuietNetwork network;
    MainWindowOptions options = QuietOptions(folder.Path(), network, {});
    options.CheckForUpdate = [](const std::string&, std::function<void(UpdateOffer)> answered) {
        // The offer throws when it is run, before it could set suppress. The error must be shown
        // and the rest of the sequence must go on, which the notice and the settings file prove.
        answered([](bool&) { throw std::runtime_error("Cannot create file \"Zelvora.zip\"."); });
    };
    StartedForm form(std::move(options));
    const std::vector<ShownMessage> expected{
        {MessageKind::Error, "Cannot create file \"Zelvora.zip\"."},
        {MessageKind::Information, FirstRunNoticeText}};
    // The order matters: the error of the check comes first, because the notice waits for the
    // outcome of the check.
    EXPECT_EQ(form.dialogs.Messages, expected);
    EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("Zelvora.ini"))));
}

enum class Beside { Nothing, Folder, File };  // what is named "Documents" beside the start

// One start folder with its surroundings; usesDocuments tells whether the rule must choose the
// Documents folder instead of the start folder.
struct DesktopCase {
    const char* name;
    const char* start;  // below the scratch root, spelt as given
    Beside documents;
    bool usesDocuments;
};

// The start folder of a case and what is named Documents beside it, in a scratch root.
struct DesktopLayout {
    explicit DesktopLayout(const DesktopCase& c)
        : start(root.File(QString::fromLatin1(c.start))),
          documents(root.File(QStringLiteral("Documents"))) {
        // Makes missing parents too, as "Desktop/x" needs.
        QDir().mkpath(start);
        if (c.documents == Beside::Folder) QDir().mkpath(documents);
        if (c.documents == Beside::File) root.Write(QStringLiteral("Documents"), "a file");
    }
    // Must stay the first member: start and documents are initialised from it, and members are
    // initialised in the order of their declaration.
    QtScratchFolder root;
    const QString start;
    const QString documents;
};

// Only a start folder named exactly "Desktop" with a sibling Documents folder hands over.
TEST(StartUpFolders, DesktopRuleFolder) {
    // The cases that must not hand over each break one condition: no Documents, a file of that
    // name, a longer name, another letter case, or a start folder that only lies below a Desktop.
    const DesktopCase cases[] = {
        {"DesktopWithDocuments", "Desktop", Beside::Folder, true},
        {"TrailingSlash", "Desktop/", Beside::Folder, true},
        {"DesktopWithoutDocuments", "Desktop", Beside::Nothing, false},
        {"DocumentsIsAFile", "Desktop", Beside::File, false},
        {"NameEndingInDesktop", "MyDesktop", Beside::Folder, false},
        {"LowerCase", "desktop", Beside::Folder, false},
        {"BelowADesktop", "Desktop/x", Beside::Folder, false},
    };
    for (const DesktopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scratch root for each case, so a Documents made for one case cannot affect the
        // next.
        const DesktopLayout layout(c);
        // If the rule does not apply, the start folder comes back unchanged.
        EXPECT_EQ(DesktopRuleFolder(layout.start),
                  c.usesDocuments ? layout.documents : layout.start);
    }
}

// The whole start-up: the settings go to the folder the rule chose, which becomes current,
// at start and at exit without a word; the country file of the start folder still decides
// the notice, before the folder changes.
TEST(StartUpFolders, SettingsLiveInTheFolderTheDesktopRuleChose) {
    const DesktopCase cases[] = {
        {"DesktopWithDocuments", "Desktop", Beside::Folder, true},
        {"DesktopWithoutDocuments", "Desktop", Beside::Nothing, false},
        {"NameEndingInDesktop", "MyDesktop", Beside::Folder, false},
    };
    for (const DesktopCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DesktopLayout layout(c);
        const QString& start = layout.start;
        // The country file lies in the start folder even where Documents is chosen. If the notice
        // were decided only after the change of folder, the file would not be found and the notice
        // would appear among the messages.
        layout.root.Write(QString::fromLatin1(c.start) + QStringLiteral("/CountryIDs.txt"),
                          BuiltInList());
        // The start-up takes the current folder as its start folder, so this must come before the
        // form is built.
        ASSERT_TRUE(QDir::setCurrent(start));
        QuietNetwork network;
        StartedForm form(QuietOptions(layout.root.File(QStringLiteral("Docs")), network));
        const QString chosen = c.usesDocuments ? layout.documents : start;
        EXPECT_EQ(form->AppDir, chosen);
        EXPECT_EQ(QDir::currentPath(), chosen);
        EXPECT_TRUE(QFile::exists(chosen + QStringLiteral("/Zelvora.ini")));
        // The start folder has a settings file only if it was chosen itself; otherwise a second
        // copy would have been left there.
        EXPECT_EQ(QFile::exists(start + QStringLiteral("/Zelvora.ini")), !c.usesDocuments);
        form->close();
        // Checked after close, so it covers the messages of the start and those of the exit
        // together.
        EXPECT_TRUE(form.dialogs.Messages.empty());
    }
}

}  // namespace
}  // namespace zelvora::test
