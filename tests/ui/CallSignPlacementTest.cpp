// Contacts without country placed by call sign in the window: which prefix file is read, its
// date beside the country list's, the File menu switch and its settings line.
#include <gtest/gtest.h>

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTextEdit>

#include "WindowTestSupport.h"
#include "engine/AnalysisTexts.h"
#include "reference/CountryListFile.h"
#include "ui/SetAsideListForm.h"

namespace zelvora::test {
namespace {

// One entity with the prefixes DA and DL. The =VER20240110 entry among them dates the file, which
// the window shows as 2024-01-10.
const QByteArray kPrefixes =
    "DL,Fed. Rep. of Germany,230,EU,14,28,51.00,-10.00,-1.0,DA DL =VER20240110;\n";
// Gives DL to Albania instead, so the country a DL call lands in tells which of the two files was
// read. It has no =VER entry.
const QByteArray kOtherPrefixes = "D,Albania,7,EU,15,28,41.00,-20.00,-1.0,DL;\n";

QString DateText(const QDate& date) {
    return QStringLiteral("Prefix File Date: ") + date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Section 0 to 0 is the text before the first line feed: the whole text if there is none, and an
// empty string for an empty list.
QString FirstLine(const QTextEdit* list) {
    return list->toPlainText().section(QLatin1Char('\n'), 0, 0);
}

class CallSignPlacement : public ::testing::Test {
  protected:
    // The log's one contact has neither DXCC nor country, so only its call sign can place it, and
    // no QSL_RCVD, so once placed it belongs in the unconfirmed list. No prefix file is written
    // here: each test chooses its own before it builds the window.
    CallSignPlacement() {
        folder.Write(QStringLiteral("CountryIDs.txt"), test::BuiltInList());
        folder.Write(QStringLiteral("log.adi"),
                     QByteArray::fromStdString("<EOH>\n" + AdifRecord({{"CALL", "DL1ABC"},
                                                                       {"BAND", "20m"},
                                                                       {"MODE", "CW"},
                                                                       {"QSO_DATE", "20240301"},
                                                                       {"TIME_ON", "1200"}})));
    }

    void Analyze(StartedForm& form) {
        form.ui.FileName->setText(folder.File(QStringLiteral("log.adi")));
        form.AnalyzeAndWait();
    }

    QtScratchFolder folder;
    QuietNetwork network;
};

// Both prefix files exist and disagree about DL, so Germany in the list, with the date and tool
// tip, shows that the application folder's file goes before the system one.
TEST_F(CallSignPlacement, FileInAppDirPlacesContactsAndTheMenuSwitchesItOff) {
    folder.Write(QStringLiteral("cty.csv"), kPrefixes);
    MainWindowOptions options = QuietOptions(folder.Path(), network);
    options.SystemPrefixFile =
        folder.Write(QStringLiteral("system/cty.csv"), kOtherPrefixes).toStdString();
    StartedForm form(options);

    EXPECT_EQ(form.ui.PrefixDateLabel->text(), DateText(QDate(2024, 1, 10)));
    EXPECT_EQ(form.ui.PrefixDateLabel->toolTip(), folder.File(QStringLiteral("cty.csv")));
    EXPECT_TRUE(form.ui.CountriesFromCallSigns1->isChecked());
    Analyze(form);
    EXPECT_EQ(FirstLine(form.ui.RichEditUnconfirmed),
              QStringLiteral("Fed. Rep. of Germany  (DL1ABC)"));
    ASSERT_EQ(form.ui.RichEditUnconfirmed->Details().size(), 1u);
    EXPECT_EQ(form.ui.RichEditUnconfirmed->Details()[0],
              "Fed. Rep. of Germany:\tDL1ABC, 20M, CW, 2024-03-01, 12:00 (by call sign)");
    // The placed contact was the only candidate for a country error, so the menu item has nothing
    // to show.
    EXPECT_FALSE(form.ui.CountryErrors1->isEnabled());

    // Off: the log is analysed again, and lists the contact as a country error.
    form.ui.CountriesFromCallSigns1->trigger();
    EXPECT_FALSE(form.ui.CountriesFromCallSigns1->isChecked());
    EXPECT_EQ(form.ui.PrefixDateLabel->text(), QStringLiteral("Prefix File: off"));
    // No click on Analyze: the menu switch started this run itself, and the result has to be
    // waited for before it is read.
    form.WaitForAnalysis();
    ASSERT_TRUE(form.session.Result);
    EXPECT_TRUE(form.ui.RichEditUnconfirmed->toPlainText().isEmpty());
    EXPECT_TRUE(form.ui.CountryErrors1->isEnabled());
    // Exactly one entry: the second run brought the errors window up, and the first, which placed
    // the contact, brought up none.
    EXPECT_EQ(form.dialogs.ModalWindows, std::vector<std::string>{"CountryErrorsForm"});
    // The window says what the lookup would do, and each entry why it found no entity.
    const auto* note = form.ui.CountryErrorsForm->findChild<QLabel*>(QStringLiteral("NoteLabel"));
    // Compared twice: with the shared function, so that the window uses its text, and below with
    // the literal, so that a change of wording is noticed.
    EXPECT_EQ(note->text().toStdString(), PlaceableByCallText(1));
    EXPECT_EQ(note->text().toStdString(),
              "1 of these contacts would be placed by its call sign: switch on View / Countries "
              "From Call Signs.");
    ASSERT_EQ(form.session.Result->SetAside.CountryErrors.Count(), 1);
    // Tabs part the fields: call, country, date, time, band, mode and last the reason.
    EXPECT_EQ(
        form.session.Result->SetAside.CountryErrors.ByCall.Entries()[0],
        "DL1ABC\t[No country entered]\t2024-03-01\t12:00\t20M\tCW\t" + std::string(LookupOffText));

    // The settings are written on closing, so the file is read only after this.
    form->close();
    // Index 6 is the seventh line. Splitting at the line feed leaves the carriage return on it,
    // hence "FALSE\r"; value() gives an empty array if the line is missing, which fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(folder.Read(QStringLiteral("Zelvora.ini")).split('\n').value(6),
              QByteArray("FALSE\r"));
}

TEST_F(CallSignPlacement, SystemFileServesWhenAppDirHasNone) {
    const QString system = folder.Write(QStringLiteral("system/cty.csv"), kOtherPrefixes);
    MainWindowOptions options = QuietOptions(folder.Path(), network);
    options.SystemPrefixFile = system.toStdString();
    StartedForm form(options);
    // No version entry: the file's modification date.
    EXPECT_EQ(form.ui.PrefixDateLabel->text(), DateText(QDate::currentDate()));
    EXPECT_EQ(form.ui.PrefixDateLabel->toolTip(), system);
    Analyze(form);
    // The same DL1ABC is Albania here, which only the system file says.
    EXPECT_EQ(FirstLine(form.ui.RichEditUnconfirmed), QStringLiteral("Albania  (DL1ABC)"));
}

// With the lookup on but no file to look in, the contact ends up where it does with the lookup
// switched off. The label tells the two apart: "none" here, "off" there.
TEST_F(CallSignPlacement, WithoutAnyFileContactsWithoutCountryAreErrors) {
    StartedForm form(QuietOptions(folder.Path(), network));
    EXPECT_EQ(form.ui.PrefixDateLabel->text(), QStringLiteral("Prefix File: none"));
    Analyze(form);
    EXPECT_TRUE(form.ui.RichEditUnconfirmed->toPlainText().isEmpty());
    EXPECT_TRUE(form.ui.CountryErrors1->isEnabled());
}

// Only the exact word FALSE switches the lookup off. A missing line and a lower-case "false" both
// leave it on, and closing writes the state back as TRUE or FALSE, so "false" comes back as TRUE.
TEST_F(CallSignPlacement, SeventhSettingsLineTurnsItOffOnlyWhenFalse) {
    const std::pair<QByteArray, bool> cases[] = {
        {"", true},  // a file of six lines
        {"TRUE\r\n", true},
        {"FALSE\r\n", false},
        {"false\r\n", true},
    };
    folder.Write(QStringLiteral("cty.csv"), kPrefixes);
    for (const auto& [line, on] : cases) {
        SCOPED_TRACE(line.constData());
        // Six line ends come before the tested one: an empty line, FALSE, 0 and three empty lines.
        // That puts it at index 6, the one read back below.
        folder.Write(QStringLiteral("Zelvora.ini"), "\r\nFALSE\r\n0\r\n\r\n\r\n\r\n" + line);
        StartedForm form(QuietOptions(folder.Path(), network));
        EXPECT_EQ(form.ui.CountriesFromCallSigns1->isChecked(), on);
        EXPECT_EQ(form.ui.PrefixDateLabel->text(),
                  on ? DateText(QDate(2024, 1, 10)) : QStringLiteral("Prefix File: off"));
        form->close();
        EXPECT_EQ(folder.Read(QStringLiteral("Zelvora.ini")).split('\n').value(6),
                  on ? QByteArray("TRUE\r") : QByteArray("FALSE\r"));
    }
}

}  // namespace
}  // namespace zelvora::test
