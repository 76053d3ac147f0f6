// Copies too large to make at once: built on a worker thread while the window answers, put
// on the clipboard whole and as the copy made at once would be, or not at all when cancelled.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>

#include "WindowTestSupport.h"
#include "ui/BackgroundCopy.h"
#include "ui/Clipboard.h"
#include "ui/EntryListView.h"
#include "ui/SetAsideListForm.h"

namespace zelvora::test {
namespace {

QString ClipboardText() {
    return QGuiApplication::clipboard()->text();
}

// Counts the event loop's 10 ms ticks while a copy is being made.
class TickCounter {
  public:
    TickCounter() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { ++ticks_; });
        timer_.start(10);
    }
    int Ticks() const { return ticks_; }

  private:
    QTimer timer_;
    int ticks_ = 0;
};

TEST(CopyTexts, ASpanOfLinesReadsAsTheTextBoxsOwnCopyOfIt) {
    const std::vector<std::string> lines = {"Albania  (ZA1A, ZA/N9CALL)", "",
                                            "S\xC3\xA3o Tom\xC3\xA9  (S92X)",
                                            "Emoji \xF0\x9F\x93\xBB land  (E1A)", "Zambia"};
    QTextEdit box;
    box.setPlainText(
        QStringLiteral("Albania  (ZA1A, ZA/N9CALL)\n\nS\u00e3o Tom\u00e9  (S92X)\n"
                       "Emoji \U0001F4FB land  (E1A)\nZambia"));
    struct Case {
        int from, to;  // positions in the box
    };
    const Case cases[] = {
        {0, 7},    // inside the first line
        {3, 40},   // over the empty line into the third
        {0, 28},   // the first line and the empty one whole
        {31, 55},  // through the emoji, a pair of UTF-16 units
        {0, 72},   // everything
        {60, 72},  // the end of the last line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << ".." << c.to);
        QTextCursor cursor(box.document());
        cursor.setPosition(c.from);
        cursor.setPosition(std::min(c.to, box.document()->characterCount() - 1),
                           QTextCursor::KeepAnchor);
        const QTextBlock first = box.document()->findBlock(cursor.selectionStart());
        const QTextBlock last = box.document()->findBlock(cursor.selectionEnd());
        const LineSpan span{static_cast<std::size_t>(first.blockNumber()),
                            cursor.selectionStart() - first.position(),
                            static_cast<std::size_t>(last.blockNumber()),
                            cursor.selectionEnd() - last.position()};
        WorkProgress progress;
        EXPECT_EQ(SpanText(lines, span, progress), cursor.selection().toPlainText());
    }
}

// Enough lines of "N0CALL12345\tAtlantis ... " that their text is past kCopyAtOnceBytes.
std::vector<std::string> LargeList(const char* tag) {
    std::vector<std::string> lines;
    for (std::size_t bytes = 0; bytes <= 2 * kCopyAtOnceBytes;) {
        lines.push_back("N" + std::to_string(lines.size()) + "CALL\t" + tag +
                        "\t2024/03/15\t12:34\t20M\tCW\tcountry not in the country list");
        bytes += lines.back().size() + 1;
    }
    return lines;
}

class LargeCopy : public ::testing::Test {
  protected:
    void SetUp() override { QGuiApplication::clipboard()->setText(QStringLiteral("kept")); }
    bool WaitForCopy(const BackgroundCopy& copy) {
        return QTest::qWaitFor([&copy] { return !copy.Running(); }, 60000);
    }

    QWidget window;
    BackgroundCopy copy{&window};
    const BackgroundCopy::SharedLines lines =
        std::make_shared<const std::vector<std::string>>(LargeList("Atlantis"));
    const QString header = QStringLiteral("log.adi \u2014 Country Errors (n)\n");
};

TEST_F(LargeCopy, IsMadeWhileTheWindowAnswersAndEndsAsTheCopyMadeAtOnce) {
    ListToClipboard(*lines, header);
    const QString atOnce = ClipboardText();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));

    TickCounter ticks;
    copy.CopyList(lines, header);
    ASSERT_TRUE(copy.Running());
    EXPECT_EQ(ClipboardText(), QStringLiteral("kept")) << "nothing until the text is whole";
    // A second copy meanwhile is not made: the first one's progress window comes forward.
    copy.CopyList(std::make_shared<const std::vector<std::string>>(), QStringLiteral("other\n"));
    ASSERT_TRUE(WaitForCopy(copy));
    EXPECT_GE(ticks.Ticks(), 1) << "the event loop went on";
    EXPECT_EQ(ClipboardText(), atOnce);
    auto* progress = window.findChild<QProgressDialog*>(QStringLiteral("CopyProgress"));
    ASSERT_NE(progress, nullptr);
    QTest::qWait(500);
    EXPECT_FALSE(progress->isVisible()) << "a copy quicker than the window's delay shows none";
}

