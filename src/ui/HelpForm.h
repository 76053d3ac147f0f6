// The Help & Hints window: the user guide built into the program.
#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace zelvora {

class THelpForm : public QDialog {
    Q_OBJECT
  public:
    explicit THelpForm(QWidget* parent = nullptr);

    // Loads the guide built into the program (UserGuideResource). Returns false, leaving the
    // placeholder line, when the program carries no guide.
    bool loadHelp();

  private:
    QTextEdit* guide_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

// Registers the guide, the release notes and the About picture. The library is static, so
// its compiled resources only reach a program that calls this; safe to call again.
void InitHelpResources();

// The user guide, in Markdown.
inline constexpr const char* UserGuideResource = ":/help/user-guide.md";

}  // namespace zelvora
