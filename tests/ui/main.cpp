// GoogleTest main for the window tests: one application for the whole run, with the
// program's general error report and tooltip time.
#include <gtest/gtest.h>

#include "ui/ErrorReportingApplication.h"
#include "ui/TooltipTime.h"

int main(int argc, char** argv) {
    zelvora::ErrorReportingApplication app(argc, argv);
    // A test closes many main windows; the application must not start quitting.
    app.setQuitOnLastWindowClosed(false);
    app.installEventFilter(new zelvora::TooltipTime(&app));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
