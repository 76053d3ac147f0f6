// A printout painted on a worker thread: the window goes on painting and answering, a progress
// window offers Cancel, and a printout that could not be made is reported.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <thread>

#include "ui/Printout.h"
#include "ui/UiDialogService.h"

class QPrinter;
class QProgressDialog;
class QTimer;
class QWidget;

namespace zelvora {

// "The printout could not be made: <where> cannot be written." for a file, the printer's name
// otherwise.
QString PrintFailedText(const QPrinter& printer);

class BackgroundPrint : public QObject {
  public:
    // The progress window opens over `window`.
    BackgroundPrint(UiDialogService& dialogs, QWidget* window);
    // Cancels the printout in progress and waits for its thread.
    ~BackgroundPrint() override;
    BackgroundPrint(const BackgroundPrint&) = delete;
    BackgroundPrint& operator=(const BackgroundPrint&) = delete;

    // True, with the progress window brought to the front, while a printout is being made:
    // one at a time.
    bool Busy();
    // Paints the printout on a worker thread; the printer and the printout's rows are the
    // worker's until it ends.
    void Start(std::unique_ptr<QPrinter> printer, Printout printout);
    void Cancel();
    bool Running() const { return job_ != nullptr; }
    // How the last printout ended.
    const PrintEnd& LastEnd() const { return lastEnd_; }

  private:
    struct Job;
    void Poll();

    UiDialogService& dialogs_;
    QPointer<QWidget> window_;
    QTimer* poll_;
    QProgressDialog* progressWindow_ = nullptr;
    std::shared_ptr<Job> job_;
    std::thread worker_;
    PrintEnd lastEnd_;
};

}  // namespace zelvora
