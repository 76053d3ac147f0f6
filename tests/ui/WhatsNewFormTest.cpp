// What's New: the record each analysis keeps of its log, and the window that opens when the
// next analysis of the same log finds something new.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include "WindowTestSupport.h"
#include "engine/ResultSnapshot.h"
#include "ui/EntryListView.h"
#include "ui/FileNames.h"
#include "ui/WhatsNewForm.h"

namespace zelvora::test {
namespace {

// Band and mode are the same for each contact, so two contacts can differ in slots only through
// their entity. Without a fourth argument the contact is unconfirmed.
std::string Qso(const std::string& call, const std::string& dxcc, const std::string& date,
                const std::string& lotw = "N") {
    return AdifRecord({{"CALL", call},
                       {"BAND", "20m"},
                       {"MODE", "CW"},
                       {"DXCC", dxcc},
                       {"QSO_DATE", date},
                       {"TIME_ON", "1200"},
                       {"LOTW_QSL_RCVD", lotw}});
}

// One Albanian contact, not yet confirmed; the empty header ends at once with <EOH>.
const std::string kLastWeek = "<EOH>\n" + Qso("ZA1A", "7", "20240101");
// A confirmation came in, a new entity was confirmed, and one contact names no known country.
const std::string kToday = "<EOH>\n" + Qso("ZA1A", "7", "20240101", "Y") +
                           Qso("A51A", "306", "20240301", "Y") +
                           AdifRecord({{"CALL", "XX9XX"}, {"COUNTRY", "Nowhere"}});

class WhatsNew : public AnalysisWindowTest {
  protected:
    QAction* Action() { return Child<QAction>(F(), "WhatsNew1"); }
    // Looked up by name at each call; Child throws while no such window exists, so a test can use
    // this only after the window has been made.
    QDialog* Window() { return Child<QDialog>(F(), "WhatsNewForm"); }
    EntryListView* List() { return Child<EntryListView>(*Window(), "WhatsNewList"); }
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (int i = 0; i < List()->LineCount(); ++i) out.push_back(List()->Line(i).toStdString());
        return out;
    }
    // Gives bare file names without the folder, and skips directories even if their name matches.
    QStringList Records() const {
        return QDir(folder.Path()).entryList({QStringLiteral("LastAnalysis-*.txt")}, QDir::Files);
    }
    // Works only after Analyze, which fills the file name box. The name is derived from the log's
    // absolute path, so rewriting log.adi leads back to the same record.
    QString RecordFile() {
        const std::string log = BytesFromName(QFileInfo(Ui().FileName->text()).absoluteFilePath());
        return folder.File(QString::fromStdString(SnapshotFileName(log)));
    }
};

TEST_F(WhatsNew, SecondAnalysisOfALogShowsWhatChangedAfterTheOtherWindows) {
    Analyze(kLastWeek);
    // A log's first analysis only keeps its record.
    EXPECT_EQ(Dialogs().ModalWindows, std::vector<std::string>{});
    EXPECT_FALSE(Action()->isEnabled());
    ASSERT_EQ(Records(), QStringList{QFileInfo(RecordFile()).fileName()});

    std::vector<std::string> shown;
    QString caption;
    // The hook runs for each modal window, and Country Errors comes first, so other windows are
    // passed over. The text is captured while the window is up.
    Dialogs().OnModal = [&](QDialog& window) {
        if (window.objectName() != QStringLiteral("WhatsNewForm")) return;
        shown = Shown();
        caption = Child<QLabel>(window, "WhatsNewLabel")->text();
    };
    // Same path as before, so this run is compared with the record that kLastWeek left.
    Analyze(kToday);
    EXPECT_EQ(Dialogs().ModalWindows,
              (std::vector<std::string>{"CountryErrorsForm", "WhatsNewForm"}));
    EXPECT_EQ(caption, QStringLiteral("What's New in log.adi since the last analysis:"));
    // Albania was already in last week's log but counts as new because only now is it confirmed.
    // Each of the two entities fills three slots, Mixed with CW, 20M with Any Mode and 20M with
    // CW, which makes the 6 in the heading.
    const std::vector<std::string> expected = {
        "New DXCC entity: Albania  (ZA1A, 2024-01-01)",
        "New DXCC entity: Bhutan  (A51A, 2024-03-01)",
        "",
        "Newly confirmed band and mode slots (6)",
        "DXCC\tAlbania\tMixed\tCW\tZA1A\t2024-01-01",
        "DXCC\tAlbania\t20M\tAny Mode\tZA1A\t2024-01-01",
        "DXCC\tAlbania\t20M\tCW\tZA1A\t2024-01-01",
        "DXCC\tBhutan\tMixed\tCW\tA51A\t2024-03-01",
        "DXCC\tBhutan\t20M\tAny Mode\tA51A\t2024-03-01",
        "DXCC\tBhutan\t20M\tCW\tA51A\t2024-03-01",
    };
    EXPECT_EQ(shown, expected);

    // View / What's New opens it again; it copies and prints.
    ASSERT_TRUE(Action()->isEnabled());
    Action()->trigger();
    EXPECT_EQ(Dialogs().ModalWindows.back(), "WhatsNewForm");
    Child<QPushButton>(*Window(), "CopyListBtn")->click();
    // The clipboard holds the caption and then each line, the blank one included, with a line feed
    // after every one.
    std::string copied = "What's New in log.adi since the last analysis:\n";
    for (const std::string& line : expected) copied += line + "\n";
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), copied);
    // Must be set before the click, since AskPrint refuses the print while it is empty.
    Dialogs().PrintToPdf = folder.File(QStringLiteral("whatsnew.pdf"));
    Child<QPushButton>(*Window(), "PrintBtn")->click();
    const auto* window = qobject_cast<WhatsNewWindow*>(Window());
    ASSERT_NE(window, nullptr);
    // Printing goes on after the click returns, so the PDF may be read only once it has ended.
    ASSERT_TRUE(QTest::qWaitFor([window] { return !window->Printing().Running(); }, 30000));
    EXPECT_TRUE(window->Printing().LastEnd().Complete);
    const QString page =
        RunTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), *Dialogs().PrintToPdf, QStringLiteral("-")});
    EXPECT_TRUE(page.contains(QStringLiteral("What's New in log.adi as of ")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(
        QRegularExpression(QStringLiteral("New DXCC entity: Bhutan +\\(A51A, 2024-03-01\\)"))))
        << page.toStdString();
    EXPECT_TRUE(page.contains(
        QRegularExpression(QStringLiteral("DXCC +Bhutan +20M +Any Mode +A51A +2024-03-01"))))
        << page.toStdString();

    // The same log once more: nothing new, nothing shown, nothing to reopen.
    const std::size_t windows = Dialogs().ModalWindows.size();
    Dialogs().OnModal = nullptr;
    Analyze(kToday);
    EXPECT_EQ(Dialogs().ModalWindows.size(), windows + 1);  // Country Errors alone
    EXPECT_FALSE(Action()->isEnabled());
    EXPECT_EQ(Records().size(), 1);
}

