// The Release Notes window: the versions of the program and what each one changed.
#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace zelvora {

class ReleaseNotesWindow : public QDialog {
    Q_OBJECT
  public:
    explicit ReleaseNotesWindow(QWidget* parent = nullptr);

  private:
    QTextEdit* notes_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

// One entry per version, oldest first: "  yyyy-mm-dd<TAB>Ver x.y", then each change on a
// line of its own starting with two tabs, and an empty line before the next entry.
QString ReleaseNotesText();

}  // namespace zelvora
