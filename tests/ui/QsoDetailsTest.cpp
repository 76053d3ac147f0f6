// QSO details and QRZ pages of the unconfirmed list: the tooltip of a clicked or keyed line,
// Enter, Tab leaving the list, the View command and Copy Call Sign(s).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolTip>

#include "WindowTestSupport.h"
#include "engine/QsoDetails.h"
#include "reference/CountryListFile.h"
#include "ui/RadioGroup.h"

namespace zelvora::test {
namespace {

// Each call goes through QrzUrl as typed, and its letter case is kept. Letters, digits, "-", "."
// and "/" come back unchanged, while a space, "?", "#", "%" and "&" turn into percent codes. A
// character outside ASCII is encoded byte by byte from its UTF-8 form, so the two bytes C3 84 give
// "%C3%84".
TEST(QsoDetailTexts, QrzAddressKeepsSlashesAndEncodesTheRest) {
    // The slashed-zero case is written as two adjacent literals because a hex escape takes in
    // every hex digit that follows it: joined, "7E" would be read as part of the escape that ends
    // in 98.
    const std::pair<const char*, const char*> cases[] = {
        {"N0CALL", "https://www.qrz.com/db/N0CALL"},
        {"N0CALL/P", "https://www.qrz.com/db/N0CALL/P"},
        {"ZA/n9call-1.x", "https://www.qrz.com/db/ZA/n9call-1.x"},
        {"N0 CALL", "https://www.qrz.com/db/N0%20CALL"},
        {"A?b#c%&", "https://www.qrz.com/db/A%3Fb%23c%25%26"},
        {"\xC3\x84X", "https://www.qrz.com/db/%C3%84X"},
        {"S\xC3\x98"
         "7E",
         "https://www.qrz.com/db/S07E"},  // a slashed zero is a zero
    };
    for (const auto& [call, url] : cases) {
        SCOPED_TRACE(call);
        EXPECT_EQ(QrzUrl(call), url);
    }
}

TEST(QsoDetailTexts, TooltipPutsEachRecordOnALineOfItsOwn) {
    // A detail string is the entity name and then one record after each tab; every tab becomes a
    // line break. Empty fields are not dropped, so the second record keeps its trailing ", , ". A
    // blank line then separates the hint from the last record.
    EXPECT_EQ(DetailTooltip("Albania:\tN0CALL, 20M, CW, 2024-03-15, 12:34\tN0CALL/P, 40M, SSB, , "),
              "Albania:\nN0CALL, 20M, CW, 2024-03-15, 12:34\nN0CALL/P, 40M, SSB, , \n\n"
              "    Press Enter to view calls on QRZ");
}

TEST(QsoDetailTexts, ALongTooltipShowsTheFirstContactsAndCountsTheRest) {
    // Builds a detail string with the given number of records, numbered from 0: detail(2) is
    // "Afghanistan:\tYA0, 20M\tYA1, 20M".
    const auto detail = [](int records) {
        std::string text = "Afghanistan:";
        for (int i = 0; i < records; ++i) text += "\tYA" + std::to_string(i) + ", 20M";
        return text;
    };
    const std::string hint = "\n\n    Press Enter to view calls on QRZ";
    // The second argument is the greatest number of records shown. Three records at a limit of
    // three all fit, so no counting line appears.
    EXPECT_EQ(DetailTooltip(detail(3), 3), "Afghanistan:\nYA0, 20M\nYA1, 20M\nYA2, 20M" + hint);
    // One record over the limit is the smallest case that adds the counting line: 4 - 3 = 1 more.
    // It stands between the last record shown and the hint.
    EXPECT_EQ(DetailTooltip(detail(4), 3),
              "Afghanistan:\nYA0, 20M\nYA1, 20M\nYA2, 20M\n\u2026 and 1 more" + hint);
    // Without a second argument the default limit applies. The last record shown is YA24, which
    // makes 25 records from YA0 on, and 2128 - 25 = 2103 are counted, written with a thousands
    // separator.
    const std::string many = DetailTooltip(detail(2128));
    EXPECT_TRUE(many.starts_with("Afghanistan:\nYA0, 20M\n")) << "the name stays in view";
    EXPECT_TRUE(many.ends_with("\nYA24, 20M\n\u2026 and 2,103 more" + hint));
}

// The unconfirmed list of a started window, clicked and keyed as the user does.
class UnconfirmedLines : public AnalysisWindowTest {
  protected:
    // Runs the analysis and leaves the window ready for keys. The messages are cleared so that a
    // test can compare the whole list with what its own actions caused. The wait for activation
    // matters because Key sends to the application's focus widget, and there is none until a
    // window is active.
    void AnalyzeAndActivate(const std::string& log) {
        Analyze(log);
        Dialogs().Messages.clear();  // the first-run notice of the start
        F().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&F()));
    }

