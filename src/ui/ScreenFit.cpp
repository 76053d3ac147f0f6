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
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    // What the window system adds around the window; before the first show it is not known
    // yet, and a title bar is the usual part of it.
    const bool shown = window.isVisible();
    const int extraW = shown ? frame.width() - inner.width() : 0;
    const int extraH = shown ? frame.height() - inner.height() : 32;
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
