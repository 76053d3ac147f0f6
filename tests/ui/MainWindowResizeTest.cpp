// The main window's layouts: the lists grow with the window, the side bar keeps its width at
// the right edge, and the smallest window fits a small screen.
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

// One window lives through a whole test, so its size, band list and progress bar carry over from
// one step of a loop to the next.
class MainWindowResize : public ::testing::Test {
  protected:
    // A window does not become smaller than its layout allows, so the wait is for the larger of
    // the wish and the minimum in each direction. With a minimum of 880x470, ResizeTo(400, 300)
    // would wait for 880x470.
    void ResizeTo(int w, int h) {
        F().resize(w, h);
        const QSize expected = QSize(w, h).expandedTo(F().minimumSizeHint());
        (void)QTest::qWaitFor([&] { return F().size() == expected; }, 2000);
        // Lets pending layout work finish, so that the positions read afterwards belong to the new
        // size.
        QCoreApplication::processEvents();
    }
    MainWindow& F() { return *form; }
    MainWindowControls& Ui() { return form.ui; }

    QtScratchFolder folder;
    QuietNetwork network;
    // Declared last because its options use the folder and the network, which must also outlive
    // the window.
    StartedForm form{QuietOptions(folder.Path(), network)};
};

TEST_F(MainWindowResize, ListsGrowWithTheWindowAndTheSideBarKeepsItsWidth) {
    ResizeTo(1000, 650);
    const int sideWidth = Ui().IdentityPanel->width();
    const int listHeight = Ui().RichEditConfirmed->height();
    // Zero lets the first size pass; from then on each list must be wider than at the size before.
    int previous = 0;
    for (const QSize size : {QSize(1000, 650), QSize(1280, 800), QSize(1700, 1000)}) {
        SCOPED_TRACE(size.width());
        ResizeTo(size.width(), size.height());
        EXPECT_EQ(Ui().IdentityPanel->width(), sideWidth);
        const QRect results = Ui().ResultsPanel->geometry();
        // QRect::right() is x + width - 1, so a strict comparison allows touching but no overlap:
        // a panel at 0 with width 700 ends at 699, and its neighbour may begin at 700.
        EXPECT_LT(results.right(), Ui().AwardPanel->x());
        EXPECT_GT(Ui().RichEditConfirmed->width(), previous);
        previous = Ui().RichEditConfirmed->width();
        // The calls' list is the widest; the outer two share alike, side by side in order.
        EXPECT_GT(Ui().RichEditUnconfirmed->width(), Ui().RichEditConfirmed->width());
        // The outer lists have equal shares, but an odd number of pixels cannot be split evenly,
        // hence the tolerance of 1.
        EXPECT_NEAR(Ui().RichEditNeeded->width(), Ui().RichEditConfirmed->width(), 1);
        EXPECT_LT(Ui().RichEditConfirmed->geometry().right(), Ui().RichEditUnconfirmed->x());
        EXPECT_LT(Ui().RichEditUnconfirmed->geometry().right(), Ui().RichEditNeeded->x());
        EXPECT_LE(Ui().RichEditNeeded->geometry().right(), results.width());
        for (QTextEdit* list : Ui().ResultListBoxes())
            EXPECT_EQ(list->height(), Ui().RichEditConfirmed->height());
        // The status line spans the bottom of the client area.
        EXPECT_EQ(Ui().StatusBar1->geometry().bottom(), F().centralWidget()->height() - 1);
        EXPECT_EQ(Ui().StatusBar1->width(), F().centralWidget()->width());
    }
    EXPECT_GT(Ui().RichEditConfirmed->height(), listHeight);
}

// At scale 2 a 1920x1080 screen is 960x540 logical pixels: the smallest window, title bar
// and desktop panel included, fits it with either band list.
TEST_F(MainWindowResize, TheSmallestWindowFitsASmallScreen) {
    for (const bool more : {false, true}) {
        SCOPED_TRACE(more);
        // The action toggles the band list, so it is triggered only if the window is not yet in
        // the wanted state.
        if (F().MoreBands() != more) Ui().MoreBands1->trigger();
        QCoreApplication::processEvents();
        const QSize smallest = F().minimumSizeHint();
        // The limits of 900 and 480 leave 60 logical pixels in each direction of the 960x540
        // screen for the title bar and the desktop's panel.
        EXPECT_LE(smallest.width(), 900);
        EXPECT_LE(smallest.height(), 480);
        // Asks for less than the minimum in both directions, so the window must stop exactly at
        // its smallest size.
        ResizeTo(400, 300);
        EXPECT_EQ(F().size(), smallest);
        // Nothing overlaps at that size.
        EXPECT_LT(Ui().LogFilePanel->geometry().right(), Ui().IdentityPanel->x());
        EXPECT_LT(Ui().IdentityPanel->geometry().bottom(), Ui().AwardPanel->y());
        EXPECT_LE(Ui().RadioBandBtn->geometry().bottom(), Ui().StatusBar1->y());
        EXPECT_LE(Ui().ResultsPanel->geometry().bottom(), Ui().StatusBar1->y());
        for (QTextEdit* list : Ui().ResultListBoxes()) EXPECT_GE(list->height(), 100);
    }
}

TEST_F(MainWindowResize, TheStatusLineShowsItsWholeTextBesideTheProgressBar) {
    const std::string shortText = "Analyzing log...";
    const std::string longPath =
        "Parsing /home/operator/Documents/Amateur Radio/Logbook exports/2024/"
        "does-not-exist-in-this-folder.adi";
    // The cases run in this order on the same window, so the bar goes away and comes back, and a
    // short and an empty text follow a long one; nothing of the earlier state may remain.
    const struct {
        int width;
        bool progress;
        std::string text;
    } cases[] = {
        {1000, true, longPath},  {1000, false, longPath}, {1400, true, longPath},
        {1000, true, shortText}, {1000, true, ""},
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
        QLabel* panel = Ui().StatusPanel;
        EXPECT_EQ(panel->text().toStdString(), c.text);
        // Panel and bar are both mapped into the status bar's coordinates, since positions
        // relative to different parents could not be compared.
        const QRect panelRect(panel->mapTo(Ui().StatusBar1, QPoint(0, 0)), panel->size());
        // The room inside the label must hold the full width of the text in its own font, so that
        // the end of the long path is not cut off.
        EXPECT_GE(panel->contentsRect().width(),
                  panel->fontMetrics().horizontalAdvance(panel->text()));
        EXPECT_LE(panelRect.right(), Ui().StatusBar1->width());
        EXPECT_EQ(Ui().ProgressBar1->isVisible(), c.progress);
        if (c.progress) {
            const QRect bar(Ui().ProgressBar1->mapTo(Ui().StatusBar1, QPoint(0, 0)),
                            Ui().ProgressBar1->size());
            EXPECT_FALSE(bar.intersects(panelRect));
            // The long text may narrow the bar, but not below its minimum width.
            EXPECT_GE(bar.width(), MainWindow::MinProgressWidth);
            EXPECT_LE(bar.right(), Ui().StatusBar1->width());
        }
    }
    F().ProgressHide();
}

}  // namespace
}  // namespace zelvora::test
