// The window a download in the foreground shows: what is fetched, how much has come, and a
// Cancel that stops it. It holds the program's input meanwhile, so nothing else starts
// half-way through the transfer, and a stalled server can be given up at once.
#pragma once

#include <QPointer>
#include <QProgressDialog>
#include <functional>

#include "net/Transfer.h"

namespace zelvora {

class TransferWindow final : public net::TransferMonitor {
  public:
    explicit TransferWindow(QWidget* parent);
    ~TransferWindow() override;
    TransferWindow(const TransferWindow&) = delete;
    TransferWindow& operator=(const TransferWindow&) = delete;

    void Begin(const std::string& what, std::function<void()> cancel) override;
    void Progress(qint64 received, qint64 total) override;
    void End() override;

    // The progress window, for tests; none before the first transfer.
    QProgressDialog* Window() const { return window_; }

  private:
    QPointer<QWidget> parent_;
    QPointer<QProgressDialog> window_;
    std::function<void()> cancel_;
};

}  // namespace zelvora
