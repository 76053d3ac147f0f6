// The Summary window, opened from the real main window: the table, heading and totals follow
// the award and band list on screen; Copy and Print give the same counts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidget>

#include "WindowTestSupport.h"
#include "engine/AwardSummary.h"
#include "reference/CountryListFile.h"
#include "ui/AwardsPart.h"
#include "ui/SummaryForm.h"

namespace zelvora::test {
namespace {

// Drives the Summary window through the main window's own menu and compares what it shows, copies
// and prints with counts known from a small log or rebuilt from the analysis result. A test first
// analyses a log, then OpenSummary triggers the menu action and hands the window to a check while
// it is still open. The award kind and band list set in the main window decide what the band table
// holds, so a test changes them before opening. The five contacts here put confirmed and merely
// worked entries in different bands and modes, and the tests' literal numbers depend on them. One
// test feeds AwardsPart directly, without a main window.
std::string SmallLog() {
    return "<EOH>\n" +
           AdifRecord({{"CALL", "ZA1A"},
                       {"BAND", "20m"},
                       {"MODE", "CW"},
                       {"COUNTRY", "Albania"},
                       {"QSL_RCVD", "Y"}}) +
           AdifRecord({{"CALL", "ZA1B"},
                       {"BAND", "40m"},
                       {"MODE", "SSB"},
                       {"COUNTRY", "Albania"},
                       {"QSL_RCVD", "N"}}) +
           AdifRecord({{"CALL", "K1ABC"},
                       {"BAND", "20m"},
                       {"MODE", "FT8"},
                       {"DXCC", "291"},
                       {"STATE", "MA"},
                       {"LOTW_QSL_RCVD", "Y"}}) +
           AdifRecord({{"CALL", "W2XYZ"},
                       {"BAND", "20m"},
                       {"MODE", "SSB"},
                       {"DXCC", "291"},
                       {"STATE", "NY"}}) +
           AdifRecord({{"CALL", "DL1AAA"}, {"BAND", "15m"}, {"MODE", "CW"}, {"DXCC", "230"}});
}

// Adds two helpers to the started main window: one opens the Summary and runs a check inside it,
// the other compares its band table with the session's result. The second needs a finished
// analysis, because it dereferences session.Result.
class SummaryWindowTest : public AnalysisWindowTest {
  protected:
    // Opens View / Summary and runs the check while the window is shown.
    void OpenSummary(const std::function<void(SummaryWindow&)>& check) {
        // Modal windows pile up over the whole test, and some tests open the Summary several
        // times, so the count is compared with its value before this opening.
        const std::size_t before = Dialogs().ModalWindows.size();
        // Stays false if the hook is not called or the window is of another type: a failed ASSERT
        // inside the lambda leaves only the lambda, so the outer function has to look at this
        // flag.
        bool checked = false;
        Dialogs().OnModal = [&](QDialog& window) {
            auto* summary = qobject_cast<SummaryWindow*>(&window);
            ASSERT_NE(summary, nullptr);
            check(*summary);
            checked = true;
        };
        // Triggering a disabled QAction does nothing, so this is checked first to make the cause
        // of a failure plain.
        ASSERT_TRUE(Ui().Summary1->isEnabled());
        Ui().Summary1->trigger();
        // The hook holds references to this call's local variables, so it must not stay set for a
        // later modal window.
        Dialogs().OnModal = nullptr;
        ASSERT_EQ(Dialogs().ModalWindows.size(), before + 1);
        EXPECT_EQ(Dialogs().ModalWindows.back(), "SummaryForm");
        EXPECT_TRUE(checked);
    }

