/*
 * Shows the unconfirmed lines of an analysis as text and lets the user step through them, read a
 * line's details, and open pages for its call signs or copy them. SetLines fills the text,
 * entries_ and details_ together, so a line's block number in the document is also its index into
 * both. Actions on the current line ask CaretLine first and stop at -1, before anything is
 * indexed.
 */
#include "ui/UnconfirmedList.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolTip>
#include <algorithm>
#include <utility>

#include "engine/QsoDetails.h"
#include "ui/ListLines.h"

namespace zelvora {

UnconfirmedList::UnconfirmedList(QWidget* parent) : QTextEdit(parent) {
    // Tab leaves the list as it leaves any other; Enter opens the QRZ pages.
    setTabChangesFocus(true);
}

void UnconfirmedList::SetLines(std::shared_ptr<const AnalysisResult> result,
                               const ResultLists& lists) {
    ShowLines(this, lists.Unconfirmed);
    // Held here because CallsOf looks the call signs up later, when the caller may have let go of
    // the result.
    result_ = std::move(result);
    entries_ = lists.UnconfirmedEntries();
    details_ = lists.Details;
}

void UnconfirmedList::ClearLines() {
    clear();
    entries_.clear();
    details_.clear();
    result_.reset();
    setToolTip(QString());
}

int UnconfirmedList::LineAt(const QPoint& viewportPos) const {
    const QTextDocument* doc = document();
    const QTextBlock last = doc->lastBlock();
    const QRectF lastRect = doc->documentLayout()->blockBoundingRect(last);
    // Adding the scroll offset gives document coordinates, the ones lastRect is in. Below the last
    // line cursorForPosition would still name that line, so LineCount() is returned to mean none.
    const int scrolled = viewportPos.y() + verticalScrollBar()->value();
    if (doc->isEmpty() || scrolled > lastRect.bottom()) return LineCount();
    return cursorForPosition(viewportPos).blockNumber();
}

int UnconfirmedList::CaretLine() const {
    // An empty document still has one block, number 0, so the block number alone does not prove
    // that there is a line.
    const int line = textCursor().blockNumber();
    return line < LineCount() ? line : -1;
}

// Needs a result and a line within entries_; callers get the line from CaretLine and check it
// first.
std::vector<std::string> UnconfirmedList::CallsOf(int line) const {
    return result_->Tallies.Calls(entries_[static_cast<std::size_t>(line)].slot);
}

void UnconfirmedList::SelectLine(int line) {
    // The caret stays at the start of the line, so a long line keeps its row name in view.
    const QTextBlock block = document()->findBlockByNumber(line);
    QTextCursor cursor(block);
    // length() counts the block separator as well, hence the 1 less. For a line of 3 characters at
    // position 40 the anchor goes to 43 and the caret back to 40.
    cursor.setPosition(block.position() + block.length() - 1);
    cursor.setPosition(block.position(), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void UnconfirmedList::MoveLine(int step) {
    const int count = LineCount();
    if (count == 0) return;
    const int line = std::clamp(textCursor().blockNumber() + step, 0, count - 1);
    setTextCursor(QTextCursor(document()->findBlockByNumber(line)));
    ensureCursorVisible();
    PopUpLineDetails();
}

void UnconfirmedList::PopUpLineDetails() {
    if (CaretLine() < 0) return;
    ShowLineDetails();
    const QRect line = cursorRect();
    QToolTip::showText(viewport()->mapToGlobal(line.bottomLeft() + QPoint(0, 4)), toolTip(), this);
}

void UnconfirmedList::ShowLineDetails() {
    const int line = CaretLine();
    if (line < 0) return;
    SelectLine(line);
    setToolTip(QString::fromStdString(DetailTooltip(details_[static_cast<std::size_t>(line)])));
}

bool UnconfirmedList::HasFocusedLines() const {
    return window()->focusWidget() == this && LineCount() > 0;
}

void UnconfirmedList::OpenQrzPages() {
    if (!HasFocusedLines()) return;
    const int line = CaretLine();
    if (line < 0) return;
    SelectLine(line);
    QStringList calls;
    for (const std::string& call : CallsOf(line))
        if (!call.empty()) calls << QString::fromStdString(call);
    if (!calls.isEmpty()) emit QrzPagesRequested(calls);
}

void UnconfirmedList::CopyCallSigns() {
    const int line = CaretLine();
    if (line < 0) return;
    std::string calls;
    for (const std::string& call : CallsOf(line)) {
        if (!calls.empty()) calls += ", ";
        calls += call;
    }
    const QString text = QString::fromStdString(calls);
    // The line reads name, two blanks, "(", the calls and ")".
    const std::string_view name = entries_[static_cast<std::size_t>(line)].name;
    // Document positions count UTF-16 units, so the name is measured as a QString and not in
    // bytes. In a line starting at 100 with a name of 5 units, the calls start at 108.
    const int start =
        document()->findBlockByNumber(line).position() +
        static_cast<int>(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).size()) +
        3;
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(start + static_cast<int>(text.size()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    QGuiApplication::clipboard()->setText(text);
}

bool UnconfirmedList::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the keypad carries KeypadModifier, so that one is masked out before checking
        // for no modifiers.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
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
            // Left ignored, the key goes on to the shortcut; QTextEdit would otherwise claim it
            // for its own copy.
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