    QTextEdit* Unconfirmed() { return Ui().RichEditUnconfirmed; }

    // Gives a point inside the first character of a line, counted from 0. cursorRect is in
    // viewport coordinates, so the result suits events sent to the viewport and must be mapped
    // before it is used as a screen position. The 4 pixels move it off the caret, which stands at
    // the line's left edge.
    QPoint PointOfLine(int line) {
        QTextCursor cursor(Unconfirmed()->document()->findBlockByNumber(line));
        return Unconfirmed()->cursorRect(cursor).center() + QPoint(4, 0);
    }
    // The click goes to the viewport, not to the text edit itself, because the viewport is the
    // widget that receives the mouse in a scroll area and the one PointOfLine measures from.
    void ClickLine(int line) {
        QTest::mouseClick(Unconfirmed()->viewport(), Qt::LeftButton, {}, PointOfLine(line));
    }
    // Sends the key to whichever widget has the focus, not to the list, so a test also notices
    // when the focus is somewhere else. A test that wants the list to get the key must click it or
    // call setFocus first.
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
};

class QsoDetails : public UnconfirmedLines {
  protected:
    void SetUp() override {
        AnalysisWindowTest::SetUp();
        std::string log = "<EOH>\n";
        log += AdifRecord({{"CALL", "N0CALL"},
                           {"BAND", "20m"},
                           {"MODE", "CW"},
                           {"COUNTRY", "Albania"},
                           {"QSO_DATE", "20240315"},
                           {"TIME_ON", "1234"},
                           {"QSL_RCVD", "N"}});
        // This record has no TIME_ON, so its detail ends in an empty time field.
        log += AdifRecord({{"CALL", "N0CALL/P"},
                           {"BAND", "40m"},
                           {"MODE", "SSB"},
                           {"COUNTRY", "Albania"},
                           {"QSO_DATE", "20240316"}});
        log += AdifRecord({{"CALL", "ZA/N9CALL"},
                           {"BAND", "15m"},
                           {"MODE", "FT8"},
                           {"COUNTRY", "Albania"},
                           {"QSO_DATE", "20240317"},
                           {"TIME_ON", "0915"}});
        log += AdifRecord({{"CALL", "DL1AAA"},
                           {"BAND", "15m"},
                           {"MODE", "CW"},
                           {"DXCC", "230"},
                           {"QSO_DATE", "20240319"},
                           {"TIME_ON", "0001"}});
        // Confirmed through LOTW_QSL_RCVD, so this contact must add no line to the unconfirmed
        // list; the line count checked below would be 3 if it did.
        log += AdifRecord({{"CALL", "K1ABC"},
                           {"BAND", "20m"},
                           {"MODE", "CW"},
                           {"DXCC", "291"},
                           {"STATE", "MA"},
                           {"LOTW_QSL_RCVD", "Y"}});
        AnalyzeAndActivate(log);
        // The tests use line numbers 0 and 1 without checking them again, so a different count
        // stops here.
        ASSERT_EQ(Unconfirmed()->document()->blockCount(), 2);
    }

    const std::string albania =
        "Albania:\tN0CALL, 20M, CW, 2024-03-15, 12:34\tN0CALL/P, 40M, SSB, 2024-03-16, "
        "\tZA/N9CALL, 15M, FT8, 2024-03-17, 09:15";
};

