/*
 * Shows one transfer at a time in a modal progress dialog, made at the first Begin and then
 * reused. Begin stores the cancel callback and starts a busy bar, Progress fills it, and End drops
 * the callback and hides the dialog.
 */
#include "ui/TransferWindow.h"

#include <QLocale>

#include "ui/ProgressWindow.h"

namespace zelvora {

TransferWindow::TransferWindow(QWidget* parent) : parent_(parent) {}

TransferWindow::~TransferWindow() {
    delete window_;
}

void TransferWindow::Begin(const std::string& what, std::function<void()> cancel) {
    cancel_ = std::move(cancel);
    if (window_ == nullptr) {
        window_ = NewProgressWindow(parent_, QStringLiteral("TransferProgress"),
                                    QStringLiteral("Downloading"), Qt::ApplicationModal);
        window_->setMinimumDuration(0);
        // Reads cancel_ when it fires, so this one connection serves every later Begin.
        QObject::connect(window_, &QProgressDialog::canceled, window_, [this] {
            if (cancel_) cancel_();
        });
    }
    window_->reset();
    window_->setLabelText(QStringLiteral("Downloading %1...").arg(QString::fromStdString(what)));
    window_->setRange(0, 0);  // busy until the size is known
    window_->show();
}

void TransferWindow::Progress(qint64 received, qint64 total) {
    if (window_ == nullptr) return;
    // The bar counts kilobytes, so a package of any size fits its int range.
    if (total > 0) {
        // The extra 1 keeps the value below the maximum, at which a progress dialog can reset
        // itself: 2048 bytes give a maximum of 3 and a last value of 2.
        window_->setRange(0, static_cast<int>(total / 1024) + 1);
        window_->setValue(static_cast<int>(received / 1024));
    }
    const QLocale locale;
    window_->setLabelText(window_->labelText().section(QLatin1Char('\n'), 0, 0) +
                          QLatin1Char('\n') + locale.formattedDataSize(received));
}

void TransferWindow::End() {
    cancel_ = nullptr;
    if (window_ == nullptr) return;
    window_->reset();
    window_->hide();
}

}  // namespace zelvora
