// "Zelvora.ini": its lines read at start-up and written at every close.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>

#include "WindowTestSupport.h"
#include "base/SettingsFile.h"
#include "support/FileSizeLimit.h"
#include "ui/RadioGroup.h"
#include "ui/SetAsideListForm.h"

namespace zelvora::test {
namespace {

// Builds a settings file with CR LF line ends, which the tests put in a scratch folder before they
// construct a StartedForm, since the file is read during start-up. Meaning goes by position:
// preferred folder, extended bands, sort choice, log file, height, width, placing by call sign,
// confirmations. The tests then check the window and its menus, and several close it and compare
// the bytes written back. Others cover files that are short, malformed, unreadable or impossible
// to write, and one checks the number conversion StrToInt() directly.
QByteArray Ini(std::initializer_list<const char*> lines) {
    QByteArray text;
    for (const char* line : lines) text += QByteArray(line) + "\r\n";
    return text;
}

TEST(Settings, ASizeLargerThanTheScreenIsCutToItAndTheWindowKeptOnIt) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // On a smaller screen the default size itself would be cut, and the expected sizes below would
    // mean little.
    ASSERT_GE(area.width(), MainWindow::DefaultWidth) << "the test screen holds the window";
    ASSERT_GE(area.height(), MainWindow::DefaultHeight);
    const struct {
        int height, width;
    } cases[] = {
        {area.height() + 400, area.width() + 900},
        {area.height() + 1, 1000},
        {700, area.width() * 3},
        {area.height() - 20, area.width() - 10},  // fits, but not where it was centred
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        QtScratchFolder folder;
        const QByteArray h = QByteArray::number(c.height);
        const QByteArray w = QByteArray::number(c.width);
        folder.Write(QStringLiteral("Zelvora.ini"),
                     Ini({"/home/ham/logs/", "FALSE", "0", "", h.constData(), w.constData()}));
        QuietNetwork network;
        StartedForm form(QuietOptions(folder.File(QStringLiteral("Docs")), network));
        (void)QTest::qWaitFor([&] { return form->frameGeometry().bottom() <= area.bottom(); },
                              2000);
        // The result of the wait above is dropped on purpose: if it times out, the checks below
        // fail and print the actual frame.
        QCoreApplication::processEvents();
        const QRect frame = form->frameGeometry();
        EXPECT_TRUE(area.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        // width() leaves out the window frame, so the frame's share is taken off the screen first.
        // On an area 1920 wide with a frame adding 4, a stored 2820 becomes 1916, while a stored
        // 1000 stays.
        EXPECT_EQ(form->width(), std::min(c.width, area.width() - (frame.width() - form->width())));
        EXPECT_EQ(form->height(),
                  std::min(c.height, area.height() - (frame.height() - form->height())));
    }
}

TEST(Settings, AllSixValuesAreReadBackAndWrittenAgainOnClose) {
    QtScratchFolder folder;
    // The stored log really exists, in a folder other than the preferred one, so the two values
    // cannot be mixed up.
    const QString log = folder.Write(QStringLiteral("old/log.adi"), "<EOH>\n");
    folder.Write(QStringLiteral("Zelvora.ini"),
                 Ini({"/home/ham/logs/", "TRUE", "0", log.toUtf8().constData(), "700", "1100"}));
    QuietNetwork network;
    StartedForm form(QuietOptions(folder.File(QStringLiteral("Docs")), network));
    // The window may reach its stored size only after some events have run, so the test waits for
    // it before reading sizes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->width() == 1100; }, 2000));

    EXPECT_EQ(form->PreferredDir, QStringLiteral("/home/ham/logs/"));
    EXPECT_TRUE(form->MoreBands());
    // 19 entries with the extended bands, 13 without. The menu item names the opposite step, hence
    // "Less" while they are on.
    EXPECT_EQ(form.ui.RadioBandBtn->Items().size(), 19);
    EXPECT_EQ(form.ui.MoreBands1->text(), QStringLiteral("Less &Bands"));
    EXPECT_EQ(form.ui.CountryErrorsForm->SortChoice(), 0);
    EXPECT_EQ(form.ui.IgnoredCountriesForm->SortChoice(), 0);
    EXPECT_EQ(form.ui.FileName->text(), log);
    EXPECT_TRUE(form.ui.AnalyzeBtn->isEnabled());
    EXPECT_EQ(form->height(), 700);
    EXPECT_EQ(form->width(), 1100);
    EXPECT_EQ(form.dialogs.Messages,
              (std::vector<ShownMessage>{{MessageKind::Information, FirstRunNoticeText}}));

    form->close();
    // The lines for placing contacts by call sign and for the confirmations counted follow
    // the six, at their defaults.
    EXPECT_EQ(folder.Read(QStringLiteral("Zelvora.ini")),
              Ini({"/home/ham/logs/", "TRUE", "0", log.toUtf8().constData(), "700", "1100", "TRUE",
                   "any"}));
}

TEST(Settings, OnlyUpperCaseTrueTurnsOnTheExtendedBands) {
    // The comparison is exact: "TRUE " fails because of its trailing space, which shows that the
    // line is not trimmed.
    for (const char* line : {"True", "true", "TRUE ", "", "FALSE"}) {
        SCOPED_TRACE(line);
        QtScratchFolder folder;
        folder.Write(QStringLiteral("Zelvora.ini"), Ini({"", line}));
        QuietNetwork network;
        StartedForm form(QuietOptions(folder.Path(), network));
        EXPECT_FALSE(form->MoreBands());
        EXPECT_EQ(form.ui.RadioBandBtn->Items().size(), 13);
        EXPECT_EQ(form.ui.RadioBandBtn->Items()[1], QStringLiteral("160M"));
        EXPECT_EQ(form.ui.MoreBands1->text(), QStringLiteral("More &Bands"));
    }
}

TEST(Settings, SortChoiceZeroIsByCallSignAnythingElseByCountry) {
    // Just the exact text "0" selects the call sign. An empty line and " 0" both give 1, so
    // neither trimming nor a number conversion may be slipped in here.
    const std::pair<const char*, int> cases[] = {{"0", 0}, {"1", 1}, {"7", 1}, {"", 1}, {" 0", 1}};
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        QtScratchFolder folder;
        folder.Write(QStringLiteral("Zelvora.ini"), Ini({"", "FALSE", line}));
        QuietNetwork network;
        StartedForm form(QuietOptions(folder.Path(), network));
        EXPECT_EQ(form.ui.CountryErrorsForm->SortChoice(), expected);
        EXPECT_EQ(form.ui.IgnoredCountriesForm->SortChoice(), expected);
    }
}

TEST(Settings, AShortFileReadsItsMissingLinesAsEmpty) {
    QtScratchFolder folder;
    // One line is present. The sort choice then reads as empty and gives 1, by country, and the
    // log name stays empty.
    folder.Write(QStringLiteral("Zelvora.ini"), "/data/\n");  // LF alone is fine too
    QuietNetwork network;
    StartedForm form(QuietOptions(folder.File(QStringLiteral("Docs")), network));
    EXPECT_EQ(form->PreferredDir, QStringLiteral("/data/"));
    EXPECT_TRUE(form.ui.FileName->text().isEmpty());
    EXPECT_FALSE(form.ui.AnalyzeBtn->isEnabled()) << "the box did not change, so no reset ran";
    EXPECT_EQ(form.ui.CountryErrorsForm->SortChoice(), 1);
    // Missing lines are a normal case and must not raise an error box.
    EXPECT_TRUE(form.dialogs.TextsOf(MessageKind::Error).empty());
}

TEST(Settings, ASettingsFileThatIsAPipeCountsAsUnreadable) {
    QtScratchFolder folder;
    // No one writes into the pipe: reading it, or writing it, would wait for ever.
    ASSERT_EQ(::mkfifo(folder.File(QStringLiteral("Zelvora.ini")).toLocal8Bit().constData(), 0600),
              0);
    QuietNetwork network;
    StartedForm form(QuietOptions(folder.File(QStringLiteral("Docs")), network));
    // With nothing readable, the defaults apply: the documents folder from the options and no
    // extended bands.
    EXPECT_EQ(form->PreferredDir, folder.File(QStringLiteral("Docs")));
    EXPECT_FALSE(form->MoreBands());
    // The error appears already at start-up, as a failed write: without readable settings the
    // program tries to create the file at once.
    EXPECT_EQ(form.dialogs.TextsOf(MessageKind::Error),
              std::vector<std::string>{SettingsWriteErrorText(EINVAL)});
    // Closing does not wait either, and every close tries again and reports again; the pipe
    // stays, since someone put it there.
    form.dialogs.Messages.clear();
    // The messages were cleared first, so the box expected next can come from this close alone.
    form->close();
    EXPECT_EQ(form.dialogs.TextsOf(MessageKind::Error),
              std::vector<std::string>{SettingsWriteErrorText(EINVAL)});
    struct stat info {};
    ASSERT_EQ(::stat(folder.File(QStringLiteral("Zelvora.ini")).toLocal8Bit().constData(), &info),
              0);
    // Saving by renaming a new file over this name would have left a regular file here.
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(Settings, ASizeBelowTheMinimumSpringsBack) {
    QtScratchFolder folder;
    folder.Write(QStringLiteral("Zelvora.ini"), Ini({"", "FALSE", "0", "", "300", "400"}));
    QuietNetwork network;
    StartedForm form(QuietOptions(folder.Path(), network));
    // Gives the layout time to enforce its minimum after the stored size is applied.
    QTest::qWait(50);
    // expandedTo() takes the larger value per direction, so a minimum below 400 or 300 would leave
    // that direction as stored. QSize takes the width first, the reverse of the file.
    EXPECT_EQ(form->size(), form->minimumSizeHint().expandedTo(QSize(400, 300)));
}

// A bad line is named with its file; its default is used and the rest of the start-up goes
// on: the other lines apply and the log named on the command line is analysed.
TEST(Settings, ABadSizeLineIsNamedItsDefaultUsedAndTheRestApplies) {
    struct Case {
        QByteArray height, width;
        std::vector<int> badLines;          // from 1
        int expectedHeight, expectedWidth;  // 0: the default
    };
    // The literal with the zero byte is in two pieces because "\00" would be read as one octal
    // escape and lose the digit after it. Its length 4 is passed because a plain C string would
    // end at the zero byte.
    const Case cases[] = {
        {"abc", "1200", {5}, 0, 1200},
        {"99999999999", "1200", {5}, 0, 1200},
        {"12px", "1200", {5}, 0, 1200},
        {QByteArray("70\0"
                    "0",
                    4),
         "1200",
         {5},
         0,
         1200},
        {"700", "12.5", {6}, 700, 0},
        {"-", "+", {5, 6}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height.toStdString() + " x " + c.width.toStdString());
        QtScratchFolder folder;
        folder.Write(QStringLiteral("CountryIDs.txt"), BuiltInList());
        const QString log =
            folder.Write(QStringLiteral("log.adi"),
                         QByteArray::fromStdString(AdifRecord({{"CALL", "ZA1A"}, {"DXCC", "7"}})));
        // Joined as byte arrays rather than through Ini(), whose C strings would cut the height at
        // its zero byte. The seventh line, after the bad ones, must still be applied.
        const QByteArray stored =
            "/pref/\r\nTRUE\r\n0\r\n\r\n" + c.height + "\r\n" + c.width + "\r\nFALSE\r\n";
        folder.Write(QStringLiteral("Zelvora.ini"), stored);
        QuietNetwork network;
        StartedForm form(QuietOptions(folder.Path(), network, {QStringLiteral("0"), log}));
        form.WaitForAnalysis();

        const std::string path = folder.File(QStringLiteral("Zelvora.ini")).toStdString();
        std::string expected;
        for (const int line : c.badLines) {
            const QByteArray& text = line == 5 ? c.height : c.width;
            std::string shown = text.toStdString();
            // The message shows a zero byte as a question mark, so the stored height appears as
            // "70?0".
            std::replace(shown.begin(), shown.end(), '\0', '?');
            // Two bad lines share one warning box, one row for each, as the case with "-" and "+"
            // expects.
            if (!expected.empty()) expected += '\n';
            expected += "Line " + std::to_string(line) + " of \"" + path + "\": \"" + shown +
                        "\" is not a valid integer value; the default is used.";
        }
        EXPECT_EQ(form.dialogs.TextsOf(MessageKind::Warning), std::vector<std::string>{expected});
        EXPECT_TRUE(form.dialogs.TextsOf(MessageKind::Error).empty());
        if (c.expectedHeight > 0) {
            EXPECT_EQ(form->height(), c.expectedHeight);
        }
        EXPECT_EQ(form->width(), c.expectedWidth > 0 ? c.expectedWidth : MainWindow::DefaultWidth);
        // The log on the command line wins over the stored "/pref/": its own folder becomes the
        // preferred one.
        EXPECT_EQ(form->PreferredDir, QFileInfo(log).absolutePath() + QLatin1Char('/'));
        EXPECT_TRUE(form->MoreBands());
        EXPECT_FALSE(form.ui.CountriesFromCallSigns1->isChecked());
        EXPECT_EQ(form.ui.FileName->text(), log);
        EXPECT_TRUE(form.session.Result) << "the log on the command line is analysed";
        EXPECT_EQ(folder.Read(QStringLiteral("Zelvora.ini")), stored) << "not rewritten at start";
        // The next close writes a correct file.
        form->close();
        const QList<QByteArray> lines = folder.Read(QStringLiteral("Zelvora.ini")).split('\n');
        // The file now has eight lines, and the line feed after the last gives split() a ninth,
        // empty element. Splitting at '\n' also leaves the '\r' on the lines compared below.
        ASSERT_EQ(lines.size(), 9);
        EXPECT_EQ(lines[4], QByteArray::number(form->height()) + "\r");
        EXPECT_EQ(lines[5], QByteArray::number(form->width()) + "\r");
    }
}

TEST(Settings, StrToIntTakesWholeNumbersOnly) {
    // Leading spaces and a sign are accepted, trailing characters are not: "  +40" gives 40 but
    // "12 " gives nothing. 2147483648 is one above INT_MAX and must be refused, not wrapped round
    // to a negative number.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"622", 622},
        {"-5", -5},
        {"  +40", 40},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"12 ", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"99999999999", std::nullopt},
        {"-", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StrToInt(text), value);
    }
    // The explicit length keeps the zero byte in the string. A conversion that stopped there would
    // wrongly return 12.
    EXPECT_EQ(StrToInt(std::string("12\0", 3)), std::nullopt);
}