TEST_F(QsoDetails, AClickSelectsTheLineAndShowsItsDetailsAsTooltip) {
    ASSERT_EQ(Ui().RichEditUnconfirmed->Details()[0], albania);
    EXPECT_TRUE(Unconfirmed()->toolTip().isEmpty()) << "no tooltip before a click";
    ClickLine(0);
    EXPECT_EQ(Unconfirmed()->textCursor().selectedText(),
              QStringLiteral("Albania  (N0CALL, N0CALL/P, ZA/N9CALL)"));
    EXPECT_EQ(Unconfirmed()->toolTip().toStdString(), DetailTooltip(albania));

    // Shown for ten seconds, each record on its own line, wherever the pointer rests.
    QHelpEvent help(QEvent::ToolTip, PointOfLine(1),
                    Unconfirmed()->viewport()->mapToGlobal(PointOfLine(1)));
    QApplication::sendEvent(Unconfirmed()->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), QString::fromStdString(DetailTooltip(albania)));
    QToolTip::hideText();

    // A click below the last line keeps the tooltip and selects nothing.
    QTest::mouseClick(Unconfirmed()->viewport(), Qt::LeftButton, {},
                      QPoint(10, Unconfirmed()->viewport()->height() - 5));
    EXPECT_EQ(Unconfirmed()->toolTip().toStdString(), DetailTooltip(albania));
    EXPECT_FALSE(Unconfirmed()->textCursor().hasSelection());

    ClickLine(1);
    EXPECT_EQ(Unconfirmed()->toolTip().toStdString(),
              DetailTooltip(Ui().RichEditUnconfirmed->Details()[1]));
    // A rebuild empties it.
    Ui().RadioModeBtn->findChild<QRadioButton*>(QStringLiteral("Item1"))->click();
    EXPECT_TRUE(Unconfirmed()->toolTip().isEmpty());
}

TEST_F(QsoDetails, EnterOpensOnePagePerRecordAndTabLeavesTheList) {
    ClickLine(0);
    ASSERT_EQ(QApplication::focusWidget(), Unconfirmed());
    Key(Qt::Key_Return);
    // One page per record, in the order of the records in the log, with the slashes of the calls
    // kept.
    const std::vector<std::string> pages{"https://www.qrz.com/db/N0CALL",
                                         "https://www.qrz.com/db/N0CALL/P",
                                         "https://www.qrz.com/db/ZA/N9CALL"};
    EXPECT_EQ(Dialogs().OpenedUrls, pages);
    EXPECT_EQ(QApplication::focusWidget(), Unconfirmed()) << "the key is consumed";
    EXPECT_TRUE(Dialogs().Questions().empty()) << "three pages are opened without a question";

    // Tab and Shift+Tab move on as in any other list, and open nothing.
    Dialogs().OpenedUrls.clear();
    // The focus has to be given back to the list before Shift+Tab, since Tab has just moved it
    // away. Qt reports Shift+Tab as a key of its own, Key_Backtab.
    Key(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), Unconfirmed());
    Unconfirmed()->setFocus();
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), Unconfirmed());
    EXPECT_TRUE(Dialogs().OpenedUrls.empty());

    // The menu command opens them while the list has the focus.
    Unconfirmed()->setFocus();
    Ui().ViewQRZ->trigger();
    EXPECT_EQ(Dialogs().OpenedUrls, pages);
    EXPECT_TRUE(Dialogs().Messages.empty());
}

TEST_F(UnconfirmedLines, MoreThanFivePagesAreAskedForFirst) {
    std::string log = "<EOH>\n";
    // Seven calls with the same DXCC number share a single line, so one Enter asks for seven
    // pages, which is above the five that open without a question.
    for (int i = 0; i < 7; ++i)
        log += AdifRecord({{"CALL", "YA" + std::to_string(i)}, {"BAND", "20m"}, {"DXCC", "3"}});
    AnalyzeAndActivate(log);
    ASSERT_EQ(Ui().RichEditUnconfirmed->LineCount(), 1);
    // The answers are used up in order: the first question gets No, the second gets Yes.
    Dialogs().YesNoAnswers = {false, true};
    Unconfirmed()->setFocus();
    // The keypad's Enter is a different key code from the main Return key. The first attempt uses
    // one and the second the other, so both are covered. No click is needed, as the caret can only
    // be on the single line.
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Dialogs().Questions(), std::vector<std::string>{"Open 7 QRZ pages?"});
    EXPECT_TRUE(Dialogs().OpenedUrls.empty()) << "No opens none";
    Unconfirmed()->setFocus();
    Key(Qt::Key_Return);
    EXPECT_EQ(Dialogs().OpenedUrls.size(), 7u);
    // Checks the wording alone for a large count, where the number gets its thousands separator.
    EXPECT_EQ(OpenQrzPagesQuestion(2108), QStringLiteral("Open 2,108 QRZ pages?"));
}

