// A printout painted on a worker thread: the window goes on painting and answering, a progress
// window offers Cancel, and a printout that could not be made is reported.
#pragma once

#include <QObject>
#include <memory>

#include "ui/BackgroundTask.h"
#include "ui/Printout.h"
#include "ui/UiDialogService.h"

class QPrinter;
class QWidget;

namespace zelvora {

// "The printout could not be made: <where> cannot be written." for a file, the printer's name
// otherwise.
QString PrintFailedText(const QPrinter& printer);

class BackgroundPrint : public QObject {
  public:
    // The progress window opens over `window`.
    BackgroundPrint(UiDialogService& dialogs, QWidget* window);
    BackgroundPrint(const BackgroundPrint&) = delete;
    BackgroundPrint& operator=(const BackgroundPrint&) = delete;

    // True, with the progress window brought to the front, while a printout is being made:
    // one at a time.
    bool Busy();
    // Paints the printout on a worker thread; the printer and the printout's rows are the
    // worker's until it ends.
    void Start(std::unique_ptr<QPrinter> printer, Printout printout);
    bool Running() const { return task_->Running(); }
    // How the last printout ended.
    const PrintEnd& LastEnd() const { return lastEnd_; }

  private:
    UiDialogService& dialogs_;
    // Cancels the printout in progress and waits for its thread when the window goes.
    BackgroundTask* task_;
    PrintEnd lastEnd_;
};

}  // namespace zelvora
