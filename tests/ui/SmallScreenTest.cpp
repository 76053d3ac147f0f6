// At scale 2 on a 1920x1080 screen (960x540 device-independent pixels, the ui_small_screen
// test) every window, with its buttons, lies on the screen. On a larger screen there is
// nothing to cut, so the test is skipped there.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "WindowTestSupport.h"

namespace zelvora::test {
namespace {

// A frame or button outside the screen's free area is one the user may not reach.
void ExpectOnScreen(const QWidget& window, const QRect& area) {
    SCOPED_TRACE(window.objectName().toStdString());
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(&window)) continue;
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(area.contains(onScreen)) << button->text().toStdString();
    }
}

class SmallScreenTest : public AnalysisWindowTest {};

TEST_F(SmallScreenTest, EveryWindowKeepsItsButtonsOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.height() > 600) GTEST_SKIP() << "a screen with room for every window";

    Analyze("<EOH>\n" +
            AdifRecord({{"CALL", "ZA1A"},
                        {"BAND", "20m"},
                        {"MODE", "CW"},
                        {"COUNTRY", "Albania"},
                        {"QSL_RCVD", "Y"}}) +
            AdifRecord({{"CALL", "XX9ZZ"}, {"BAND", "20m"}, {"COUNTRY", "Nowhere"}}) +
            AdifRecord({{"CALL", "T8ZZ"},
                        {"BAND", "20m"},
                        {"COUNTRY", "Palau"},
                        {"COMMENT", "Zelvora-Ignore"}}));
    ASSERT_TRUE(form->session.Result);
    ExpectOnScreen(F(), area);

    int seen = 0;
    Dialogs().OnModal = [&](QDialog& window) {
        ExpectOnScreen(window, area);
        ++seen;
    };
    for (QAction* action : {Ui().Summary1, Ui().CountryErrors1, Ui().IgnoredCountries1,
                            Ui().CountryList1, Ui().Help1, Ui().ReleaseNotes1, Ui().About1}) {
        SCOPED_TRACE(action->text().toStdString());
        const int before = seen;
        action->trigger();
        EXPECT_EQ(seen, before + 1);
    }
    Dialogs().OnModal = nullptr;
}

}  // namespace
}  // namespace zelvora::test
