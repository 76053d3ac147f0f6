// Keeping a window reachable: at a large scale factor or on a small screen a window sized for
// a desktop would put its buttons below the screen's edge.
#pragma once

#include <QSize>

class QWidget;

namespace zelvora {

// Resizes window to wanted, cut to the free area of its screen (less its title bar and
// borders, guessed while it is not yet shown) but never below its minimum size, and moves it
// onto the screen if it is shown and lies partly off it.
void FitOnScreen(QWidget& window, QSize wanted);

}  // namespace zelvora
