#include "ui/UnconfirmedList.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <utility>

#include "engine/QsoDetails.h"
#include "ui/Clipboard.h"
#include "ui/ListLines.h"

namespace zelvora {

UnconfirmedList::UnconfirmedList(QWidget* parent) : QTextEdit(parent) {}

void UnconfirmedList::SetLines(const std::vector<std::string>& lines,
                               std::vector<std::string> details) {
    ShowLines(this, lines);
    details_ = std::move(details);
}

void UnconfirmedList::ClearLines() {
    clear();
    details_.clear();
    setToolTip(QString());
}

int UnconfirmedList::LineCount() const {
    return static_cast<int>(LinesOf(this).size());
}

int UnconfirmedList::LineAt(const QPoint& viewportPos) const {
    const QTextDocument* doc = document();
    const QTextBlock last = doc->lastBlock();
    const QRectF lastRect = doc->documentLayout()->blockBoundingRect(last);
    const int scrolled = viewportPos.y() + verticalScrollBar()->value();
    if (doc->isEmpty() || scrolled > lastRect.bottom()) return LineCount();
    return cursorForPosition(viewportPos).blockNumber();
}

void UnconfirmedList::SelectLine(int line) {
    // The caret stays at the start of the line, so a long line keeps its row name in view.
    const QTextBlock block = document()->findBlockByNumber(line);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + block.length() - 1);
    cursor.setPosition(block.position(), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void UnconfirmedList::MoveLine(int step) {
    const int count = std::min(LineCount(), static_cast<int>(details_.size()));
    if (count == 0) return;
    const int line = std::clamp(textCursor().blockNumber() + step, 0, count - 1);
    setTextCursor(QTextCursor(document()->findBlockByNumber(line)));
    ShowLineDetails();
    ensureCursorVisible();
}

void UnconfirmedList::ShowLineDetails() {
    if (LineCount() == 0) return;
    const int line = textCursor().blockNumber();
    if (line >= static_cast<int>(details_.size())) return;
    SelectLine(line);
    setToolTip(QString::fromStdString(DetailTooltip(details_[static_cast<std::size_t>(line)])));
}

bool UnconfirmedList::HasFocusedLines() const {
    return window()->focusWidget() == this && LineCount() > 0;
}

void UnconfirmedList::OpenQrzPages() {
    if (!HasFocusedLines()) return;
    const int line = textCursor().blockNumber();
    if (line >= LineCount() || line >= static_cast<int>(details_.size())) return;
    SelectLine(line);
    for (const std::string& call : DetailCalls(details_[static_cast<std::size_t>(line)]))
        emit QrzPageRequested(QString::fromStdString(call));
}

void UnconfirmedList::CopyCallSigns() {
    if (LineCount() == 0) return;
    const QTextBlock block = textCursor().block();
    const int start = block.position();
    const TextSpan span = CallSignSpan(block.text().toStdU16String());
    QTextCursor cursor(document());
    cursor.setPosition(start + span.Start);
    cursor.setPosition(start + span.Start + span.Length, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    copy();
}

void UnconfirmedList::CopySelection() {
    CopySelectionToClipboard(this);
}

void UnconfirmedList::CopyAll() {
    ListToClipboard(this, QStringLiteral("Unconfirmed:\n"));
}

bool UnconfirmedList::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            window()->focusWidget() == this) {
            OpenQrzPages();
            return true;
        }
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
            key->modifiers() == Qt::NoModifier) {
            MoveLine(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
    } else if (event->type() == QEvent::ShortcutOverride) {
        // Ctrl+C copies the call signs here (the window's shortcut), not the selection.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_C)) {
            event->ignore();
            return true;
        }
    }
    return QTextEdit::event(event);
}

void UnconfirmedList::mouseReleaseEvent(QMouseEvent* event) {
    // A click below the last line puts the caret on that line in Qt; it selects nothing.
    if (event->button() == Qt::LeftButton && LineAt(event->position().toPoint()) < LineCount())
        ShowLineDetails();
    QTextEdit::mouseReleaseEvent(event);
}

}  // namespace zelvora
