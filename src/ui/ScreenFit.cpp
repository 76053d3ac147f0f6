#include "ui/ScreenFit.h"

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zelvora {

void FitOnScreen(QWidget& window, QSize wanted) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        window.resize(wanted.expandedTo(window.minimumSize()));
        return;
    }
    const QRect area = screen->availableGeometry();
    // What the window system adds around the window. Before its first show it is not known
    // yet: its parent's is the best guess, else a title bar and thin borders.
    const bool shown = window.isVisible();
    const QWidget* parent =
        window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    const QWidget* framed = shown ? &window : parent;
    int extraW = 8;
    int extraH = 32;
    if (framed != nullptr && framed->isVisible()) {
        extraW = framed->frameGeometry().width() - framed->geometry().width();
        extraH = framed->frameGeometry().height() - framed->geometry().height();
    }
    wanted = wanted.expandedTo(window.minimumSize());
    const int w = std::min(wanted.width(), std::max(area.width() - extraW, window.minimumWidth()));
    const int h =
        std::min(wanted.height(), std::max(area.height() - extraH, window.minimumHeight()));
    if (w != window.width() || h != window.height()) window.resize(w, h);
    if (!shown) return;
    const int outerW = w + extraW;
    const int outerH = h + extraH;
    const QRect now = window.frameGeometry();
    const int x = std::max(area.left(), std::min(now.x(), area.right() + 1 - outerW));
    const int y = std::max(area.top(), std::min(now.y(), area.bottom() + 1 - outerH));
    if (x != now.x() || y != now.y()) window.move(x, y);
}

}  // namespace zelvora