TEST_F(QsoDetails, WithTheFocusElsewhereTabMovesOnAndViewWarns) {
    // Right after the analysis the needed list has the focus.
    ASSERT_EQ(QApplication::focusWidget(), Ui().RichEditNeeded);
    Key(Qt::Key_Tab);
    EXPECT_TRUE(Dialogs().OpenedUrls.empty());
    EXPECT_NE(QApplication::focusWidget(), Ui().RichEditNeeded) << "Tab keeps its normal meaning";

    Ui().ViewQRZ->trigger();
    EXPECT_TRUE(Dialogs().OpenedUrls.empty());
    // The whole message list is compared, so the warning must come exactly once and Tab must have
    // shown nothing.
    EXPECT_EQ(
        Dialogs().Messages,
        (std::vector<ShownMessage>{
            {MessageKind::Warning,
             "No call selected.  Please click on a line in the Worked But Unconfirmed list."}}));
}

TEST_F(QsoDetails, CopyCallSignsPutsTheCallsBetweenTheParenthesesOnTheClipboard) {
    ClickLine(0);
    // A known text goes onto the clipboard first, so the check below can pass only if the command
    // replaced it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Ui().CopyCallSigns1->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("N0CALL, N0CALL/P, ZA/N9CALL"));
    // The selection shrinks from the whole line, which the click selected, to just the calls that
    // were copied.
    EXPECT_EQ(Unconfirmed()->textCursor().selectedText(),
              QStringLiteral("N0CALL, N0CALL/P, ZA/N9CALL"));

    // Ctrl+C on the list is this command, not the list's own copy of its selection.
    ClickLine(1);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("DL1AAA"));
}

TEST_F(QsoDetails, UpAndDownMoveTheCaretLineAndShowItsDetailsForEnterViewAndCopy) {
    ClickLine(0);
    const QString line0 = QStringLiteral("Albania  (N0CALL, N0CALL/P, ZA/N9CALL)");
    // Read from the document because the record gives only a DXCC number and the entity name comes
    // from the analysis.
    const QString line1 = Unconfirmed()->document()->findBlockByNumber(1).text();
    struct Step {
        int key;
        QString selected;
        std::string call;  // the first page Enter opens
    };
    const Step steps[] = {
        {Qt::Key_Down, line1, "https://www.qrz.com/db/DL1AAA"},
        {Qt::Key_Down, line1, "https://www.qrz.com/db/DL1AAA"},  // the last line stays
        {Qt::Key_Up, line0, "https://www.qrz.com/db/N0CALL"},
        {Qt::Key_Up, line0, "https://www.qrz.com/db/N0CALL"},  // the first line stays
        {Qt::Key_Down, line1, "https://www.qrz.com/db/DL1AAA"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.selected.toStdString());
        Key(step.key);
        EXPECT_EQ(QApplication::focusWidget(), Unconfirmed());
        EXPECT_EQ(Unconfirmed()->textCursor().selectedText(), step.selected);
        const int line = Unconfirmed()->textCursor().blockNumber();
        EXPECT_EQ(Unconfirmed()->toolTip().toStdString(),
                  DetailTooltip(Ui().RichEditUnconfirmed->Details()[line]));
        // Shown at once beside the line, without the mouse.
        EXPECT_EQ(QToolTip::text(), Unconfirmed()->toolTip());
        QToolTip::hideText();
        // Opened pages add up over the steps; without this, front() would still give the page of
        // the first step.
        Dialogs().OpenedUrls.clear();
        Key(Qt::Key_Return);
        ASSERT_FALSE(Dialogs().OpenedUrls.empty());
        EXPECT_EQ(Dialogs().OpenedUrls.front(), step.call);
    }
    Ui().ViewQRZ->trigger();
    EXPECT_EQ(Dialogs().OpenedUrls.back(), "https://www.qrz.com/db/DL1AAA");
    // The context menu's QSO Details shows them again.
    F().findChild<QAction*>(QStringLiteral("ShowQsoDetails"))->trigger();
    EXPECT_EQ(QToolTip::text(), Unconfirmed()->toolTip());
    QToolTip::hideText();
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("DL1AAA"));
}

