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
#include "reference/CountryListFile.h"

namespace zelvora::test {
namespace {

const QByteArray kPrefixes =
    "DL,Fed. Rep. of Germany,230,EU,14,28,51.00,-10.00,-1.0,DA DL =VER20240110;\n";
const QByteArray kOtherPrefixes = "D,Albania,7,EU,15,28,41.00,-20.00,-1.0,DL;\n";

QString DateText(const QDate& date) {
    return QStringLiteral("Prefix File Date: ") + QLocale().toString(date, QLocale::ShortFormat);
}

QString FirstLine(const QTextEdit* list) {
    return list->toPlainText().section(QLatin1Char('\n'), 0, 0);
}

class CallSignPlacement : public ::testing::Test {
  protected:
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
              "Fed. Rep. of Germany:\tDL1ABC, 20M, CW, 2024/03/01, 12:00 (by call sign)");
    EXPECT_FALSE(form.ui.CountryErrors1->isEnabled());

    // Off: the analysis is discarded, and the next one lists the contact as a country error.
    form.ui.CountriesFromCallSigns1->trigger();
    EXPECT_FALSE(form.ui.CountriesFromCallSigns1->isChecked());
    EXPECT_TRUE(form.ui.RichEditUnconfirmed->toPlainText().isEmpty());
    EXPECT_EQ(form.ui.PrefixDateLabel->text(), QStringLiteral("Prefix File: off"));
    form.AnalyzeAndWait();
    EXPECT_TRUE(form.ui.RichEditUnconfirmed->toPlainText().isEmpty());
    EXPECT_TRUE(form.ui.CountryErrors1->isEnabled());
    EXPECT_EQ(form.dialogs.ModalWindows, std::vector<std::string>{"CountryErrorsForm"});

    form->close();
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
    EXPECT_EQ(FirstLine(form.ui.RichEditUnconfirmed), QStringLiteral("Albania  (DL1ABC)"));
}

TEST_F(CallSignPlacement, WithoutAnyFileContactsWithoutCountryAreErrors) {
    StartedForm form(QuietOptions(folder.Path(), network));
    EXPECT_EQ(form.ui.PrefixDateLabel->text(), QStringLiteral("Prefix File: none"));
    Analyze(form);
    EXPECT_TRUE(form.ui.RichEditUnconfirmed->toPlainText().isEmpty());
    EXPECT_TRUE(form.ui.CountryErrors1->isEnabled());
}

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
