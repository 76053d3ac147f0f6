#include "ui/ContextMenuKeys.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextEdit>
#include <algorithm>

namespace zelvora {

namespace {

class ContextMenuKeys final : public QObject {
  public:
    explicit ContextMenuKeys(QAbstractScrollArea& list) : QObject(&list), list_(list) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &list_) return false;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool shiftF10 =
                key->keyCombination() == QKeyCombination(Qt::ShiftModifier, Qt::Key_F10);
            const bool menuKey = key->key() == Qt::Key_Menu &&
                                 (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
            if (!shiftF10 && !menuKey) return false;
            OpenAtCaretLine();
            return true;
        }
        // X11 makes a Menu key press into a keyboard context menu event as well; the key
        // press opens the menu, so it would open twice.
        return event->type() == QEvent::ContextMenu &&
               static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
    }

  private:
    // Just below the caret line's start, in the viewport, kept inside it when the line is
    // scrolled out of view.
    QPoint CaretLinePoint() const {
        QRect line;
        if (const auto* text = qobject_cast<const QTextEdit*>(&list_))
            line = text->cursorRect();
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(&list_))
            line = view->visualRect(view->currentIndex());
        const QRect inside = list_.viewport()->rect();
        return {std::clamp(line.left(), inside.left(), inside.right()),
                std::clamp(line.bottom() + 1, inside.top(), inside.bottom())};
    }

    void OpenAtCaretLine() {
        QWidget* viewport = list_.viewport();
        const QPoint at = CaretLinePoint();
        QContextMenuEvent open(QContextMenuEvent::Keyboard, at, viewport->mapToGlobal(at));
        QCoreApplication::sendEvent(viewport, &open);
    }

    QAbstractScrollArea& list_;
};

}  // namespace

void OpenContextMenuByKeys(QAbstractScrollArea& list) {
    list.installEventFilter(new ContextMenuKeys(list));
}

}  // namespace zelvora
