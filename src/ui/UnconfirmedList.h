// The main window's "Worked But Unconfirmed" list: one line per entity, each with the QSO
// details behind it, shown as the line's tooltip and used for the QRZ pages of its calls.
#pragma once

#include <QString>
#include <QTextEdit>
#include <string>
#include <vector>

namespace zelvora {

class UnconfirmedList : public QTextEdit {
    Q_OBJECT
  public:
    explicit UnconfirmedList(QWidget* parent = nullptr);

    // details[k] belongs to line k.
    void SetLines(const std::vector<std::string>& lines, std::vector<std::string> details);
    // No lines, no details, no tooltip.
    void ClearLines();
    const std::vector<std::string>& Details() const { return details_; }
    int LineCount() const;

    // The caret line, highlighted, with its details as the tooltip.
    void ShowLineDetails();
    // True when Tab or the QRZ command has a line to look up: the list has the window's
    // focus and some lines.
    bool HasFocusedLines() const;
    // Asks for the QRZ page of every call on the caret line.
    void OpenQrzPages();

    // Copy commands.
    void CopyCallSigns();  // the caret line's calls, as the list's own copy would
    void CopySelection();
    void CopyAll();

  signals:
    void QrzPageRequested(const QString& call);

  protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // The line under a point of the viewport, or LineCount() below the last line.
    int LineAt(const QPoint& viewportPos) const;
    void SelectLine(int line);
    // Up/Down: the caret line moves by `step` lines, highlighted and with its details, as a
    // click on it would.
    void MoveLine(int step);

    std::vector<std::string> details_;
};

}  // namespace zelvora
