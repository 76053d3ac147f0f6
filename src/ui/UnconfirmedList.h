// The main window's "Worked But Unconfirmed" list: one line per entity, each with the QSO
// details behind it, shown as the line's tooltip, and the calls the result gives for it.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextEdit>
#include <memory>
#include <string>
#include <vector>

#include "engine/ResultLists.h"

namespace zelvora {

class UnconfirmedList : public QTextEdit {
    Q_OBJECT
  public:
    explicit UnconfirmedList(QWidget* parent = nullptr);

    // The unconfirmed list of `lists`, which were built from `result`.
    void SetLines(std::shared_ptr<const AnalysisResult> result, const ResultLists& lists);
    // No lines, no details, no tooltip.
    void ClearLines();
    const std::vector<std::string>& Details() const { return details_; }
    int LineCount() const { return static_cast<int>(entries_.size()); }

    // The caret line, highlighted, with its details as the tooltip.
    void ShowLineDetails();
    // The caret line's details shown beside it at once, as a key or menu asks for them.
    void PopUpLineDetails();
    // True when Enter or the QRZ command has a line to look up: the list has the window's
    // focus and some lines.
    bool HasFocusedLines() const;
    // Asks for the QRZ pages of the calls on the caret line.
    void OpenQrzPages();
    // The caret line's calls, selected where the line shows them, go to the clipboard joined
    // by ", ".
    void CopyCallSigns();

  signals:
    void QrzPagesRequested(const QStringList& calls);

  protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // The line under a point of the viewport, or LineCount() below the last line.
    int LineAt(const QPoint& viewportPos) const;
    void SelectLine(int line);
    // Up/Down: the caret line moves by `step` lines, highlighted and with its details shown
    // beside it.
    void MoveLine(int step);
    // The caret line, or -1 when the list has none.
    int CaretLine() const;
    std::vector<std::string> CallsOf(int line) const;

    std::shared_ptr<const AnalysisResult> result_;
    std::vector<ListEntry> entries_;  // entry k is line k; its texts live in result_
    std::vector<std::string> details_;
};

}  // namespace zelvora
