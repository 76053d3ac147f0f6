// The application's general error report: an exception that escapes an event handler is
// shown in an error box with its text, and the event loop goes on.
#pragma once

#include <QApplication>
#include <exception>

#include "base/DialogService.h"

namespace zelvora {

inline constexpr const char* OutOfMemoryCommandText =
    "Not enough memory to carry out this command.";

// The error box of the general report, with the exception's text, or OutOfMemoryCommandText
// for std::bad_alloc; without a dialog service the text goes to stderr.
void ReportError(DialogService* dialogs, const std::exception& error);

class ErrorReportingApplication : public QApplication {
  public:
    ErrorReportingApplication(int& argc, char** argv);

    // Where the report is shown; none until the program's windows exist.
    void SetErrorDialogs(DialogService* dialogs) { dialogs_ = dialogs; }
    DialogService* ErrorDialogs() const { return dialogs_; }

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    DialogService* dialogs_ = nullptr;
};

}  // namespace zelvora
