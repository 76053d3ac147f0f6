/*
 * Runs one piece of work at a time on its own thread and learns of its end by polling. Start
 * shares a Job with the worker, which raises `ended` as its last step; Poll, on the timer, then
 * joins the thread, clears job_ and calls `finished`. A non-null job_ is what counts as running.
 * While the work runs, the two threads meet in the job's atomics.
 */
#include "ui/BackgroundTask.h"

#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "ui/ProgressWindow.h"

namespace zelvora {

struct BackgroundTask::Job {
    WorkProgress progress;
    std::function<void(const WorkProgress&)> finished;  // touched on this object's thread only
    // Raised after the work has returned, so the join in Poll has next to nothing to wait for and
    // does not hold up the window.
    std::atomic<bool> ended{false};
};

BackgroundTask::BackgroundTask(QWidget* window, const QString& objectName, const QString& title)
    : QObject(window),
      window_(window),
      objectName_(objectName),
      title_(title),
      poll_(new QTimer(this)) {
    poll_->setInterval(100);
    connect(poll_, &QTimer::timeout, this, &BackgroundTask::Poll);
}

BackgroundTask::~BackgroundTask() {
    Cancel();
    // Destroying a std::thread that is still joinable ends the program. On this path `finished` is
    // not called.
    if (worker_.joinable()) worker_.join();
}

bool BackgroundTask::Busy() {
    if (!Running()) return false;
    progressWindow_->show();
    progressWindow_->raise();
    progressWindow_->activateWindow();
    return true;
}

void BackgroundTask::Start(const QString& label, int total, std::function<void(WorkProgress&)> work,
                           std::function<void(const WorkProgress&)> finished) {
    if (Running()) return;
    if (worker_.joinable()) worker_.join();
    auto job = std::make_shared<Job>();
    job->finished = std::move(finished);
    if (progressWindow_ == nullptr) {
        // The window it belongs to stays usable: what the work reads is its own.
        progressWindow_ = NewProgressWindow(window_, objectName_, title_, Qt::NonModal);
        connect(progressWindow_, &QProgressDialog::canceled, this, &BackgroundTask::Cancel);
    }
    progressWindow_->reset();
    progressWindow_->setLabelText(label);
    // A range of 0 to 0 would make Qt show a busy bar with no end, so a total of 0 becomes 0 to 1.
    progressWindow_->setRange(0, std::max(total, 1));
    progressWindow_->setMinimumDuration(400);
    progressWindow_->setValue(0);
    job_ = job;
    worker_ = std::thread([job, work = std::move(work)] {
        work(job->progress);
        job->ended.store(true, std::memory_order_release);
    });
    poll_->start();
}

void BackgroundTask::Cancel() {
    if (job_) job_->progress.Cancel.store(true, std::memory_order_relaxed);
}

void BackgroundTask::Poll() {
    if (!job_) return;
    if (!job_->ended.load(std::memory_order_acquire)) {
        progressWindow_->setValue(job_->progress.Done.load(std::memory_order_relaxed));
        return;
    }
    poll_->stop();
    worker_.join();
    // Moving empties job_ before the callback runs, so Running is already false there and
    // `finished` may start new work. The local pointer keeps the job alive meanwhile.
    const std::shared_ptr<Job> job = std::move(job_);
    // Reset first: work quicker than the window's delay would else show it afterwards.
    progressWindow_->reset();
    progressWindow_->hide();
    job->finished(job->progress);
}

}  // namespace zelvora