// Settings that cannot be written whole leave the old file byte for byte, and the box says why.
TEST(Settings, SettingsThatCannotBeWrittenLeaveTheOldFile) {
    QtScratchFolder folder;
    const QByteArray stored = Ini({"/pref/", "TRUE", "0", "", "700", "1100", "FALSE"});
    folder.Write(QStringLiteral("Zelvora.ini"), stored);
    QuietNetwork network;
    StartedForm form(QuietOptions(folder.Path(), network));
    // Turns the extended bands off, so the settings to be saved differ from the stored ones and an
    // overwritten file would show.
    form.ui.MoreBands1->trigger();
    {
        // As a full disk: the write fails part-way.
        const FileSizeLimit limit(16);
        // The limit lasts to the end of this block, so it covers the save on closing and not the
        // checks after it.
        form->close();
    }
    EXPECT_EQ(form.dialogs.TextsOf(MessageKind::Error),
              std::vector<std::string>{
                  "Error writing to \"Zelvora.ini\"  This may be due to the application not "
                  "having write privileges in its current folder.  Ensure it's in it's own "
                  "folder and is not being run from the zip file.\n\nError # " +
                  std::to_string(EFBIG) + " writing Zelvora.ini: File too large."});
    EXPECT_EQ(folder.Read(QStringLiteral("Zelvora.ini")), stored);
    // Hidden files are listed too, so a temporary file left behind by the failed save would be
    // noticed.
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Zelvora.ini")});
}

