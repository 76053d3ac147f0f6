// The About window: program name, version, rights notice and the link to the maker's site.
#pragma once

#include <QDialog>

#include "base/DialogService.h"

class QLabel;
class QPushButton;

namespace zelvora {

class TAboutForm : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutForm(DialogService& dialogs, QWidget* parent = nullptr);

    // The whole label text, e.g. "Version 1.5.2.0".
    void setVersionText(const QString& text);
    void setCopyrightText(const QString& text);

    // Opens the maker's home page in the browser; whether that worked is not looked at.
    void Label1Click();

    QLabel* Image1 = nullptr;
    QLabel* Title = nullptr;
    QLabel* VersionText = nullptr;
    QLabel* CopyrightText = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;

  private:
    DialogService& dialogs_;
};

}  // namespace zelvora
