/*
 * Paints a printout through a BackgroundTask and reports a failure on the window's thread. Start
 * moves the printer and the printout into a shared job, the worker writes the job's end, and the
 * finished callback copies that end to lastEnd_.
 */
#include "ui/BackgroundPrint.h"

#include <QPrinter>
#include <QWidget>

namespace zelvora {

QString PrintFailedText(const QPrinter& printer) {
    const QString where = printer.outputFileName().isEmpty()
                              ? QStringLiteral("the printer \"%1\"").arg(printer.printerName())
                              : QStringLiteral("\"%1\"").arg(printer.outputFileName());
    return QStringLiteral("The printout could not be made: %1 cannot be written.").arg(where);
}

BackgroundPrint::BackgroundPrint(UiDialogService& dialogs, QWidget* window)
    : QObject(window),
      dialogs_(dialogs),
      task_(
          new BackgroundTask(window, QStringLiteral("PrintProgress"), QStringLiteral("Printing"))) {
    task_->setParent(this);
}

bool BackgroundPrint::Busy() {
    return task_->Busy();
}

void BackgroundPrint::Start(std::unique_ptr<QPrinter> printer, Printout printout) {
    if (Running()) return;
    struct Job {
        std::unique_ptr<QPrinter> printer;
        Printout printout;
        PrintEnd end;  // written by the worker before it ends
    };
    // Shared, since std::function needs closures it can copy and a unique_ptr cannot be copied.
    // Both closures hold the job, so the printer is still there for the error text.
    auto job = std::make_shared<Job>(Job{std::move(printer), std::move(printout), {}});
    task_->Start(
        QStringLiteral("Printing %1...").arg(job->printout.JobName), job->printout.TotalRows(),
        [job](WorkProgress& progress) {
            job->end = PaintPrintout(job->printout, 20, *job->printer, progress);
        },
        [this, job](const WorkProgress&) {
            // Stored before the message, so LastEnd already gives this outcome when the box
            // appears.
            lastEnd_ = job->end;
            // A cancelled printout is not a failure and ends without a message.
            if (!job->end.Complete && !job->end.Cancelled)
                dialogs_.ShowMessage(MessageKind::Error,
                                     PrintFailedText(*job->printer).toStdString());
        });
}

}  // namespace zelvora
