// The Country List window: the names of the current display list, one per line.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QPushButton;
class QTextEdit;

namespace zelvora {

class CountryListWindow : public QDialog {
    Q_OBJECT
  public:
    explicit CountryListWindow(QWidget* parent = nullptr);

    void setCountries(const std::vector<std::string>& names);

    // Focus on the list with the caret before its first character, scrolled into view.
    void FormShow();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QTextEdit* list_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace zelvora
