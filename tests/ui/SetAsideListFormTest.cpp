// The Country Errors and Ignored Countries windows: the sorted list, the sort choice, copy
// and print.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "WindowTestSupport.h"
#include "ui/EntryListView.h"
#include "ui/RadioGroup.h"
#include "ui/SetAsideListForm.h"

namespace zelvora::test {
namespace {

// Runs the two list windows on one shared list of two entries and reads back what they show, copy
// and print. The entries are chosen so that the order by call sign is the reverse of the order by
// country, which makes a wrong or missing sort visible in the text. Tests hand the list over with
// SetList() before show(), because showing is what applies the sort choice. The recording dialogs
// stand in for the print question and must outlive the window, which holds for a window local to a
// test.
class SetAsideWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // Added in country order, so a window that merely kept the order of adding would fail the
        // check for the default sort by call sign.
        errors->Add({.country = "Albania", .call = "N9CALL", .date = "2024-03-15"});
        errors->Add({.country = "Aruba", .call = "N0CALL", .date = "2024-03-16"});
    }
    QString Shown(SetAsideListWindow& form) {
        QStringList lines;
        for (int i = 0; i < Child<EntryListView>(form, "RichEdit1")->LineCount(); ++i)
            lines << Child<EntryListView>(form, "RichEdit1")->Line(i);
        return lines.join('\n');
    }
    // Clicks the real button, so the list sorts at once; SetSortChoice() on a hidden window waits
    // for the next show().
    void ClickSort(SetAsideListWindow& form, int index) {
        Child<RadioButtonGroup>(form, "RadioBtnSort")
            ->findChild<QRadioButton*>(QStringLiteral("Item%1").arg(index))
            ->click();
    }
    // Tab stops of the lines, in points.
    std::vector<int> TabStopsPt(SetAsideListWindow& form) {
        std::vector<int> stops;
        // Rounded so that stops held as qreal can be compared exactly with whole points.
        for (qreal stop : Child<EntryListView>(form, "RichEdit1")->TabStopsPt())
            stops.push_back(qRound(stop));
        return stops;
    }

    const std::shared_ptr<SetAsideList> errors = std::make_shared<SetAsideList>();
    RecordingWindowDialogs dialogs;
    const QString byCall = QStringLiteral("N0CALL\tAruba\t2024-03-16\nN9CALL\tAlbania\t2024-03-15");
    const QString byCountry =
        QStringLiteral("Albania\tN9CALL\t2024-03-15\nAruba\tN0CALL\t2024-03-16");
};

TEST_F(SetAsideWindow, ShowsTheListSortedByTheChosenColumn) {
    CountryErrorsWindow form(dialogs, nullptr);
    form.SetList(errors);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Country Errors"));
    EXPECT_EQ(form.SortChoice(), 0);
    form.show();
    EXPECT_EQ(Shown(form), byCall);
    // The sort choice moves just the first stop, because the first column changes: 85 points when
    // it holds the call sign, 120 when it holds the country. The other five stay.
    EXPECT_EQ(TabStopsPt(form), (std::vector<int>{85, 210, 270, 305, 345, 390}));
    EXPECT_EQ(Child<QLabel>(form, "CountLabel")->text(), QStringLiteral("2 contacts"));
    EXPECT_EQ(form.focusWidget(), form.findChild<QPushButton*>(QStringLiteral("OKBtn")));

    ClickSort(form, 1);
    EXPECT_EQ(Shown(form), byCountry);
    EXPECT_EQ(TabStopsPt(form), (std::vector<int>{120, 210, 270, 305, 345, 390}));
    // Sorting again must leave the current line at the top of the list.
    EXPECT_EQ(Child<EntryListView>(form, "RichEdit1")->currentIndex().row(), 0);
    ClickSort(form, 0);
    EXPECT_EQ(Shown(form), byCall);

    // A choice set from the settings sorts nothing until the window shows again.
    form.hide();
    // The window is hidden here, so the old order is still expected on the next line and the new
    // one after show().
    form.SetSortChoice(1);
    EXPECT_EQ(Shown(form), byCall);
    form.show();
    EXPECT_EQ(Shown(form), byCountry);
}

