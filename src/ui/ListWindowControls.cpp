/*
 * Builds the common parts of the list windows: fonts, buttons, their layout and the copy commands.
 * Only OK is connected here; each window connects the other buttons and the actions itself. The
 * buttons must be made before the layout that places them.
 */
#include "ui/ListWindowControls.h"

#include <QAction>
#include <QBoxLayout>
#include <QDialog>
#include <QKeySequence>
#include <QPushButton>

namespace zelvora {

// The caption font is only returned; the caller sets it on its label.
QFont SetListWindowFonts(QWidget& window) {
    QFont base = window.font();
    base.setPixelSize(12);
    window.setFont(base);
    QFont title = base;
    title.setPixelSize(13);
    title.setBold(true);
    return title;
}

ListWindowButtons AddListWindowButtons(QDialog& window) {
    ListWindowButtons buttons{new QPushButton(QStringLiteral("&Print"), &window),
                              new QPushButton(QStringLiteral("&Copy List"), &window),
                              new QPushButton(QStringLiteral("&OK"), &window)};
    buttons.print->setObjectName(QStringLiteral("PrintBtn"));
    buttons.copyList->setObjectName(QStringLiteral("CopyListBtn"));
    buttons.ok->setObjectName(QStringLiteral("OKBtn"));
    buttons.ok->setDefault(true);
    QObject::connect(buttons.ok, &QPushButton::clicked, &window, &QDialog::accept);
    return buttons;
}

// The returned layout has no parent yet, so the caller must add it to the window's layout.
QHBoxLayout* ListBesideButtons(QWidget* list, const ListWindowButtons& buttons, QWidget* above) {
    auto* side = new QVBoxLayout;
    if (above != nullptr) {
        side->addWidget(above);
        side->addSpacing(12);
    }
    side->addWidget(buttons.print);
    side->addWidget(buttons.copyList);
    // The stretch takes the spare height and so pushes OK to the foot.
    side->addStretch(1);
    side->addWidget(buttons.ok);
    auto* body = new QHBoxLayout;
    body->addWidget(list, 1);
    body->addLayout(side);
    return body;
}

CopyActions AddCopyActions(QWidget& list, QObject* owner) {
    CopyActions actions{new QAction(QStringLiteral("Copy &Selection"), owner),
                        new QAction(QStringLiteral("Copy &All"), owner)};
    actions.selection->setObjectName(QStringLiteral("CopySelection1"));
    actions.selection->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    actions.all->setObjectName(QStringLiteral("CopyAll"));
    actions.all->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    for (QAction* action : {actions.selection, actions.all}) {
        // With the default window context, Ctrl+C would fire wherever the focus is in the window.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // The context refers to the widget that holds the action, so without this the keys would
        // do nothing.
        list.addAction(action);
    }
    return actions;
}

}  // namespace zelvora
