#include "ui/BackgroundPrint.h"

#include <QPrinter>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <atomic>

namespace zelvora {

struct BackgroundPrint::Job {
    std::unique_ptr<QPrinter> printer;
    Printout printout;
    PrintProgress progress;
    PrintEnd end;  // written by the worker before `finished`
    std::atomic<bool> finished{false};
};

QString PrintFailedText(const QPrinter& printer) {
    const QString where = printer.outputFileName().isEmpty()
                              ? QStringLiteral("the printer \"%1\"").arg(printer.printerName())
                              : QStringLiteral("\"%1\"").arg(printer.outputFileName());
    return QStringLiteral("The printout could not be made: %1 cannot be written.").arg(where);
}

BackgroundPrint::BackgroundPrint(UiDialogService& dialogs, QWidget* window)
    : QObject(window), dialogs_(dialogs), window_(window), poll_(new QTimer(this)) {
    poll_->setInterval(100);
    connect(poll_, &QTimer::timeout, this, &BackgroundPrint::Poll);
}

BackgroundPrint::~BackgroundPrint() {
    Cancel();
    if (worker_.joinable()) worker_.join();
}

bool BackgroundPrint::Busy() {
    if (!Running()) return false;
    progressWindow_->show();
    progressWindow_->raise();
    progressWindow_->activateWindow();
    return true;
}

void BackgroundPrint::Start(std::unique_ptr<QPrinter> printer, Printout printout) {
    if (Running()) return;
    if (worker_.joinable()) worker_.join();
    auto job = std::make_shared<Job>();
    job->printer = std::move(printer);
    job->printout = std::move(printout);
    const int total = job->printout.TotalRows();
    if (progressWindow_ == nullptr) {
        progressWindow_ = new QProgressDialog(window_);
        progressWindow_->setObjectName(QStringLiteral("PrintProgress"));
        progressWindow_->setWindowTitle(QStringLiteral("Printing"));
        progressWindow_->setAutoClose(false);
        progressWindow_->setAutoReset(false);
        // The window it belongs to stays usable: the rows being printed are a copy.
        progressWindow_->setWindowModality(Qt::NonModal);
        connect(progressWindow_, &QProgressDialog::canceled, this, &BackgroundPrint::Cancel);
    }
    progressWindow_->reset();
    progressWindow_->setLabelText(QStringLiteral("Printing %1...").arg(job->printout.JobName));
    progressWindow_->setRange(0, std::max(total, 1));
    progressWindow_->setMinimumDuration(400);
    progressWindow_->setValue(0);
    job_ = job;
    worker_ = std::thread([job] {
        job->end = PaintPrintout(job->printout, 20, *job->printer, job->progress);
        job->finished.store(true, std::memory_order_release);
    });
    poll_->start();
}

void BackgroundPrint::Cancel() {
    if (job_) job_->progress.Cancel.store(true, std::memory_order_relaxed);
}

void BackgroundPrint::Poll() {
    if (!job_) return;
    if (!job_->finished.load(std::memory_order_acquire)) {
        progressWindow_->setValue(job_->progress.RowsDone.load(std::memory_order_relaxed));
        return;
    }
    poll_->stop();
    worker_.join();
    const std::shared_ptr<Job> job = std::move(job_);
    lastEnd_ = job->end;
    // Reset first: a printout quicker than the window's delay would else show it afterwards.
    progressWindow_->reset();
    progressWindow_->hide();
    if (!job->end.Complete && !job->end.Cancelled)
        dialogs_.ShowMessage(MessageKind::Error, PrintFailedText(*job->printer).toStdString());
}

}  // namespace zelvora
