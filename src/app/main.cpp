// Zelvora: the desktop program.
#include <QIcon>
#include <cstring>
#include <iostream>

#include "engine/Session.h"
#include "ui/AppInfo.h"
#include "ui/ErrorReportingApplication.h"
#include "ui/FileNames.h"
#include "ui/MainWindow.h"
#include "ui/QtDialogService.h"
#include "ui/TooltipTime.h"

namespace {

constexpr const char* UsageText =
    "usage: zelvora [0] [LOG.adi]\n"
    "       zelvora --help | --version\n"
    "\n"
    "Shows where an ADIF log stands on the DXCC and Worked All States awards.\n"
    "  0          skip the check for a new version at this start\n"
    "  LOG.adi    analyse this log at once\n";

}  // namespace

int main(int argc, char** argv) {
    // Answered before any window system is needed, so they work in a terminal without one.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << UsageText;
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "zelvora " << zelvora::FileVersion() << '\n';
            return 0;
        }
    }

    zelvora::ErrorReportingApplication app(argc, argv);
    // Qt has taken its own options (-platform, -style, ...) out of argv by now. The rest are
    // read as their bytes: a log name need not be UTF-8.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--", 2) == 0) {
            std::cerr << "zelvora: unknown option " << argv[i] << '\n' << UsageText;
            return 2;
        }
        arguments << zelvora::NameFromBytes(argv[i]);
    }

    app.setWindowIcon(QIcon(QStringLiteral(":/icons/zelvora-256.png")));
    app.installEventFilter(new zelvora::TooltipTime(&app));

    zelvora::Session session;
    zelvora::QtDialogService dialogs;
    app.SetErrorDialogs(&dialogs);

    zelvora::MainWindowOptions options = zelvora::ProgramOptions(arguments);
    dialogs.SetDocumentsFolder(options.DocumentsFolder);
    zelvora::MainWindow window(session, dialogs, std::move(options));
    dialogs.SetParentWindow(&window);
    window.UseNetwork();
    window.show();
    return app.exec();
}
