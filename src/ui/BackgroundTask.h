// Long work on a worker thread behind a progress window with Cancel: the window it belongs to
// goes on painting and answering, and the outcome comes back on the window's thread.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <thread>

#include "ui/WorkProgress.h"

class QProgressDialog;
class QTimer;
class QWidget;

namespace zelvora {

class BackgroundTask : public QObject {
  public:
    // The progress window opens over `window`, named `objectName` and titled `title`.
    BackgroundTask(QWidget* window, const QString& objectName, const QString& title);
    // Cancels the work in progress and waits for its thread.
    ~BackgroundTask() override;
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    // True, with the progress window brought to the front, while work runs: one at a time.
    bool Busy();
    // Runs `work` on a worker thread; what it reads must be the worker's alone or unchanged
    // until it ends. The progress window shows `label` and Done out of `total` once the work
    // has taken 400 ms. `finished` is then called on this object's thread; the work was
    // cancelled when the progress's Cancel is set.
    void Start(const QString& label, int total, std::function<void(WorkProgress&)> work,
               std::function<void(const WorkProgress&)> finished);
    void Cancel();
    bool Running() const { return job_ != nullptr; }

  private:
    struct Job;
    void Poll();

    QPointer<QWidget> window_;
    QString objectName_;
    QString title_;
    QTimer* poll_;
    QProgressDialog* progressWindow_ = nullptr;
    std::shared_ptr<Job> job_;
    std::thread worker_;
};

}  // namespace zelvora
