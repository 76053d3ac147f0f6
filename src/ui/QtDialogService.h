// The real dialogs: Qt message boxes, file and print dialogs, and the desktop's browser.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui/UiDialogService.h"

namespace zelvora {

class QtDialogService final : public UiDialogService {
  public:
    // Boxes and dialogs open over this window (none: centred on the screen).
    void SetParentWindow(QWidget* parent) { parent_ = parent; }
    // Where a file the user saves or prints to is offered first: the XDG documents folder,
    // not the program's own hidden folder it runs in.
    void SetDocumentsFolder(const QString& folder) { documents_ = folder; }

    void ShowMessage(MessageKind kind, const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    std::optional<std::string> AskOpenFileName(const std::string& title, const std::string& filter,
                                               const std::string& startFolder) override;
    std::optional<std::string> AskSaveFileName(const std::string& presetName) override;
    void OpenUrl(const std::string& url) override;
    bool AskPrint(QPrinter& printer) override;
    void ShowModal(QDialog& window) override;

  private:
    QPointer<QWidget> parent_;
    QString documents_;
};

}  // namespace zelvora
