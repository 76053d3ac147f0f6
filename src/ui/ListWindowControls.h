// The controls every list window shares (Country Errors, Ignored Countries, What's New): the
// fonts, the Print, Copy List and OK buttons beside the list, and the two copy commands on the
// list's keys, with the object names the tests find them by.
#pragma once

#include <QFont>

class QAction;
class QDialog;
class QHBoxLayout;
class QObject;
class QPushButton;
class QWidget;

namespace zelvora {

// Gives the window its 12-pixel font and returns the caption's: 13 pixels, bold.
QFont SetListWindowFonts(QWidget& window);

struct ListWindowButtons {
    QPushButton* print;
    QPushButton* copyList;
    QPushButton* ok;  // the default button; it closes the window
};
ListWindowButtons AddListWindowButtons(QDialog& window);
// The list, growing with the window, beside a column of the buttons: Print and Copy List at the
// top, under `above` when there is one, OK at the foot.
QHBoxLayout* ListBesideButtons(QWidget* list, const ListWindowButtons& buttons,
                               QWidget* above = nullptr);

struct CopyActions {
    QAction* selection;  // Copy Selection, Ctrl+C
    QAction* all;        // Copy All, Ctrl+Alt+C
};
// The two copy commands, owned by `owner`, working by their keys while the list has focus.
CopyActions AddCopyActions(QWidget& list, QObject* owner);

}  // namespace zelvora
