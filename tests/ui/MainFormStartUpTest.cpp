// Start-up of the main window: the deferred sequence, the first-run notice, the folder rule
// and the settings file it writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CountryListFile.h"
#include "TestSupport.h"

namespace zelvora::test {
namespace {

// Starts the main window under different folders, arguments and update answers and checks what the
// user is told and what is left on disk. A scratch folder is prepared first, since the presence of
// CountryIDs.txt there decides whether the first-run notice appears. The options are then built
// and the form runs its start-up sequence: update check, notice, report of a missing log, settings
// file. Messages are compared as whole ordered lists, so an extra box or a changed order fails
// too.
QByteArray BuiltInList() {
    const auto list = BuiltInCountryList();
    // The size is passed explicitly, so the copy does not depend on a terminating zero.
    return QByteArray(list.data(), static_cast<qsizetype>(list.size()));
}

// One start-up situation: the first three fields set it up, the others say what must come of it.
// missingLog comes last with a default so that cases without a missing file can leave it out.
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

TEST_P(StartUp, RunsTheDeferredSequenceOnce) {
    const StartCase& c = GetParam();
    ScratchFolder folder;
    if (c.countryFile) folder.Write(QStringLiteral("CountryIDs.txt"), BuiltInList());
    QuietNetwork network;
    // The false holds the sequence back until WaitForStartUp, which lets the next lines see the
    // window before it has run.
    StartedForm form(QuietOptions(folder.File(QStringLiteral("Docs")), network, c.arguments),
                     false);
    // Nothing of the sequence before the timer fires.
    EXPECT_TRUE(form.dialogs.Messages.empty());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zelvora - Version 1.5.2.0"));
    form.WaitForStartUp();

    EXPECT_EQ(network.UpdateChecks, c.updateChecks);
    // Built in the order the boxes must appear: the notice comes before the missing log.
    std::vector<ShownMessage> shown;
    if (c.noticeShown) shown.push_back({MessageKind::Information, FirstRunNoticeText});
    if (c.missingLog)
        shown.push_back({MessageKind::Error, "File \"" + folder.Path().toStdString() + "/" +
                                                 c.missingLog + "\" Not Found."});
    EXPECT_EQ(form.dialogs.Messages, shown);
    EXPECT_TRUE(form->FileName->text().isEmpty());
    EXPECT_FALSE(form->AnalyzeBtn->isEnabled());
    EXPECT_EQ(form->AppDir, folder.Path());
    EXPECT_EQ(form->PreferredDir, folder.File(QStringLiteral("Docs")));
    EXPECT_EQ(form->CountryDateLabel->text().startsWith(QStringLiteral("Country List Date: ")),
              c.countryFile);
    EXPECT_TRUE(network.Downloads.empty()) << "the country list is not loaded at start-up";

    // The settings file is written at once from the values of the start-up.
    const QByteArray expected = folder.File(QStringLiteral("Docs")).toUtf8() +
                                "\r\nFALSE\r\n0\r\n\r\n" + QByteArray::number(form->height()) +
                                "\r\n" + QByteArray::number(form->width()) + "\r\nTRUE\r\n";
    EXPECT_EQ(folder.Read(QStringLiteral("Zelvora.ini")), expected);
    EXPECT_EQ(form->width(), TForm1::minW);
    EXPECT_GE(form->height(), TForm1::minH);
}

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
    ScratchFolder folder;
    QuietNetwork network;
    MainFormOptions options = QuietOptions(folder.Path(), network, {});
    options.CheckForUpdate = [](const std::string& version,
                                std::function<void(UpdateOffer)> answered) {
        EXPECT_EQ(version, "1.5.2.0");
        // Answers at once, inside the check, with an offer that sets suppress. The folder has no
        // CountryIDs.txt, so without this the first-run notice would be shown.
        answered([](bool& suppress) { suppress = true; });
    };
    StartedForm form(std::move(options));
    EXPECT_TRUE(form.dialogs.Messages.empty());
}

TEST(StartUpUpdate, AnErrorInsideTheCheckEndsOnlyTheCheck) {
    ScratchFolder folder;
    QuietNetwork network;
    MainFormOptions options = QuietOptions(folder.Path(), network, {});
    options.CheckForUpdate = [](const std::string&, std::function<void(UpdateOffer)> answered) {
        // The exception leaves the offer before suppress is set. It must become an error box,
        // after which the notice and the settings file still follow.
        answered([](bool&) { throw std::runtime_error("Cannot create file \"Zelvora.zip\"."); });
    };
    StartedForm form(std::move(options));
    const std::vector<ShownMessage> expected{
        {MessageKind::Error, "Cannot create file \"Zelvora.zip\"."},
        {MessageKind::Information, FirstRunNoticeText}};
    EXPECT_EQ(form.dialogs.Messages, expected);
    EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("Zelvora.ini"))));
}

