#include "ui/ErrorReportingApplication.h"

#include <cstdio>
#include <stdexcept>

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
    } catch (...) {
        ReportError(dialogs_, std::runtime_error("An unexpected error occurred."));
    }
    return false;
}

}  // namespace zelvora
