// The Country List window: the names one per line, shown from the top.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "WindowTestSupport.h"
#include "ui/CountryListViewForm.h"

using zelvora::CountryListWindow;
using zelvora::test::Child;

namespace {

TEST(CountryListViewForm, ShowsTheNamesOnePerLineWithoutWrapping) {
    CountryListWindow form;
    EXPECT_EQ(form.windowTitle().toStdString(), "Country List");
    EXPECT_TRUE(Child<QTextEdit>(form, "RichEdit1")->isReadOnly());
    EXPECT_EQ(Child<QTextEdit>(form, "RichEdit1")->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_EQ(Child<QTextEdit>(form, "RichEdit1")->verticalScrollBarPolicy(),
              Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(Child<QPushButton>(form, "OKBtn")->text().toStdString(), "&OK");
    EXPECT_TRUE(Child<QPushButton>(form, "OKBtn")->isDefault());

    // The ampersand and the non-ASCII letter have to come through as they are: the names are plain
    // text, neither mark-up nor button captions.
    form.setCountries({"Afghanistan", "Agalega & St. Brandon", "Åland Islands"});
    EXPECT_EQ(Child<QTextEdit>(form, "RichEdit1")->toPlainText().toStdString(),
              "Afghanistan\nAgalega & St. Brandon\nÅland Islands");
    // A new load replaces the names.
    form.setCountries({"Canada"});
    EXPECT_EQ(Child<QTextEdit>(form, "RichEdit1")->toPlainText().toStdString(), "Canada");
    // No names leave an empty text, not the list from the load before.
    form.setCountries({});
    EXPECT_TRUE(Child<QTextEdit>(form, "RichEdit1")->toPlainText().isEmpty());
}

TEST(CountryListViewForm, OpensAtTheTopWithTheFocusOnTheList) {
    CountryListWindow form;
    std::vector<std::string> names;
    // Enough lines to overflow the window, so that the list has a range to scroll.
    for (int i = 0; i < 400; ++i) names.push_back("Entity " + std::to_string(i));
    form.setCountries(names);
    // Cursor and scroll bar are both sent to the end first, so the zeros checked after show() must
    // come from opening the window, not from a list nobody had moved.
    Child<QTextEdit>(form, "RichEdit1")->moveCursor(QTextCursor::End);
    Child<QTextEdit>(form, "RichEdit1")
        ->verticalScrollBar()
        ->setValue(Child<QTextEdit>(form, "RichEdit1")->verticalScrollBar()->maximum());

    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(Child<QTextEdit>(form, "RichEdit1")->textCursor().position(), 0);
    EXPECT_EQ(Child<QTextEdit>(form, "RichEdit1")->verticalScrollBar()->value(), 0);
    // Guards the check above: in a list short enough to fit, the scroll bar's value would be 0
    // wherever the list had been left.
    EXPECT_GT(Child<QTextEdit>(form, "RichEdit1")->verticalScrollBar()->maximum(), 0);
    // With the focus on the list, the arrow and page keys scroll it at once, although OK is the
    // default button.
    EXPECT_EQ(form.focusWidget(), Child<QTextEdit>(form, "RichEdit1"));
    // The handle at the top is drawn darker than the track below it, so it reads as a handle.
    const zelvora::test::HandleAndTrack grey =
        zelvora::test::HandleAndTrackGrey(Child<QTextEdit>(form, "RichEdit1")->verticalScrollBar());
    // A lower grey is darker, and the gap must be more than 20: a handle of 150 needs a track of
    // at least 171.
    EXPECT_LT(grey.Handle + 20, grey.Track);
    Child<QPushButton>(form, "OKBtn")->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

}  // namespace