// A start folder whose path ends in "Desktop" keeps its settings in the sibling "Documents"
// folder; the character before "Desktop" is dropped whatever it is.
TEST(StartUpFolders, DesktopFolderUsesTheSiblingDocumentsFolder) {
    for (const char* startName : {"Desktop", "MyDesktop"}) {
        SCOPED_TRACE(startName);
        ScratchFolder root;
        const QString start = root.File(QString::fromLatin1(startName));
        // Eight characters go: the seven of "Desktop" and the one before. "root/Desktop" gives
        // "root/Documents", while "root/MyDesktop" loses "yDesktop" and gives "root/M/Documents".
        const QString documents =
            QString(start).left(start.size() - 8) + QStringLiteral("/Documents");
        QDir().mkpath(start);
        QDir().mkpath(documents);
        // The country file of the start folder decides the notice, before the folder changes.
        root.Write(QString::fromLatin1(startName) + QStringLiteral("/CountryIDs.txt"),
                   BuiltInList());
        // The form takes its start folder from the current directory, so this has to come before
        // the form is made.
        ASSERT_TRUE(QDir::setCurrent(start));
        QuietNetwork network;
        StartedForm form(QuietOptions(root.File(QStringLiteral("Docs")), network));
        EXPECT_EQ(form->AppDir, documents);
        EXPECT_EQ(QDir::currentPath(), documents);
        EXPECT_TRUE(form.dialogs.Messages.empty());
        EXPECT_TRUE(QFile::exists(documents + QStringLiteral("/Zelvora.ini")));
        EXPECT_FALSE(QFile::exists(start + QStringLiteral("/Zelvora.ini")));
    }
}

TEST(StartUpFolders, DesktopOnlyAsTheLastSevenCharacters) {
    ScratchFolder root;
    const QString start = root.File(QStringLiteral("desktop"));  // the test is case-sensitive
    QDir().mkpath(start);
    ASSERT_TRUE(QDir::setCurrent(start));
    QuietNetwork network;
    StartedForm form(QuietOptions(root.Path(), network));
    // Lower-case "desktop" does not match, so the folder stays as it is and the settings are
    // written there.
    EXPECT_EQ(form->AppDir, start);
    EXPECT_TRUE(QFile::exists(start + QStringLiteral("/Zelvora.ini")));
}

TEST(StartUpFolders, MissingDocumentsFolderReportsTheBareSettingsName) {
    ScratchFolder root;
    const QString start = root.File(QStringLiteral("Desktop"));
    QDir().mkpath(start);  // no sibling Documents folder
    ASSERT_TRUE(QDir::setCurrent(start));
    QuietNetwork network;
    StartedForm form(QuietOptions(root.Path(), network));
    const std::vector<ShownMessage> expected{
        {MessageKind::Information, FirstRunNoticeText},
        {MessageKind::Error,
         "Error writing to \"Zelvora.ini\"  This may be due to the application not having write "
         "privileges in its current folder.  Ensure it's in it's own folder and is not being run "
         "from the zip file."}};
    // The settings write fails although the start folder exists and remains current, so there is
    // no fallback to it. The message names the file without a folder.
    EXPECT_EQ(form.dialogs.Messages, expected);
    EXPECT_EQ(QDir::currentPath(), start) << "a failed change of folder is ignored";

    // Every close tries again and reports again.
    form.dialogs.Messages.clear();
    form->close();
    // The list was cleared before close(), so the single message is the one from closing.
    ASSERT_EQ(form.dialogs.Messages.size(), 1u);
    EXPECT_EQ(form.dialogs.Messages[0], expected[1]);
}

}  // namespace
}  // namespace zelvora::test
