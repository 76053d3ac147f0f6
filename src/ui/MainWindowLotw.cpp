// MainWindow's Download from Logbook of the World: the login, the download with its progress
// and Cancel, and the analysis of the copy it brought up to date.
#include <QLocale>
#include <QPointer>
#include <QProgressDialog>

#include "base/LotwAccountFile.h"
#include "base/UserTexts.h"
#include "engine/LotwMerge.h"
#include "ui/FileNames.h"
#include "ui/LotwLoginForm.h"
#include "ui/MainWindow.h"
#include "ui/ProgressWindow.h"

#ifdef ZELVORA_HAVE_NET
#include "net/LotwDownload.h"
#endif

namespace zelvora {

namespace {

// The label is made here for the first text and for each progress report, so both have the same
// form; the number is grouped in the user's locale.
QString ReceivedText(qint64 bytes) {
    return QStringLiteral("Downloading from Logbook of the World...\n%1 bytes received")
        .arg(QLocale().toString(bytes));
}

}  // namespace

void MainWindow::DownloadLotwClick() {
#ifdef ZELVORA_HAVE_NET
    // A pointer that is set means a download is still running. LotwDownloadEnded clears it, and
    // only then does the command work again.
    if (lotwDownload_ != nullptr) return;
    const MessageHold hold(*this);
    // The account file and the downloaded copy both live in AppDir, so with that folder in error
    // the command ends before the login is shown.
    if (dataFolderError_ != 0) {
        dialogs_.ShowMessage(MessageKind::Error,
                             DataFolderErrorText(BytesFromName(AppDir), dataFolderError_));
        return;
    }
    const std::string accountPath = LotwAccountPath(BytesFromName(AppDir));
    const LotwAccountSettings stored = ReadLotwAccount(accountPath);
    PasswordStore* passwords = options_.Passwords.get();

    LotwLoginWindow login(passwords != nullptr, this);
    login.SetUser(QString::fromStdString(stored.User));
    login.SetOwnCall(QString::fromStdString(stored.OwnCall));
    login.SetRemember(stored.RememberPassword);
    // The stored password arrives through a callback, which may come after the login has closed.
    // The login is a local object, so the callback holds a QPointer, which turns null when it is
    // destroyed.
    if (passwords != nullptr && stored.RememberPassword && !stored.User.empty()) {
        passwords->Read(QString::fromStdString(stored.User),
                        [window = QPointer<LotwLoginWindow>(&login)](std::optional<QString> kept) {
                            if (window && kept) window->OfferPassword(*kept);
                        });
    }
    dialogs_.ShowModal(login);
    // A cancelled login, or one without user or password, ends here, before the account file or
    // the keyring has been changed.
    if (login.result() != QDialog::Accepted || login.User().isEmpty() || login.Password().isEmpty())
        return;

    LotwAccountSettings settings{login.User().toStdString(), login.OwnCall().toStdString(),
                                 passwords != nullptr && login.Remember()};
    // An account file that cannot be written costs only a warning; the download goes on with the
    // values just typed.
    if (const int error = WriteLotwAccount(accountPath, settings); error != 0)
        dialogs_.ShowMessage(MessageKind::Warning, WriteErrorText(error, accountPath));
    if (passwords != nullptr) {
        const QString user = login.User();
        if (settings.RememberPassword) {
            // The keyring may answer after the window has gone.
            passwords->Write(user, login.Password(),
                             [window = QPointer<MainWindow>(this)](const QString& error) {
                                 if (window && !error.isEmpty())
                                     window->dialogs_.ShowMessage(
                                         MessageKind::Warning,
                                         "The password could not be kept in the keyring (" +
                                             error.toStdString() +
                                             "); it will be asked the next time.");
                             });
        } else if (stored.RememberPassword) {
            // The box was ticked before and no longer is. The entry is removed under the stored
            // user, since the name typed now may be another one.
            passwords->Remove(QString::fromStdString(stored.User));
        }
    }

    // The account takes the password before WipePassword clears it in the login; the other way
    // round it would get an empty one.
    LotwAccount account(settings.User, login.Password().toStdString(), settings.OwnCall);
    login.WipePassword();
    StopAnalysis();
    lotwCopy_ = AppDir + QLatin1Char('/') + QString::fromStdString(LotwCopyFileName(settings.User));
    lotwDownload_ = new LotwDownload(LotwReportUrl(), std::move(account), BytesFromName(lotwCopy_),
                                     {.Stall = options_.LotwStall,
                                      .Total = options_.LotwTotal,
                                      .MaxBytes = options_.LotwMaxBytes},
                                     this);

    lotwProgress_ = NewProgressWindow(this, QStringLiteral("LotwProgress"),
                                      QStringLiteral("Logbook of the World"), Qt::WindowModal);
    lotwProgress_->setLabelText(ReceivedText(0));
    // A range of 0 to 0 makes Qt show a busy bar without a percentage; only the bytes received so
    // far are reported.
    lotwProgress_->setRange(0, 0);
    lotwProgress_->setMinimumDuration(0);
    connect(lotwProgress_, &QProgressDialog::canceled, lotwDownload_, &LotwDownload::Cancel);
    lotwProgress_->show();
    // Unlike the local hold above, this one must outlast the function: it stays until
    // LotwDownloadEnded resets it.
    lotwHold_.emplace(*this);
    downloadLotwAction_->setEnabled(false);
    UpdateStatus("Downloading from Logbook of the World...");

    // Started last, because LotwDownloadEnded uses the progress window, the hold and the action
    // without checking them.
    lotwDownload_->Start(
        [progress = QPointer<QProgressDialog>(lotwProgress_)](qint64 bytes) {
            if (progress) progress->setLabelText(ReceivedText(bytes));
        },
        [this](LotwDownload::Outcome outcome) {
            // The outcome travels as an int because LotwDownload is declared only in builds with
            // ZELVORA_HAVE_NET, while LotwDownloadEnded exists in both.
            LotwDownloadEnded(static_cast<int>(outcome.How), outcome.Message);
        });
#endif
}

void MainWindow::LotwDownloadEnded(int how, const std::string& message) {
#ifdef ZELVORA_HAVE_NET
    // Called from inside the download: it goes once this call has returned.
    lotwDownload_->deleteLater();
    lotwDownload_ = nullptr;
    lotwProgress_->deleteLater();
    // Deletion waits for the event loop, so the window is hidden now and does not stand beside a
    // message shown below.
    lotwProgress_->hide();
    lotwProgress_ = nullptr;
    downloadLotwAction_->setEnabled(true);
    lotwHold_.reset();
    UpdateStatus("");
    switch (static_cast<LotwDownload::End>(how)) {
        case LotwDownload::End::Failed:
            dialogs_.ShowMessage(MessageKind::Error, message);
            break;
        case LotwDownload::End::Cancelled:
            UpdateStatus("Download from Logbook of the World cancelled.");
            break;
        // Only a finished download changes the chosen log; after a failure or a cancel the earlier
        // choice stays.
        case LotwDownload::End::Done:
            // As if the copy had been chosen.
            TakeLogFile(lotwCopy_);
            AnalyzeBtnClick();
            break;
    }
#else
    (void)how;
    (void)message;
#endif
}

}  // namespace zelvora