// Shift+F10 and the Menu key open the list's menu below the caret line, wherever the mouse
// is; its QSO Details shows the details again, by keyboard alone.
TEST_F(QsoDetails, ShiftF10AndTheMenuKeyOpenTheMenuAtTheCaretLine) {
    ClickLine(0);
    Key(Qt::Key_Down);
    QToolTip::hideText();
    const QRect caret = Unconfirmed()->cursorRect();
    // The menu is expected at the first pixel row under the caret. QRect's bottom is its last row
    // inside, so a caret with top 20 and height 15 has its bottom at 34 and the menu opens at 35,
    // then mapped to the screen.
    const QPoint below = Unconfirmed()->viewport()->mapToGlobal(caret.bottomLeft() + QPoint(0, 1));
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Both keys must give the same menu at the same place. The callback gets the open popup and
    // presses D in it, which chooses QSO Details.
    for (const Press& press : {Press{Qt::Key_F10, Qt::ShiftModifier}, Press{Qt::Key_Menu, {}}}) {
        SCOPED_TRACE(press.key);
        // QSO Details, chosen in the menu.
        const OpenedMenu menu =
            MenuOpenedByKey(Unconfirmed(), press.key, press.modifiers,
                            [](QWidget& popup) { QTest::keyClick(&popup, Qt::Key_D); });
        EXPECT_EQ(menu.Name, QStringLiteral("PopupMenu2"));
        EXPECT_EQ(menu.At, below);
        EXPECT_EQ(Unconfirmed()->textCursor().blockNumber(), 1) << "the caret line stays";
        const QString details =
            QString::fromStdString(DetailTooltip(Ui().RichEditUnconfirmed->Details()[1]));
        // Waits up to two seconds, because the tooltip need not be up yet when the helper returns.
        EXPECT_TRUE(QTest::qWaitFor([&details] { return QToolTip::text() == details; }, 2000))
            << "QSO Details chosen in the menu";
        QToolTip::hideText();
    }
    // Ctrl+D does it without the menu.
    QTest::keyClick(Unconfirmed(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(QToolTip::text().toStdString(),
              DetailTooltip(Ui().RichEditUnconfirmed->Details()[1]));
    QToolTip::hideText();
}

TEST_F(QsoDetails, AnEmptyListDoesNothingAndViewWarns) {
    // Naming another file is what leaves the list empty for this test.
    Ui().FileName->setText(QStringLiteral("other.adi"));
    Unconfirmed()->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    // The handlers are called directly on the window, so they run whatever state their menu
    // commands are in.
    F().CopyCallSigns1Click();
    F().RichEditUnconfirmedClick();
    Key(Qt::Key_Return);
    EXPECT_TRUE(Dialogs().OpenedUrls.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_TRUE(Unconfirmed()->toolTip().isEmpty());
    F().ViewQRZClick();
    // Warnings are counted over the whole test, so this also shows that the copy, the click and
    // Enter before it gave none.
    EXPECT_EQ(Dialogs().TextsOf(MessageKind::Warning).size(), 1u);
}

// Names with parentheses of their own: the calls are the line's contacts, not the text after
// the first "(".
TEST_F(UnconfirmedLines, CopyAndQrzTakeTheCallsOfEntitiesWithParenthesesInTheirNames) {
    AnalyzeAndActivate(
        "<EOH>\n" + AdifRecord({{"CALL", "VK9CX"}, {"BAND", "20m"}, {"DXCC", "38"}}) +
        AdifRecord({{"CALL", "VK9CX/P"}, {"BAND", "40m"}, {"DXCC", "38"}}) +
        AdifRecord({{"CALL", "JS6ABC"}, {"BAND", "20m"}, {"DXCC", "193"}, {"QSL_RCVD", "N"}}));
    // The index of a case is its line number. Cutting at the first "(" would take "Keeling" or
    // "Ryukyu Is." for the start of the calls, which these names are chosen to show.
    const struct {
        QString line;
        QString calls;
        std::vector<std::string> pages;
    } cases[] = {
        {"Cocos (Keeling) Islands  (VK9CX, VK9CX/P)",
         "VK9CX, VK9CX/P",
         {"https://www.qrz.com/db/VK9CX", "https://www.qrz.com/db/VK9CX/P"}},
        {"Okinawa (Ryukyu Is.)  (JS6ABC)", "JS6ABC", {"https://www.qrz.com/db/JS6ABC"}},
    };
    ASSERT_EQ(Unconfirmed()->document()->blockCount(), 2);
    for (int line = 0; line < 2; ++line) {
        const auto& c = cases[line];
        SCOPED_TRACE(c.line.toStdString());
        ASSERT_EQ(Unconfirmed()->document()->findBlockByNumber(line).text(), c.line);
        ClickLine(line);
        Ui().CopyCallSigns1->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.calls);
        EXPECT_EQ(Unconfirmed()->textCursor().selectedText(), c.calls);

        // Copying has narrowed the selection to the calls, so the line is clicked again to give
        // Enter the same start as after a user's click.
        ClickLine(line);
        Dialogs().OpenedUrls.clear();
        Key(Qt::Key_Return);
        EXPECT_EQ(Dialogs().OpenedUrls, c.pages);
    }
}

}  // namespace
}  // namespace zelvora::test
