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

class MainWindowResize : public ::testing::Test {
  protected:
    void ResizeTo(int w, int h) {
        F().resize(w, h);
        (void)QTest::qWaitFor(
            [&] {
                return F().width() == std::max(w, MainWindow::minW) &&
                       F().height() == std::max(h, MainWindow::minH);
            },
            2000);
        QCoreApplication::processEvents();
    }
    MainWindow& F() { return *form; }
    MainWindowControls& Ui() { return form.ui; }

    QtScratchFolder folder;
    QuietNetwork network;
    StartedForm form{QuietOptions(folder.Path(), network)};
};

TEST_F(MainWindowResize, The997PixelExample) {
    ResizeTo(997, 700);
    ASSERT_EQ(F().width(), 997);
    // RsidebarL = 718, mainW = 673, third = 219, list width 204, lefts 14, 234 and 453.
    for (QWidget* w :
         {static_cast<QWidget*>(Ui().IdentityPanel), static_cast<QWidget*>(Ui().AwardPanel),
          static_cast<QWidget*>(Ui().RadioBandBtn)})
        EXPECT_EQ(w->x(), 718) << w->objectName().toStdString();
    EXPECT_EQ(Ui().RadioModeBtn->x(), 718 + 249 - 105);
    EXPECT_EQ(Ui().LogFilePanel->width(), 673);
    EXPECT_EQ(Ui().ResultsPanel->width(), 673);
    EXPECT_EQ(Ui().RichEditConfirmed->geometry(),
              QRect(14, 67, 204, Ui().RichEditConfirmed->height()));
    EXPECT_EQ(Ui().RichEditUnconfirmed->x(), 234);
    EXPECT_EQ(Ui().RichEditNeeded->x(), 453);
    EXPECT_EQ(Ui().RichEditUnconfirmed->width(), 204);
    EXPECT_EQ(Ui().RichEditNeeded->width(), 204);
    EXPECT_EQ(Ui().UnconfirmedLabel->x(), 234);
    EXPECT_EQ(Ui().NeededLabel->x(), 453);
    EXPECT_EQ(Ui().ConfirmedLabel->x(), 14);
    EXPECT_EQ(Ui().AnalysisTypeLabel->width(), 673 - 31);
    EXPECT_EQ(Ui().ClickforDetailsLabel->width(), 673);

    // Heights follow the client area: Panel2 = ClientHeight - 86 - 25 - 52.
    const int client = F().centralWidget()->height();
    EXPECT_EQ(Ui().StatusBar1->geometry().bottom(), client - 1);
    EXPECT_EQ(Ui().ResultsPanel->height(), client - 86 - 25 - 52);
    const int listHeight = Ui().ResultsPanel->height() - (67 + 30);
    for (QTextEdit* list : Ui().ResultListBoxes()) EXPECT_EQ(list->height(), listHeight);
    EXPECT_EQ(Ui().ClickforDetailsLabel->y(), 67 + listHeight + 7);
    EXPECT_EQ(Ui().ProgressBar1->y(), Ui().StatusBar1->y() + (25 - 17) / 2);
}

TEST_F(MainWindowResize, ListsWidenEquallyAndTheSideBarKeepsItsDistance) {
    for (int w : {1200, 1601}) {
        SCOPED_TRACE(w);
        ResizeTo(w, 800);
        EXPECT_EQ(F().width() - Ui().IdentityPanel->x(), 997 - 718);
        const int third = (w - 294 + 15 - 45 - 15) / 3;
        for (QTextEdit* list : Ui().ResultListBoxes()) EXPECT_EQ(list->width(), third - 15);
        EXPECT_LE(Ui().RichEditNeeded->geometry().right(), Ui().ResultsPanel->width());
        EXPECT_LT(Ui().ResultsPanel->geometry().right(), Ui().AwardPanel->x());
    }
}

TEST_F(MainWindowResize, ShrinkingSpringsBackToTheMinimum) {
    ResizeTo(400, 300);
    EXPECT_EQ(F().width(), 986);
    EXPECT_EQ(F().height(), 622);
    EXPECT_EQ(Ui().IdentityPanel->x(), 986 - 294 + 15);
}

TEST_F(MainWindowResize, TheStatusLineShowsItsWholeTextBesideTheProgressBar) {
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
        QLabel* panel = Ui().StatusPanel;
        EXPECT_EQ(panel->text().toStdString(), c.text);
        const QRect panelRect(panel->mapTo(F().centralWidget(), QPoint(0, 0)), panel->size());
        EXPECT_GE(panel->contentsRect().width(),
                  panel->fontMetrics().horizontalAdvance(panel->text()));
        EXPECT_LE(panelRect.right(), F().centralWidget()->width());
        EXPECT_EQ(Ui().ProgressBar1->isVisible(), c.progress);
        if (c.progress) {
            const QRect bar = Ui().ProgressBar1->geometry();
            EXPECT_FALSE(bar.intersects(panelRect));
            EXPECT_GE(bar.width(), MainWindow::MinProgressWidth);
            EXPECT_LE(bar.right(), F().centralWidget()->width());
        }
    }
    F().ProgressHide();
}

}  // namespace
}  // namespace zelvora::test
