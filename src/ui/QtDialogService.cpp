/*
 * Puts each question to the user in a dialog run by its own event loop, so the call returns only
 * once the user has answered, and hands the answer back as a plain value. A cancelled file dialog
 * comes back as nullopt, a refused question or print as false. The dialogs share the parent window
 * and the documents folder set beforehand. The parent is held in a QPointer, so once that window
 * is destroyed later dialogs simply open without one.
 */
#include "ui/QtDialogService.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

#include "base/UserTexts.h"
#include "ui/FileNames.h"

namespace zelvora {

void QtDialogService::ShowMessage(MessageKind kind, const std::string& text) {
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (kind) {
        case MessageKind::Information:
            icon = QMessageBox::Information;
            break;
        case MessageKind::Warning:
            icon = QMessageBox::Warning;
            break;
        case MessageKind::Error:
            icon = QMessageBox::Critical;
            break;
        case MessageKind::Question:
            icon = QMessageBox::Question;
            break;
    }
    QMessageBox box(icon, QStringLiteral("Zelvora"), QString::fromStdString(text), QMessageBox::Ok,
                    parent_);
    // By default Qt guesses the format, so a text holding something like "<b>" could be shown as
    // markup instead of as written.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDialogService::AskYesNo(const std::string& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Zelvora"), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.setTextFormat(Qt::PlainText);
    // No is the only button with a rejecting role, so Qt also takes Escape or closing the box as
    // No, which gives false.
    return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtDialogService::AskOpenFileName(const std::string& title,
                                                            const std::string& filter,
                                                            const std::string& startFolder) {
    QFileDialog dialog(parent_, QString::fromStdString(title), QString::fromStdString(startFolder),
                       QString::fromStdString(filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // The test for an empty list protects constFirst below, which needs at least one element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return BytesFromName(dialog.selectedFiles().constFirst());
}

std::optional<std::string> QtDialogService::AskSaveFileName(const std::string& presetName) {
    QString preset = QString::fromStdString(presetName);
    // Only a relative preset is moved: "log.txt" with the folder "/home/u/Documents" is offered as
    // "/home/u/Documents/log.txt", while an absolute preset keeps its own folder.
    if (QFileInfo(preset).isRelative() && !documents_.isEmpty())
        preset = QDir(documents_).filePath(preset);
    const QString name = QFileDialog::getSaveFileName(parent_, QString(), preset);
    if (name.isEmpty()) return std::nullopt;
    return name.toStdString();
}

void QtDialogService::OpenUrl(const std::string& url) {
    // The caller has encoded the address already.
    if (!QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(url))))
        ShowMessage(MessageKind::Warning, NoBrowserText(url));
}

bool QtDialogService::AskPrint(QPrinter& printer) {
    // Qt offers "<document name>.pdf" in the current folder, which is the program's own; a
    // modal dialog lets nothing else use the current folder meanwhile.
    const QString current = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back after the dialog, and
    // only if the change succeeded.
    const bool moved = !documents_.isEmpty() && QDir::setCurrent(documents_);
    QPrintDialog dialog(&printer, parent_);
    // The dialog writes the user's choices into printer itself, so after true the caller prints
    // with that same object.
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (moved) QDir::setCurrent(current);
    return accepted;
}

void QtDialogService::ShowModal(QDialog& window) {
    window.exec();
}

}  // namespace zelvora
