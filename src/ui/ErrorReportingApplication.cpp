#include "ui/ErrorReportingApplication.h"

#include <cstdio>
#include <new>
#include <stdexcept>

namespace zelvora {

void ReportError(DialogService* dialogs, const std::exception& error) {
    // Refused memory has no text, only the exception's name; what the command had taken is
    // freed by now, so the box has room.
    const char* text =
        dynamic_cast<const std::bad_alloc*>(&error) ? OutOfMemoryCommandText : error.what();
    if (dialogs)
        dialogs->ShowMessage(MessageKind::Error, text);
    else
        std::fprintf(stderr, "%s\n", text);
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