TEST(Settings, ClosingByAnyMeansSavesTheCurrentValues) {
    QtScratchFolder folder;
    QuietNetwork network;
    StartedForm form(QuietOptions(folder.File(QStringLiteral("Docs")), network));
    const QString log = folder.Write(QStringLiteral("a.adi"), "<EOH>\n");
    form.dialogs.OpenFileAnswers = {log.toStdString()};
    // The button opens the file question, which takes the prepared answer. Choosing the log also
    // makes its folder the preferred one, as the first saved line shows.
    form.ui.FindURLdir->click();
    form.ui.MoreBands1->trigger();
    form.ui.CountryErrorsForm->SetSortChoice(1);
    // Leaves through the menu instead of close(), and the file must be written all the same.
    form.ui.Exit1->trigger();
    // There was no file at the start, so one trigger of the band item gives "TRUE". The temporary
    // byte arrays live until the whole expression ends, long enough for Ini() to copy their text.
    EXPECT_EQ(folder.Read(QStringLiteral("Zelvora.ini")),
              Ini({(folder.Path() + QStringLiteral("/")).toUtf8().constData(), "TRUE", "1",
                   log.toUtf8().constData(), QByteArray::number(form->height()).constData(),
                   QByteArray::number(form->width()).constData(), "TRUE", "any"}));
}

