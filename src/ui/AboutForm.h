// The About window: program name, version, rights notice and the link to the maker's site.
#pragma once

#include <QDialog>

#include "base/DialogService.h"

class QLabel;
class QPushButton;

namespace zelvora {

class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(DialogService& dialogs, QWidget* parent = nullptr);

    // The whole label text, e.g. "Version 1.5.2.0".
    void setVersionText(const QString& text);
    void setCopyrightText(const QString& text);

    // Opens the maker's home page in the browser; whether that worked is not looked at.
    void Label1Click();

  private:
    DialogService& dialogs_;
    QLabel* logo_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QLabel* copyrightLabel_ = nullptr;
    QLabel* homePageLink_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace zelvora