// A record that cannot be read is no record; one that cannot be written is said, and neither
// stops the analysis.
TEST_F(WhatsNew, ADamagedOrUnwritableRecordNeverStopsAnAnalysis) {
    Analyze(kLastWeek);
    const QString record = RecordFile();
    // The first text looks like a record heading with another number; the second starts with bytes
    // that cannot occur in UTF-8.
    for (const QByteArray& text :
         {QByteArray("Zelvora analysis record 99\r\n"), QByteArray("\xFF\xFE garbage")}) {
        SCOPED_TRACE(text.toStdString());
        folder.Write(QFileInfo(record).fileName(), text);
        Analyze(kLastWeek);
        // Dialogs are recorded from the start of the test, so these two checks cover the earlier
        // rounds as well.
        EXPECT_EQ(Dialogs().ModalWindows, std::vector<std::string>{});
        EXPECT_TRUE(Dialogs().Messages.empty());
        EXPECT_FALSE(Ui().RichEditConfirmed->toPlainText().isEmpty() &&
                     Ui().RichEditNeeded->toPlainText().isEmpty());
        // The analysis has replaced the damaged text with a record that reads back.
        EXPECT_TRUE(ReadSnapshot(BytesFromName(record),
                                 BytesFromName(QFileInfo(Ui().FileName->text()).absoluteFilePath()))
                        .has_value());
    }

    ASSERT_TRUE(QFile::remove(record));
    // A directory under the record's name makes saving fail even for a user whom file permissions
    // do not stop.
    ASSERT_TRUE(QDir(folder.Path()).mkdir(QFileInfo(record).fileName()));
    Analyze(kToday);
    const std::vector<std::string> warnings = Dialogs().TextsOf(MessageKind::Warning);
    // Asserted rather than expected, because the next check indexes the first warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("The record of this analysis for What's New could not be saved"),
              std::string::npos)
        << warnings[0];
    // Bhutan occurs only in kToday, so finding it proves that this analysis reached the screen and
    // the list is not left over from kLastWeek.
    EXPECT_NE(Ui().RichEditConfirmed->toPlainText().indexOf(QStringLiteral("Bhutan")), -1);
}

}  // namespace
}  // namespace zelvora::test
