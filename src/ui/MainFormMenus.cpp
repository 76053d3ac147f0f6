// TForm1's menus, the three lists' context menus, and their print and copy handlers.
#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QTextEdit>

#include "ui/AnalysisDocument.h"
#include "ui/Clipboard.h"
#include "ui/ListLines.h"
#include "ui/MainForm.h"
#include "ui/PageGeometry.h"
#include "ui/UnconfirmedList.h"

namespace zelvora {

namespace {

// Only creates and names the action; the caller must still add it to a menu. The parent deletes
// it.
QAction* NewAction(QObject* parent, const char* name, const QString& caption) {
    auto* action = new QAction(caption, parent);
    action->setObjectName(QLatin1String(name));
    return action;
}

}  // namespace

// Builds the menu bar, connects its actions, then builds the lists' context menus. Needs the
// controls from BuildControls, since the popups attach to the lists and to client_. Actions kept
// in members are those whose state or handler is used elsewhere in the form.
void TForm1::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* fileMenu = bar->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("File1"));
    OpenADIFFile1 = NewAction(this, "OpenADIFFile1", QStringLiteral("&Open ADIF File..."));
    MoreBands1 = NewAction(this, "MoreBands1", QStringLiteral("More &Bands"));
    CountriesFromCallSigns1 =
        NewAction(this, "CountriesFromCallSigns1", QStringLiteral("Countries From &Call Signs"));
    CountriesFromCallSigns1->setCheckable(true);
    // Ticked at the start. setChecked() does not emit triggered, so setting the tick from code
    // does not run the click handler.
    CountriesFromCallSigns1->setChecked(true);
    Print1 = NewAction(this, "Print1", QStringLiteral("&Print Analysis..."));
    UpdateCountryFile1 =
        NewAction(this, "UpdateCountryFile1", QStringLiteral("Update Country File"));
    Exit1 = NewAction(this, "Exit1", QStringLiteral("E&xit"));
    fileMenu->addAction(OpenADIFFile1);
    // The separator is itself an action, so it can carry an object name like the other entries.
    fileMenu->addSeparator()->setObjectName(QStringLiteral("N2"));
    fileMenu->addAction(MoreBands1);
    fileMenu->addAction(CountriesFromCallSigns1);
    fileMenu->addAction(Print1);
    fileMenu->addAction(UpdateCountryFile1);
    fileMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
    fileMenu->addAction(Exit1);
    // Nothing to print yet at this point, as the lists are still empty.
    Print1->setEnabled(false);

    QMenu* viewMenu = bar->addMenu(QStringLiteral("&View"));
    viewMenu->setObjectName(QStringLiteral("View1"));
    CountryErrors1 = NewAction(this, "CountryErrors1", QStringLiteral("&Country Errors"));
    CountryList1 = NewAction(this, "CountryList1", QStringLiteral("Country &List"));
    IgnoredCountries1 = NewAction(this, "IgnoredCountries1", QStringLiteral("&Ignored Countries"));
    ViewQRZ = NewAction(this, "ViewQRZ", QStringLiteral("&Selected Station QRZ Info "));
    for (QAction* action : {CountryErrors1, CountryList1, IgnoredCountries1, ViewQRZ}) {
        viewMenu->addAction(action);
        // These four depend on data or a selection, so they start disabled. CountryListLoaded
        // enables the country list, and SetCountryErrorsEnabled and SetIgnoredCountriesEnabled
        // switch their two entries.
        action->setEnabled(false);
    }
    viewMenu->addSeparator();
    Summary1 = NewAction(this, "Summary1", QStringLiteral("S&ummary"));
    viewMenu->addAction(Summary1);
    Summary1->setEnabled(false);  // until a log has been analysed

    QMenu* copyMenu = bar->addMenu(QStringLiteral("&Copy"));
    copyMenu->setObjectName(QStringLiteral("Edit1"));
    CopyConfirmedList1 = NewAction(this, "CopyConfirmedList1", QStringLiteral("&Confirmed List"));
    CopyUnconfirmedList1 =
        NewAction(this, "CopyUnconfirmedList1", QStringLiteral("&Unconfirmed List"));
    CopyNeededList1 = NewAction(this, "CopyNeededList1", QStringLiteral("&Needed List"));
    copyMenu->addActions({CopyConfirmedList1, CopyUnconfirmedList1, CopyNeededList1});

    QMenu* helpMenu = bar->addMenu(QStringLiteral("&Help"));
    helpMenu->setObjectName(QStringLiteral("File2"));
    About1 = NewAction(this, "About1", QStringLiteral("&About"));
    Help1 = NewAction(this, "Help1", QStringLiteral("&Help"));
    ReleaseNotes1 = NewAction(this, "ReleaseNotes1", QStringLiteral("&Release Notes"));
    helpMenu->addActions({About1, Help1, ReleaseNotes1});

    // The same handler as the Browse button, so both ways of choosing a file behave alike.
    connect(OpenADIFFile1, &QAction::triggered, this, &TForm1::FindDirectoryClick);
    connect(MoreBands1, &QAction::triggered, this, &TForm1::MoreBands1Click);
    connect(CountriesFromCallSigns1, &QAction::triggered, this,
            &TForm1::CountriesFromCallSigns1Click);
    connect(Print1, &QAction::triggered, this, &TForm1::Print1Click);
    connect(UpdateCountryFile1, &QAction::triggered, this, &TForm1::UpdateCountryFile1Click);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(CountryErrors1, &QAction::triggered, this, &TForm1::CountryErrors1Click);
    connect(CountryList1, &QAction::triggered, this, &TForm1::CountryList1Click);
    connect(IgnoredCountries1, &QAction::triggered, this, &TForm1::IgnoredCountries1Click);
    connect(ViewQRZ, &QAction::triggered, this, &TForm1::ViewQRZClick);
    connect(Summary1, &QAction::triggered, this, &TForm1::Summary1Click);
    connect(CopyConfirmedList1, &QAction::triggered, this, &TForm1::CopyConfirmedList1Click);
    connect(CopyUnconfirmedList1, &QAction::triggered, this, &TForm1::CopyUnconfirmedList1Click);
    connect(CopyNeededList1, &QAction::triggered, this, &TForm1::CopyNeededList1Click);
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
    connect(Help1, &QAction::triggered, this, &TForm1::Help1Click);
    connect(ReleaseNotes1, &QAction::triggered, this, &TForm1::ReleaseNotes1Click);

    // Context menus of the three lists; the window uses the needed list's menu as its own.
    auto popup = [this](const char* name, QTextEdit* list) {
        // Owned by the window, so the menu is built once and reused for each right click.
        auto* menu = new QMenu(this);
        menu->setObjectName(QLatin1String(name));
        // The menu is the connection's context object: if it is deleted, Qt drops the connection
        // and the captured pointer is not used again.
        connect(list, &QWidget::customContextMenuRequested, menu, [menu, list](const QPoint& pos) {
            // A QTextEdit is a scroll area and reports this position relative to its viewport, so
            // mapping from the list itself would shift the menu by the frame. exec() returns when
            // the menu closes.
            menu->exec(list->viewport()->mapToGlobal(pos));
        });
        return menu;
    };
    auto item = [](QMenu* menu, QTextEdit* list, const char* name, const QString& caption,
                   const QKeySequence& keys) {
        // The menu is the parent, so the action is deleted with it.
        QAction* action = NewAction(menu, name, caption);
        action->setShortcut(keys);
        // The three lists share key combinations. Limiting each shortcut to its list and that
        // list's children lets the focus decide which one runs; window-wide shortcuts would be
        // ambiguous, and Qt would trigger none of them.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        menu->addAction(action);
        // Added to the list as well as the menu: the shortcut context is judged by the widgets the
        // action belongs to, and the list is the one that has the focus.
        list->addAction(action);
        return action;
    };
    const QKeySequence ctrlC(Qt::CTRL | Qt::Key_C);
    const QKeySequence ctrlShiftC(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    const QKeySequence ctrlAltC(Qt::CTRL | Qt::ALT | Qt::Key_C);

    PopupMenu1 = popup("PopupMenu1", RichEditConfirmed);
    // Ctrl+C copies the selection here and in the needed list, but in the unconfirmed list it
    // copies call signs.
    CopySelection1 = item(PopupMenu1, RichEditConfirmed, "CopySelection1",
                          QStringLiteral("Copy &Selection"), ctrlC);
    Copy1 = item(PopupMenu1, RichEditConfirmed, "Copy1", QStringLiteral("Copy &All"), ctrlAltC);
    PopupMenu2 = popup("PopupMenu2", RichEditUnconfirmed);
    // Call signs take Ctrl+C in this list, so its plain selection copy moves to Ctrl+Shift+C. Copy
    // All is Ctrl+Alt+C in all three.
    CopyCallSigns1 = item(PopupMenu2, RichEditUnconfirmed, "CopyCallSigns1",
                          QStringLiteral("Copy &Call Sign(s)"), ctrlC);
    CopySelection2 = item(PopupMenu2, RichEditUnconfirmed, "CopySelection2",
                          QStringLiteral("Copy &Selection"), ctrlShiftC);
    Copy2 = item(PopupMenu2, RichEditUnconfirmed, "Copy2", QStringLiteral("Copy &All"), ctrlAltC);
    PopupMenu3 = popup("PopupMenu3", RichEditNeeded);
    CopySelection3 = item(PopupMenu3, RichEditNeeded, "CopySelection3",
                          QStringLiteral("Copy &Selection"), ctrlC);
    Copy3 = item(PopupMenu3, RichEditNeeded, "Copy3", QStringLiteral("Copy &All"), ctrlAltC);
    // A right click on free space in the window opens the needed list's menu. client_ is a plain
    // widget, so its position is mapped directly, without a viewport.
    connect(client_, &QWidget::customContextMenuRequested, PopupMenu3,
            [this](const QPoint& pos) { PopupMenu3->exec(client_->mapToGlobal(pos)); });

    connect(CopySelection1, &QAction::triggered, this, &TForm1::CopySelection1Click);
    // Copy All uses the handlers of the Copy menu, so both ways put the same text on the
    // clipboard, heading included.
    connect(Copy1, &QAction::triggered, this, &TForm1::CopyConfirmedList1Click);
    connect(CopyCallSigns1, &QAction::triggered, this, &TForm1::CopyCallSigns1Click);
    connect(CopySelection2, &QAction::triggered, this, &TForm1::CopySelection2Click);
    connect(Copy2, &QAction::triggered, this, &TForm1::CopyUnconfirmedList1Click);
    connect(CopySelection3, &QAction::triggered, this, &TForm1::CopySelection3Click);
    connect(Copy3, &QAction::triggered, this, &TForm1::CopyNeededList1Click);
}