TEST_F(SetAsideWindow, EachWindowHasItsOwnTexts) {
    IgnoredCountriesWindow ignored(dialogs, nullptr);
    ignored.SetList(errors);
    EXPECT_EQ(ignored.windowTitle(), QStringLiteral("Ignored Countries"));
    EXPECT_EQ(ignored.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Countries Ignored Due to \"Zelvora-Ignore\" Note in Record"));
    CountryErrorsWindow errorsForm(dialogs, nullptr);
    errorsForm.SetList(errors);
    EXPECT_EQ(errorsForm.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Logged countries not in current country list:"));
    // The casts give both pointers the base type; without them the braced list would hold two
    // different types and the loop would not compile.
    for (SetAsideListWindow* form : {static_cast<SetAsideListWindow*>(&ignored),
                                     static_cast<SetAsideListWindow*>(&errorsForm)}) {
        EXPECT_EQ(form->findChild<QPushButton*>(QStringLiteral("PrintBtn"))->text(),
                  QStringLiteral("&Print"));
        EXPECT_EQ(form->findChild<QPushButton*>(QStringLiteral("CopyListBtn"))->text(),
                  QStringLiteral("&Copy List"));
        EXPECT_TRUE(form->findChild<QPushButton*>(QStringLiteral("OKBtn"))->isDefault());
        EXPECT_EQ(form->findChild<QAction*>(QStringLiteral("CopyAll"))->shortcut(),
                  QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    }
}

TEST_F(SetAsideWindow, CopyPutsTheHeaderAndTheShownLinesOnTheClipboardWithLf) {
    CountryErrorsWindow form(dialogs, nullptr);
    form.SetList(errors, QStringLiteral("sample-log.adi"));
    form.show();
    // The heading joins the source name given to SetList(), the window title and the number of
    // entries, here 2.
    const QString heading = QStringLiteral("sample-log.adi \u2014 Country Errors (2)\n");
    const QString byCallCopy =
        heading + QStringLiteral(
                      "Logged countries not in current country list:\n"
                      "N0CALL\tAruba\t2024-03-16\nN9CALL\tAlbania\t2024-03-15\n");
    form.findChild<QPushButton*>(QStringLiteral("CopyListBtn"))->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), byCallCopy);

    // The selection: nothing selected leaves the clipboard alone; selected lines in list order.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    form.findChild<QAction*>(QStringLiteral("CopySelection1"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QItemSelectionModel* selection = Child<EntryListView>(form, "RichEdit1")->selectionModel();
    // Row 1 is selected before row 0, so the last copy can tell list order from the order of
    // selecting.
    selection->select(Child<EntryListView>(form, "RichEdit1")->model()->index(1, 0),
                      QItemSelectionModel::Select);
    form.findChild<QAction*>(QStringLiteral("CopySelection1"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("N9CALL\tAlbania\t2024-03-15"));
    // Select without a clearing flag adds to the selection, so both rows are now selected.
    selection->select(Child<EntryListView>(form, "RichEdit1")->model()->index(0, 0),
                      QItemSelectionModel::Select);
    form.findChild<QAction*>(QStringLiteral("CopySelection1"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("N0CALL\tAruba\t2024-03-16\nN9CALL\tAlbania\t2024-03-15"));

    // Copy All copies the whole list and leaves the selection as it was.
    form.findChild<QAction*>(QStringLiteral("CopyAll"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), byCallCopy);
    // Both rows are still selected, so copying everything did not go through the selection.
    EXPECT_EQ(selection->selectedRows().size(), 2);

    ClickSort(form, 1);
    form.findChild<QPushButton*>(QStringLiteral("CopyListBtn"))->click();
    // The copy follows the order now on screen, while the heading and the caption stay the same.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              heading + QStringLiteral("Logged countries not in current country list:\n") +
                  byCountry + QLatin1Char('\n'));
}

TEST_F(SetAsideWindow, ShiftF10OpensTheMenuBelowTheCurrentLine) {
    CountryErrorsWindow form(dialogs, nullptr);
    form.SetList(errors);
    form.show();
    auto* view = Child<EntryListView>(form, "RichEdit1");
    // The second line is made current so that a menu placed at the first line would fail.
    view->setCurrentIndex(view->model()->index(1, 0));
    // bottomLeft() of a QRect is the last pixel row inside the line, so one more pixel down is the
    // first row below it. The rectangle is in viewport coordinates and needs mapping to the
    // screen.
    const QPoint below = view->viewport()->mapToGlobal(
        view->visualRect(view->currentIndex()).bottomLeft() + QPoint(0, 1));
    const OpenedMenu menu = MenuOpenedByKey(view, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(menu.Name, QStringLiteral("PopupMenu1"));
    EXPECT_EQ(menu.At, below);
}

TEST_F(SetAsideWindow, PrintingLeavesTheListAsItWas) {
    QtScratchFolder folder;
    IgnoredCountriesWindow form(dialogs, nullptr);
    form.SetList(errors, QStringLiteral("/logs/sample-log.adi"));
    form.show();
    // PrintToPdf has no value yet, so the question is counted and answered with a cancel.
    form.findChild<QPushButton*>(QStringLiteral("PrintBtn"))->click();  // cancelled
    EXPECT_EQ(dialogs.PrintQuestions, 1);
    // The document name drops the folder and the extension: "/logs/sample-log.adi" gives
    // "sample-log". The printed heading further down keeps "sample-log.adi".
    EXPECT_EQ(dialogs.PrintDocName, QStringLiteral("sample-log Ignored Countries"));
    dialogs.PrintToPdf = folder.File(QStringLiteral("list.pdf"));
    form.findChild<QPushButton*>(QStringLiteral("PrintBtn"))->click();
    // Printing goes on after click() returns, so the test runs the event loop until it ends, for
    // at most 30 seconds. It stops here on a timeout because the PDF is read next.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Printing().Running(); }, 30000));
    EXPECT_TRUE(form.Printing().LastEnd().Complete);
    // The final "-" sends the extracted text to standard output, and -layout keeps the columns in
    // place.
    const QString text = RunTool("pdftotext", {"-layout", *dialogs.PrintToPdf, "-"});
    EXPECT_TRUE(text.startsWith(QStringLiteral("sample-log.adi \u2014 Ignored Countries (2)\n")))
        << text.toStdString();
    EXPECT_EQ(Shown(form), byCall);
}

}  // namespace
}  // namespace zelvora::test
