#include "ErrorReportingApplication.h"

#include <cstdio>

namespace zelvora {

void ReportError(DialogService* dialogs, const std::exception& error) {
    if (dialogs)
        dialogs->ShowMessage(MessageKind::Error, error.what());
    else
        std::fprintf(stderr, "%s\n", error.what());
}

ErrorReportingApplication::ErrorReportingApplication(int& argc, char** argv)
    : QApplication(argc, argv) {}

bool ErrorReportingApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportError(dialogs_, error);
    }
    return false;
}

}  // namespace zelvora
