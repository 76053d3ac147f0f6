// Zelvora: the desktop program.
#include <QIcon>

#include "ErrorReportingApplication.h"
#include "MainForm.h"
#include "QtDialogService.h"
#include "Session.h"
#include "TooltipTime.h"

int main(int argc, char** argv) {
    zelvora::ErrorReportingApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/zelvora-256.png")));
    app.installEventFilter(new zelvora::TooltipTime(&app));

    zelvora::Session session;
    zelvora::QtDialogService dialogs;
    app.SetErrorDialogs(&dialogs);

    const QStringList arguments = app.arguments().mid(1);
    zelvora::TForm1 Form1(session, dialogs, zelvora::ProgramOptions(arguments));
    dialogs.SetParentWindow(&Form1);
    Form1.UseNetwork();
    Form1.show();
    return app.exec();
}