// The eighth line names the confirmations the lists count; anything else, or a file of seven
// lines, means LoTW or card. The choice made in the View menu is written back.
TEST(Settings, TheEighthLineIsTheConfirmationChoice) {
    // The words are matched with their case: "LOTW" is not recognised and falls back to any.
    const struct {
        const char* line;  // nullptr: a file of seven lines
        const char* checked;
    } cases[] = {{"lotw", "ConfirmedByLotw"}, {"card", "ConfirmedByCard"},
                 {"any", "ConfirmedByAny"},   {"LOTW", "ConfirmedByAny"},
                 {"", "ConfirmedByAny"},      {nullptr, "ConfirmedByAny"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "seven lines");
        QtScratchFolder folder;
        folder.Write(QStringLiteral("Zelvora.ini"),
                     c.line ? Ini({"", "FALSE", "0", "", "", "", "TRUE", c.line})
                            : Ini({"", "FALSE", "0", "", "", "", "TRUE"}));
        QuietNetwork network;
        StartedForm form(QuietOptions(folder.Path(), network));
        // All three actions are compared with the expected name, so the test also proves that no
        // second one is checked. The string_view compares the characters, not the pointers.
        for (const char* name : {"ConfirmedByAny", "ConfirmedByLotw", "ConfirmedByCard"})
            EXPECT_EQ(form->findChild<QAction*>(QLatin1String(name))->isChecked(),
                      std::string_view(name) == c.checked)
                << name;
    }
    // Starts again without a settings file, so the choice read back at the end can come only from
    // the menu.
    QtScratchFolder folder;
    QuietNetwork network;
    StartedForm form(QuietOptions(folder.Path(), network));
    form->findChild<QAction*>(QStringLiteral("ConfirmedByCard"))->trigger();
    EXPECT_EQ(form->ConfirmedChoice(), ConfirmedBy::Card);
    form->close();
    // Index 7 is the eighth line. value() returns an empty array if the file is shorter, so the
    // comparison fails cleanly instead of reading past the list.
    EXPECT_EQ(folder.Read(QStringLiteral("Zelvora.ini")).split('\n').value(7), "card\r");
}

}  // namespace
}  // namespace zelvora::test
