// Shift+F10 and the Menu key open a list's context menu at its caret line, as the right mouse
// button opens it at the pointer: the menu's commands are then in reach of the keyboard alone.
#pragma once

class QAbstractScrollArea;

namespace zelvora {

// The list's context menu (custom or of its actions) opens by the keys from now on.
void OpenContextMenuByKeys(QAbstractScrollArea& list);

}  // namespace zelvora