    // Every cell, band name and tooltip of the table against the summary of the tallies.
    void ExpectTableShows(const SummaryWindow& window, AnalysisKind kind) {
        // The expected counts come from the same result the window shows, so this checks that each
        // number lands in the right cell. Whether the counting itself is right rests on the
        // literal numbers in the tests. The kind passed in has to match the award chosen in the
        // main window.
        const AwardSummary expected = BuildAwardSummary(*form->session.Result, kind);
        const QTableWidget* table = Child<QTableWidget>(window, "SummaryTable");
        // Row and column counts are asserted before the loops, since the header items and cells
        // below are dereferenced by index.
        ASSERT_EQ(table->rowCount(), form->session.Reference.Bands);
        ASSERT_EQ(table->columnCount(), 4);
        for (int m = 0; m < 4; ++m)
            EXPECT_EQ(table->horizontalHeaderItem(m)->text().toStdString(),
                      std::string(Mode[static_cast<std::size_t>(m)]));
        for (int b = 0; b < table->rowCount(); ++b) {
            const std::string band = form->session.Reference.Band[static_cast<std::size_t>(b)];
            EXPECT_EQ(table->verticalHeaderItem(b)->text().toStdString(), band);
            for (int m = 0; m < 4; ++m) {
                // Cells is indexed by band first and mode second, the same order as the table's
                // rows and columns.
                const SummaryCounts& c =
                    expected.Cells[static_cast<std::size_t>(b)][static_cast<std::size_t>(m)];
                const QTableWidgetItem* item = table->item(b, m);
                // QTableWidget returns null for a cell that was never given an item, so an empty
                // cell stops the check here.
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->text(), QStringLiteral("%1 / %2").arg(c.Confirmed).arg(c.Worked));
                // Only the end of the tooltip is compared; the part before the colon names the
                // band and mode, as in "Mixed, Any Mode".
                EXPECT_TRUE(
                    item->toolTip().endsWith(QStringLiteral(": %1 confirmed, %2 worked, %3 needed")
                                                 .arg(c.Confirmed)
                                                 .arg(c.Worked)
                                                 .arg(c.Needed)))
                    << item->toolTip().toStdString();
            }
        }
    }
};

TEST_F(SummaryWindowTest, FollowsTheAwardAndTheBandList) {
    // With no log analysed yet there is nothing to summarise, so the menu item starts disabled.
    EXPECT_FALSE(Ui().Summary1->isEnabled());
    Analyze(SmallLog());
    ASSERT_TRUE(form->session.Result);
    const int entities = form->session.Reference.NumOfCountries();

    OpenSummary([&](SummaryWindow& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Summary"));
        EXPECT_EQ(Child<QLabel>(w, "HeadingLabel")->text(), QStringLiteral("DX Summary: log.adi"));
        ExpectTableShows(w, AnalysisKind::DX);
        // Albania and the United States confirmed on 20M, Germany worked on 15M, Albania on 40M.
        EXPECT_EQ(Child<QTableWidget>(w, "SummaryTable")->item(0, 0)->text(),
                  QStringLiteral("2 / 3"));
        // Worked includes confirmed, and needed is whatever has not been worked: Albania, the
        // United States and Germany are taken off the number of entities, though Germany is not
        // confirmed.
        EXPECT_EQ(
            Child<QTableWidget>(w, "SummaryTable")->item(0, 0)->toolTip(),
            QStringLiteral("Mixed, Any Mode: 2 confirmed, 3 worked, %1 needed").arg(entities - 3));
        EXPECT_EQ(Child<QTableWidget>(w, "SummaryTable")->item(4, 2)->text(),
                  QStringLiteral("0 / 1"));  // 40M Voice
        // A slot is one entity on one band, whatever the mode. Albania on 20M and 40M, the United
        // States on 20M and Germany on 15M make 4; W2XYZ adds none, as K1ABC already fills its
        // slot. Two of the 4 are confirmed.
        EXPECT_EQ(Child<QLabel>(w, "TotalsLabel")->text(),
                  QStringLiteral("Band slots (current entities): 2 confirmed / 4 worked    "
                                 "DXCC Challenge (current entities): 2"));
        // Every band shows without scrolling.
        EXPECT_EQ(Child<QTableWidget>(w, "SummaryTable")->verticalScrollBar()->maximum(), 0);
    });

    // The click switches the main window from DX to WAS without a new analysis; the next Summary
    // is built from the same result.
    Ui().DXCheck->click();
    OpenSummary([&](SummaryWindow& w) {
        EXPECT_EQ(Child<QLabel>(w, "HeadingLabel")->text(), QStringLiteral("WAS Summary: log.adi"));
        ExpectTableShows(w, AnalysisKind::WAS);
        // Only the two contacts with a STATE count here: Massachusetts is confirmed, New York just
        // worked.
        EXPECT_EQ(Child<QTableWidget>(w, "SummaryTable")->item(0, 0)->text(),
                  QStringLiteral("1 / 2"));
        EXPECT_EQ(Child<QLabel>(w, "TotalsLabel")->text(),
                  QStringLiteral("Band slots: 1 confirmed / 2 worked"));
    });

    // More Bands analyses the log again, on 19 bands.
    Ui().MoreBands1->trigger();
    form->WaitForAnalysis();
    ASSERT_TRUE(form->session.Result);
    OpenSummary([&](SummaryWindow& w) {
        ExpectTableShows(w, AnalysisKind::WAS);
        // Rows count from 0, so row 18 is the last of the 19 bands.
        EXPECT_EQ(Child<QTableWidget>(w, "SummaryTable")->verticalHeaderItem(18)->text(),
                  QStringLiteral("23cm"));
        EXPECT_EQ(Child<QTableWidget>(w, "SummaryTable")->verticalScrollBar()->maximum(), 0);
    });

    // The result belongs to the file that was analysed, so editing the name is enough to disable
    // the Summary.
    Ui().FileName->setText(Ui().FileName->text() + QStringLiteral("x"));
    EXPECT_FALSE(Ui().Summary1->isEnabled());
}

// The Awards part: a row per award, a row per part under 5BDXCC, 5BWAS and the Triple Play, and
// under each row what is missing, worked first with the calls to ask.
TEST_F(SummaryWindowTest, AwardsShowWhatIsMissing) {
    Analyze(SmallLog());
    ASSERT_TRUE(form->session.Result);
    OpenSummary([&](SummaryWindow& w) {
        const QTreeWidget* tree = Child<QTreeWidget>(w, "AwardsTree");
        ASSERT_EQ(tree->topLevelItemCount(), 44);
        // Finds a top-level row by its name, so the checks do not depend on the order of the
        // awards. An unknown name gives null.
        const auto award = [tree](const QString& name) -> QTreeWidgetItem* {
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                if (tree->topLevelItem(i)->text(0) == name) return tree->topLevelItem(i);
            return nullptr;
        };
        QTreeWidgetItem* mixed = award(QStringLiteral("DXCC Mixed"));
        ASSERT_NE(mixed, nullptr);
        EXPECT_EQ(mixed->text(1), QStringLiteral("2 / 100"));
        EXPECT_EQ(mixed->text(2), QString());
        EXPECT_EQ(mixed->text(3), QStringLiteral("1 Worked But Unconfirmed, 337 Unworked"));
        // The children are the entities still without a confirmation: 1 worked and 337 unworked
        // make 338. Germany comes before Afghanistan because worked entries precede unworked ones,
        // whatever the alphabet says.
        ASSERT_EQ(mixed->childCount(), 338);
        EXPECT_EQ(mixed->child(0)->text(0), QStringLiteral("Fed. Rep. of Germany"));
        EXPECT_EQ(mixed->child(0)->text(3), QStringLiteral("Worked But Unconfirmed: ask DL1AAA"));
        EXPECT_EQ(mixed->child(1)->text(0), QStringLiteral("Afghanistan"));
        EXPECT_EQ(mixed->child(1)->text(3), QStringLiteral("Unworked"));
        EXPECT_EQ(mixed->toolTip(3),
                  QStringLiteral("Worked But Unconfirmed: Fed. Rep. of Germany (DL1AAA)"));

        QTreeWidgetItem* triplePlay = award(QStringLiteral("WAS Triple Play"));
        ASSERT_NE(triplePlay, nullptr);
        // The target is 50 states in each of three modes, 150 in all. The one confirmation is
        // Massachusetts on FT8, which is why the Digital part below has 1 / 50.
        EXPECT_EQ(triplePlay->text(1), QStringLiteral("1 / 150"));
        ASSERT_EQ(triplePlay->childCount(), 3);
        EXPECT_EQ(triplePlay->child(0)->text(0), QStringLiteral("Phone"));
        EXPECT_EQ(triplePlay->child(0)->child(0)->text(0), QStringLiteral("New York"));
        EXPECT_EQ(triplePlay->child(2)->text(1), QStringLiteral("1 / 50"));  // Digital
        EXPECT_EQ(award(QStringLiteral("5BDXCC"))->childCount(), 5);
        EXPECT_EQ(award(QStringLiteral("DXCC Challenge"))->childCount(), 0);
    });
}

// Uses hand-made progress values, so an earned award and a nine-call list can be tested without a
// log that holds them.
TEST(AwardsPartTest, MarksAnEarnedAwardAndCutsLongCallLists) {
    AwardsPart part;
    AwardProgress earned{"DXCC CW", 101, 100, true, true, {}, {}};
    AwardProgress open{"DXCC Phone", 99, 100, false, true, {}, {}};
    // Nine calls are one more than the list shows: JA1A to JA1H appear and JA1I gives way to the
    // ellipsis, both in the tree and in the copied text.
    open.missing.push_back(
        {"Japan", true, {"JA1A", "JA1B", "JA1C", "JA1D", "JA1E", "JA1F", "JA1G", "JA1H", "JA1I"}});
    part.SetAwards({earned, open});
    const QTreeWidget* tree = part.findChild<QTreeWidget*>(QStringLiteral("AwardsTree"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->topLevelItem(0)->text(2), QStringLiteral("✔"));
    EXPECT_TRUE(tree->topLevelItem(0)->font(0).bold());
    EXPECT_EQ(tree->topLevelItem(1)->text(2), QString());
    EXPECT_EQ(tree->topLevelItem(1)->child(0)->text(3),
              QStringLiteral("Worked But Unconfirmed: ask JA1A, JA1B, JA1C, JA1D, JA1E, JA1F, "
                             "JA1G, JA1H, …"));
    EXPECT_EQ(part.CopyText(),
              QStringLiteral("Award\tConfirmed\tTarget\tEarned\tWorked But Unconfirmed\tUnworked\n"
                             "DXCC CW\t101\t100\tearned\t\t\n"
                             "DXCC Phone\t99\t100\t\tJapan (JA1A, JA1B, JA1C, JA1D, JA1E, JA1F, "
                             "JA1G, JA1H, …)\t\n"));
}

TEST_F(SummaryWindowTest, CopyPutsTheCountsAsTabSeparatedNumbers) {
    Analyze(SmallLog());
    ASSERT_TRUE(form->session.Result);
    Ui().DXCheck->click();  // WAS: Massachusetts confirmed on FT8, New York worked on SSB
    OpenSummary([](SummaryWindow& w) { Child<QPushButton>(w, "CopyBtn")->click(); });
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_FALSE(text.contains(QLatin1Char('\r')));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The sum counts the lines before the awards: heading, column names, 13 bands, a blank line,
    // two totals and another blank line.
    ASSERT_GT(lines.size(), 1 + 1 + 13 + 1 + 2 + 1) << text.toStdString();
    // With the heading taken off, index 0 holds the column names and a band's line is its table
    // row plus one: 20M is row 6, so lines[7].
    EXPECT_EQ(lines.takeFirst(), QStringLiteral("WAS Summary: log.adi"));
    EXPECT_EQ(lines[0],
              QStringLiteral("Band\tAny Mode confirmed\tAny Mode worked\tAny Mode needed\t"
                             "CW confirmed\tCW worked\tCW needed\t"
                             "Phone confirmed\tPhone worked\tPhone needed\t"
                             "Digital confirmed\tDigital worked\tDigital needed"));
    // Each mode gives three numbers, and worked plus needed is 50. Any Mode has 1 confirmed and 2
    // worked, leaving 48; CW has no state at all, so all 50 are needed.
    EXPECT_EQ(lines[1], QStringLiteral("Mixed\t1\t2\t48\t0\t0\t50\t0\t1\t49\t1\t1\t49"));
    EXPECT_EQ(lines[7], QStringLiteral("20M\t1\t2\t48\t0\t0\t50\t0\t1\t49\t1\t1\t49"));
    EXPECT_EQ(lines[13], QStringLiteral("2M\t0\t0\t50\t0\t0\t50\t0\t0\t50\t0\t0\t50"));
    EXPECT_EQ(lines.mid(14, 4), (QStringList{QString(), QStringLiteral("Band slots confirmed\t1"),
                                             QStringLiteral("Band slots worked\t2"), QString()}));
    // The awards follow, DX and WAS whatever the main window shows, one line per award and part.
    EXPECT_EQ(lines[18], QStringLiteral("Award\tConfirmed\tTarget\tEarned\t"
                                        "Worked But Unconfirmed\tUnworked"));
    EXPECT_TRUE(lines[19].startsWith(
        QStringLiteral("DXCC Mixed\t2\t100\t\tFed. Rep. of Germany (DL1AAA)\tAfghanistan, ")))
        << lines[19].toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nWAS Mixed\t1\t50\t\tNew York (W2XYZ)\tAlabama, ")));
    // An award split into parts ends after the empty Earned column; what is missing stands on the
    // lines of its parts, such as the Phone line checked next.
    EXPECT_TRUE(text.contains(QStringLiteral("\nWAS Triple Play\t1\t150\t\n")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("\nWAS Triple Play Phone\t0\t50\t\tNew York (W2XYZ)\t")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nDXCC Challenge\t2\t1000\t\n")));
    // The final newline means that splitting the text leaves an empty last entry.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n")));
}

TEST_F(SummaryWindowTest, PrintsTheTableOnOnePageThenTheAwards) {
    QFile example(QStringLiteral(ZELVORA_EXAMPLES "/sample-log.adi"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    Ui().MoreBands1->trigger();  // the longer band list still fits one page
    // The copy keeps the example's file name, because the checks on the print name and the page
    // heading spell it out.
    Ui().FileName->setText(folder.Write(QStringLiteral("sample-log.adi"), example.readAll()));
    form->AnalyzeAndWait();
    ASSERT_TRUE(form->session.Result);
    // The printed numbers are compared with this summary, built for DX because the main window is
    // left on that award.
    const AwardSummary summary = BuildAwardSummary(*form->session.Result, AnalysisKind::DX);

    // A cancelled print dialog prints nothing.
    OpenSummary([](SummaryWindow& w) { Child<QPushButton>(w, "PrintBtn")->click(); });
    // PrintToPdf is not set yet, so the recording dialogs count the question and refuse it.
    EXPECT_EQ(Dialogs().PrintQuestions, 1);
    EXPECT_EQ(Dialogs().PrintDocName, QStringLiteral("sample-log DX Summary"));

    const QString pdf = folder.File(QStringLiteral("summary.pdf"));
    // From here on the print question is answered with yes and the output goes to this file.
    Dialogs().PrintToPdf = pdf;
    OpenSummary([](SummaryWindow& w) { Child<QPushButton>(w, "PrintBtn")->click(); });
    ASSERT_TRUE(QFile::exists(pdf));
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});

    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Award Summary\\n"))));

    // The band table and its totals on the first page, the awards after them.
    const QString all =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // pdftotext ends each page with a form feed, so the first section is page one. Searching only
    // there proves that the whole band table and its totals fit on it.
    const QString text = all.section(QLatin1Char('\f'), 0, 0);
    EXPECT_TRUE(text.contains(QStringLiteral("DX Summary: sample-log.adi as of ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Each cell: confirmed / worked (needed)")));
    // Each band's row: its name, then the four cells in mode order.
    for (std::size_t b = 0; b < summary.Bands.size(); ++b) {
        QString row = QString::fromStdString(summary.Bands[b]);
        // Builds a pattern from the counts: 2 confirmed, 3 worked and 337 needed would give "\s+2
        // / 3 \(337\)". The parentheses are escaped because they would otherwise form a group and
        // match no printed bracket.
        for (const SummaryCounts& c : summary.Cells[b])
            row +=
                QStringLiteral("\\s+%1 / %2 \\(%3\\)").arg(c.Confirmed).arg(c.Worked).arg(c.Needed);
        // The pattern is tied to both ends of the line, so a row with a missing or extra cell does
        // not match.
        EXPECT_TRUE(text.contains(
            QRegularExpression(QStringLiteral("(^|\\n)\\s*") + row + QStringLiteral("\\s*\\n"))))
            << row.toStdString();
    }
    // The \s+ between words also matches a line break, so the totals may wrap on the page.
    EXPECT_TRUE(text.contains(QRegularExpression(
        QStringLiteral("Band slots \\(current entities\\): %1 confirmed / %2 worked\\s+DXCC\\s+"
                       "Challenge\\s+\\(current\\s+entities\\):\\s+%3\\n")
            .arg(summary.BandSlotsConfirmed)
            .arg(summary.BandSlotsWorked)
            .arg(*summary.Challenge))));
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("\\nAwards\\s*\\n"))));
    // Any confirmed count is accepted; the target of 331 is what is checked.
    EXPECT_TRUE(
        all.contains(QRegularExpression(QStringLiteral("DXCC Honor Roll Mixed\\s+\\d+ / 331"))));
    EXPECT_TRUE(all.contains(QStringLiteral("Worked But Unconfirmed: ")));
    // The printout gives a number for what is unworked, where Copy lists the names.
    EXPECT_TRUE(all.contains(QStringLiteral("Unworked: 290")));  // DXCC Mixed
    EXPECT_FALSE(all.contains(QStringLiteral("Agalega")));
}

}  // namespace
}  // namespace zelvora::test