void TForm1::Print1Click() {
    QPrinter printer(QPrinter::HighResolution);
    // A declined dialog ends here, before the document is touched.
    if (!dialogs_.AskPrint(printer)) return;
    // In the window's font, as the lists show it.
    printedAnalysis_.setDefaultFont(font());
    // The pages are composed from shownLists_, not from the text in the list widgets, with the
    // current analysis label as heading. The default font is set before this, so the content is
    // laid out in it.
    ComposeAnalysisPrint(&printedAnalysis_, AnalysisTypeLabel->text(), QDateTime::currentDateTime(),
                         ToStringList(shownLists_.Confirmed), ToStringList(shownLists_.Unconfirmed),
                         ToStringList(shownLists_.Needed));
    // printedAnalysis_ is a member, so the composed document outlives this call; the next print
    // composes into the same one.
    PrintDocument(printedAnalysis_, QStringLiteral("QSO Analysis"), 20, printer);
}

// The three list copies take the whole list from shownLists_, so what the user has selected makes
// no difference. The heading line tells the lists apart once pasted.
void TForm1::CopyConfirmedList1Click() {
    ListToClipboard(shownLists_.Confirmed, QStringLiteral("Confirmed:\n"));
}

void TForm1::CopyUnconfirmedList1Click() {
    ListToClipboard(shownLists_.Unconfirmed, QStringLiteral("Unconfirmed:\n"));
}

void TForm1::CopyNeededList1Click() {
    ListToClipboard(shownLists_.Needed, QStringLiteral("Needed:\n"));
}

// The selection exists only in the widget, so this and the next two handlers read the list box and
// not shownLists_.
void TForm1::CopySelection1Click() {
    CopySelectionToClipboard(RichEditConfirmed);
}

void TForm1::CopySelection2Click() {
    CopySelectionToClipboard(RichEditUnconfirmed);
}

void TForm1::CopySelection3Click() {
    CopySelectionToClipboard(RichEditNeeded);
}

void TForm1::CopyCallSigns1Click() {
    // The list does this itself, as it has its own type for the unconfirmed entries; the form only
    // passes the command on.
    RichEditUnconfirmed->CopyCallSigns();
}

}  // namespace zelvora
