// The resize rule: a fixed side bar at the right edge, three lists sharing the rest equally,
// and a minimum size the window springs back to.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>

#include "WindowTestSupport.h"
#include "ui/RadioGroup.h"

namespace zelvora::test {
namespace {

// Starts a real main window, resizes it and compares widget geometry with numbers worked out from
// the window width. The tests go through ResizeTo, which runs the event loop until the size has
// settled, and only then read positions through F(). The side bar's left edge stays 279 pixels
// from the right edge, the main panels end before it, and the three lists divide the rest by
// integer division, so a change to one offset shifts several expectations at once.
class MainFormResize : public ::testing::Test {
  protected:
    void ResizeTo(int w, int h) {
        F().resize(w, h);
        (void)QTest::qWaitFor(
            [&] {
                // A request below the minimum settles at the minimum: 400 by 300 waits for 986 by
                // 622. A timeout is not reported here, so it shows up in the caller's own
                // expectations.
                return F().width() == std::max(w, TForm1::minW) &&
                       F().height() == std::max(h, TForm1::minH);
            },
            2000);
        QCoreApplication::processEvents();
    }
    TForm1& F() { return *form; }

    QtScratchFolder folder;
    QuietNetwork network;
    // Declared last because its options are built from folder and network; it is also destroyed
    // first, while both still exist.
    StartedForm form{QuietOptions(folder.Path(), network)};
};

TEST_F(MainFormResize, The997PixelExample) {
    ResizeTo(997, 700);
    // The pixel values below hold for this width only, so another width ends the test here.
    ASSERT_EQ(F().width(), 997);
    // RsidebarL = 718, mainW = 673, third = 219, list width 204, lefts 14, 234 and 453.
    for (QWidget* w : {static_cast<QWidget*>(F().Panel3), static_cast<QWidget*>(F().Panel4),
                       static_cast<QWidget*>(F().RadioBandBtn)})
        EXPECT_EQ(w->x(), 718) << w->objectName().toStdString();
    EXPECT_EQ(F().RadioModeBtn->x(), 718 + 249 - 105);
    EXPECT_EQ(F().Panel1->width(), 673);
    EXPECT_EQ(F().Panel2->width(), 673);
    EXPECT_EQ(F().RichEditConfirmed->geometry(),
              QRect(14, 67, 204, F().RichEditConfirmed->height()));
    EXPECT_EQ(F().RichEditUnconfirmed->x(), 234);
    EXPECT_EQ(F().RichEditNeeded->x(), 453);
    EXPECT_EQ(F().RichEditUnconfirmed->width(), 204);
    EXPECT_EQ(F().RichEditNeeded->width(), 204);
    EXPECT_EQ(F().UnconfirmedLabel->x(), 234);
    EXPECT_EQ(F().NeededLabel->x(), 453);
    EXPECT_EQ(F().ConfirmedLabel->x(), 14);
    EXPECT_EQ(F().AnalysisTypeLabel->width(), 673 - 31);
    EXPECT_EQ(F().ClickforDetailsLabel->width(), 673);

    // Heights follow the client area: Panel2 = ClientHeight - 86 - 25 - 52.
    const int client = F().centralWidget()->height();
    // QRect::bottom() is y + height - 1, so a bar flush with the client area ends at client - 1.
    EXPECT_EQ(F().StatusBar1->geometry().bottom(), client - 1);
    EXPECT_EQ(F().Panel2->height(), client - 86 - 25 - 52);
    // 67 pixels above the list and 30 below it; the details label starts 7 pixels into those 30.
    const int listHeight = F().Panel2->height() - (67 + 30);
    for (QTextEdit* list : F().ResultListBoxes()) EXPECT_EQ(list->height(), listHeight);
    EXPECT_EQ(F().ClickforDetailsLabel->y(), 67 + listHeight + 7);
    EXPECT_EQ(F().ProgressBar1->y(), F().StatusBar1->y() + (25 - 17) / 2);
}

TEST_F(MainFormResize, ListsWidenEquallyAndTheSideBarKeepsItsDistance) {
    for (int w : {1200, 1601}) {
        SCOPED_TRACE(w);
        ResizeTo(w, 800);
        EXPECT_EQ(F().width() - F().Panel3->x(), 997 - 718);
        // For 1200 this is 861 / 3 = 287 and a list width of 272; for 1601 it is 1262 / 3 = 420
        // with the remainder dropped, and a width of 405.
        const int third = (w - 294 + 15 - 45 - 15) / 3;
        for (QTextEdit* list : F().ResultListBoxes()) EXPECT_EQ(list->width(), third - 15);
        EXPECT_LE(F().RichEditNeeded->geometry().right(), F().Panel2->width());
        EXPECT_LT(F().Panel2->geometry().right(), F().Panel4->x());
    }
}

TEST_F(MainFormResize, ShrinkingSpringsBackToTheMinimum) {
    ResizeTo(400, 300);
    EXPECT_EQ(F().width(), 986);
    EXPECT_EQ(F().height(), 622);
    EXPECT_EQ(F().Panel3->x(), 986 - 294 + 15);
}

TEST_F(MainFormResize, TheStatusLineShowsItsWholeTextBesideTheProgressBar) {
    const std::string shortText = "Analyzing log...";
    const std::string longPath =
        "Parsing /home/operator/Documents/Amateur Radio/Logbook exports/2024/"
        "does-not-exist-in-this-folder.adi";
    const struct {
        int width;
        bool progress;
        std::string text;
    } cases[] = {
        {986, true, longPath},  {986, false, longPath}, {1400, true, longPath},
        {986, true, shortText}, {986, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " " << c.progress << " " << c.text);
        ResizeTo(c.width, 700);
        if (c.progress)
            F().ProgressStart(100);
        else
            F().ProgressHide();
        F().UpdateStatus(c.text);
        QCoreApplication::processEvents();
        QLabel* panel = F().StatusPanel;
        EXPECT_EQ(panel->text().toStdString(), c.text);
        // Mapped to the central widget so that the panel can be compared with the progress bar's
        // rectangle.
        const QRect panelRect(panel->mapTo(F().centralWidget(), QPoint(0, 0)), panel->size());
        // The text fits when the drawable width is at least its advance; the empty text needs 0.
        EXPECT_GE(panel->contentsRect().width(),
                  panel->fontMetrics().horizontalAdvance(panel->text()));
        EXPECT_LE(panelRect.right(), F().centralWidget()->width());
        EXPECT_EQ(F().ProgressBar1->isVisible(), c.progress);
        if (c.progress) {
            const QRect bar = F().ProgressBar1->geometry();
            EXPECT_FALSE(bar.intersects(panelRect));
            EXPECT_GE(bar.width(), TForm1::MinProgressWidth);
            EXPECT_LE(bar.right(), F().centralWidget()->width());
        }
    }
    F().ProgressHide();
}

}  // namespace
}  // namespace zelvora::test