TEST_F(LargeCopy, CancelLeavesTheClipboardAsItWas) {
    copy.CopyList(lines, header);
    auto* progress = window.findChild<QProgressDialog*>(QStringLiteral("CopyProgress"));
    ASSERT_NE(progress, nullptr);
    auto* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    ASSERT_TRUE(WaitForCopy(copy));
    EXPECT_EQ(ClipboardText(), QStringLiteral("kept"));

    // The rows of a selection likewise.
    copy.CopyRows(lines, {{0, static_cast<int>(lines->size()) - 1}}, 2 * kCopyAtOnceBytes);
    copy.Cancel();
    ASSERT_TRUE(WaitForCopy(copy));
    EXPECT_EQ(ClipboardText(), QStringLiteral("kept"));
}

TEST_F(LargeCopy, TheCountryErrorsWindowCopiesTheListItShowedWhenAsked) {
    auto errors = std::make_shared<SetAsideList>();
    for (int i = 0; i < 30000; ++i)
        errors->Add({.country = "Atlantis",
                     .call = "N" + std::to_string(i) + "CALL",
                     .date = "2024/03/15",
                     .time = "12:34",
                     .band = "20M",
                     .mode = "CW",
                     .reason = "country not in the country list"});
    RecordingWindowDialogs dialogs;
    CountryErrorsWindow form(dialogs, nullptr);
    form.SetList(errors, QStringLiteral("/logs/log.adi"));
    form.show();
    auto* view = Child<EntryListView>(form, "RichEdit1");
    QString expected = QStringLiteral("log.adi \u2014 Country Errors (30,000)\n") +
                       QStringLiteral("Logged countries not in current country list:\n");
    for (const std::string& entry : errors->ByCall.Entries())
        expected += QString::fromStdString(entry) + '\n';
    const BackgroundCopy* copying = &form.Copying();
    const auto waitForCopy = [copying] {
        return QTest::qWaitFor([copying] { return !copying->Running(); }, 60000);
    };

    // Every line selected: the lines in list order, as the view's own selection text.
    view->selectAll();
    const QString selected = view->SelectedText();
    ASSERT_GT(static_cast<std::size_t>(selected.size()), kCopyAtOnceBytes);
    Child<QAction>(form, "CopySelection1")->trigger();
    ASSERT_TRUE(copying->Running());
    ASSERT_TRUE(waitForCopy());
    EXPECT_EQ(ClipboardText(), selected);

    // A new analysis replaces the list while the copy is being made: the copy is of the list
    // the user saw.
    Child<QPushButton>(form, "CopyListBtn")->click();
    ASSERT_TRUE(copying->Running());
    form.SetList(std::make_shared<SetAsideList>(), QStringLiteral("/logs/other.adi"));
    errors.reset();
    ASSERT_TRUE(waitForCopy());
    EXPECT_EQ(ClipboardText(), expected);
}

// The main window's lists of a log worked by many distinct calls, none confirmed: the
// unconfirmed lines list them all.
class LargeMainWindowCopy : public AnalysisWindowTest {
  protected:
    void SetUp() override {
        AnalysisWindowTest::SetUp();
        log_ = "<EOH>\n";
        for (int i = 0; i < 150000; ++i)
            log_ += AdifRecord({{"CALL", "K" + std::to_string(100000 + i)},
                                {"BAND", "20m"},
                                {"MODE", "CW"},
                                {"DXCC", std::to_string(1 + i % 300)}});
        Analyze(log_);
        Dialogs().Messages.clear();
    }
    bool WaitForCopy() {
        return QTest::qWaitFor([this] { return !F().Copying().Running(); }, 60000);
    }

    std::string log_;
};

TEST_F(LargeMainWindowCopy, CopyListAndCopySelectionEndAsTheCopiesMadeAtOnce) {
    QTextEdit* box = Ui().RichEditUnconfirmed;
    const QString shown = box->toPlainText();
    ASSERT_GT(static_cast<std::size_t>(shown.size()), kCopyAtOnceBytes);
    const QString heading = QStringLiteral(
                                "log.adi \u2014 DX Analysis, Mixed, Any Mode \u2014 "
                                "Worked But Unconfirmed (%1)\n")
                                .arg(box->document()->blockCount());
    TickCounter ticks;
    Ui().CopyUnconfirmedList1->trigger();
    ASSERT_TRUE(F().Copying().Running());
    // The analysis of another log while the copy is being made: the copy is of the lists it
    // was asked of.
    Analyze("<EOH>\n" +
            AdifRecord({{"CALL", "ZA1A"}, {"BAND", "20m"}, {"MODE", "CW"}, {"DXCC", "7"}}));
    ASSERT_EQ(Ui().RichEditUnconfirmed->toPlainText(), QStringLiteral("Albania  (ZA1A)"));
    ASSERT_TRUE(WaitForCopy());
    EXPECT_EQ(ClipboardText(), heading + shown + '\n');
    EXPECT_GE(ticks.Ticks(), 1);

    // A selection from the middle of the first line into the last: what the box's own copy
    // of it gives.
    Analyze(log_);
    QTextCursor cursor(box->document());
    cursor.setPosition(5);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 3);
    box->setTextCursor(cursor);
    const QString selected = cursor.selection().toPlainText();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    Child<QAction>(F(), "CopySelection2")->trigger();
    ASSERT_TRUE(F().Copying().Running());
    EXPECT_EQ(ClipboardText(), QStringLiteral("kept"));
    ASSERT_TRUE(WaitForCopy());
    EXPECT_EQ(ClipboardText(), selected);
}

}  // namespace
}  // namespace zelvora::test
