// MainWindow's menus, the three lists' context menus, and their print and copy handlers.
#include <QAction>
#include <QActionGroup>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <memory>

#include "engine/AnalysisTexts.h"
#include "ui/AnalysisDocument.h"
#include "ui/BackgroundPrint.h"
#include "ui/Clipboard.h"
#include "ui/ListLines.h"
#include "ui/MainWindow.h"
#include "ui/OutputTitles.h"
#include "ui/UnconfirmedList.h"

namespace zelvora {

namespace {

// The parent owns the action. The object name identifies it apart from the caption, which carries
// the "&" of its access key.
QAction* NewAction(QObject* parent, const char* name, const QString& caption) {
    auto* action = new QAction(caption, parent);
    action->setObjectName(QLatin1String(name));
    return action;
}

}  // namespace

// Creates the actions, puts them in the menu bar and the context menus, and connects them to their
// handlers. The three lists and client_ must exist before this runs, because the context menus are
// attached to them here. Actions kept in members are enabled, checked or read later by other
// methods.
void MainWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* fileMenu = bar->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("File1"));
    openLogAction_ = NewAction(this, "OpenADIFFile1", QStringLiteral("&Open ADIF File..."));
    downloadLotwAction_ =
        NewAction(this, "DownloadLotw1", QStringLiteral("&Download from Logbook of the World..."));
    moreBandsAction_ = NewAction(this, "MoreBands1", QStringLiteral("More &Bands"));
    placeByCallAction_ =
        NewAction(this, "CountriesFromCallSigns1", QStringLiteral("Countries From &Call Signs"));
    // Checked is the default. ReadSettings may change it afterwards, and unchecks it only for a
    // stored "FALSE". Its handler hangs on triggered, which setChecked does not emit, so loading
    // the settings does not run it.
    placeByCallAction_->setCheckable(true);
    placeByCallAction_->setChecked(true);
    printAction_ = NewAction(this, "Print1", QStringLiteral("&Print Analysis..."));
    updateCountryListAction_ =
        NewAction(this, "UpdateCountryFile1", QStringLiteral("Update Country File"));
    exitAction_ = NewAction(this, "Exit1", QStringLiteral("E&xit"));
    fileMenu->addAction(openLogAction_);
    fileMenu->addAction(downloadLotwAction_);
    fileMenu->addSeparator()->setObjectName(QStringLiteral("N2"));
    fileMenu->addAction(moreBandsAction_);
    fileMenu->addAction(placeByCallAction_);
    fileMenu->addAction(printAction_);
    fileMenu->addAction(updateCountryListAction_);
    fileMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
    fileMenu->addAction(exitAction_);
    printAction_->setEnabled(false);

    QMenu* viewMenu = bar->addMenu(QStringLiteral("&View"));
    viewMenu->setObjectName(QStringLiteral("View1"));
    countryErrorsAction_ = NewAction(this, "CountryErrors1", QStringLiteral("&Country Errors"));
    countryListAction_ = NewAction(this, "CountryList1", QStringLiteral("Country &List"));
    ignoredAction_ = NewAction(this, "IgnoredCountries1", QStringLiteral("&Ignored Countries"));
    qrzAction_ = NewAction(this, "ViewQRZ", QStringLiteral("&Selected Station QRZ Info "));
    // These four start disabled, as Print does above: at this point no log has been analysed.
    for (QAction* action : {countryErrorsAction_, countryListAction_, ignoredAction_, qrzAction_}) {
        viewMenu->addAction(action);
        action->setEnabled(false);
    }
    viewMenu->addSeparator();
    summaryAction_ = NewAction(this, "Summary1", QStringLiteral("S&ummary"));
    viewMenu->addAction(summaryAction_);
    summaryAction_->setEnabled(false);  // until a log has been analysed
    whatsNewAction_ = NewAction(this, "WhatsNew1", QStringLiteral("&What's New"));
    viewMenu->addAction(whatsNewAction_);
    whatsNewAction_->setEnabled(false);  // until an analysis found something new
    viewMenu->addSeparator();
    confirmedByAnyAction_ =
        NewAction(this, "ConfirmedByAny", QStringLiteral("Confirmed by LoTW &or Card"));
    confirmedByLotwAction_ =
        NewAction(this, "ConfirmedByLotw", QStringLiteral("Confirmed by LoTW O&nly"));
    confirmedByCardAction_ =
        NewAction(this, "ConfirmedByCard", QStringLiteral("Confirmed by Car&d Only"));
    // An action group is exclusive by default, so checking one of the three unchecks the others.
    // ConfirmedChoice relies on this when it looks for the one that is checked.
    auto* confirmedBy = new QActionGroup(this);
    for (QAction* action :
         {confirmedByAnyAction_, confirmedByLotwAction_, confirmedByCardAction_}) {
        action->setCheckable(true);
        confirmedBy->addAction(action);
        viewMenu->addAction(action);
        // Connected to triggered and not to toggled: a change of choice toggles two actions, the
        // old and the new, and would call the handler twice. SetConfirmedChoice would also set it
        // off while the settings are being read.
        connect(action, &QAction::triggered, this, &MainWindow::ConfirmedByClick);
    }
    // Some entry has to be checked from the start; this one agrees with the fallback in
    // ConfirmedChoice and in ReadSettings.
    confirmedByAnyAction_->setChecked(true);

    QMenu* copyMenu = bar->addMenu(QStringLiteral("&Copy"));
    copyMenu->setObjectName(QStringLiteral("Edit1"));
    copyConfirmedAction_ = NewAction(this, "CopyConfirmedList1", QStringLiteral("&Confirmed List"));
    copyUnconfirmedAction_ =
        NewAction(this, "CopyUnconfirmedList1", QStringLiteral("&Worked But Unconfirmed List"));
    copyNeededAction_ = NewAction(this, "CopyNeededList1", QStringLiteral("&Needed List"));
    copyMenu->addActions({copyConfirmedAction_, copyUnconfirmedAction_, copyNeededAction_});

    QMenu* helpMenu = bar->addMenu(QStringLiteral("&Help"));
    helpMenu->setObjectName(QStringLiteral("HelpMenu"));
    aboutAction_ = NewAction(this, "About1", QStringLiteral("&About"));
    helpAction_ = NewAction(this, "Help1", QStringLiteral("&Help"));
    releaseNotesAction_ = NewAction(this, "ReleaseNotes1", QStringLiteral("&Release Notes"));
    helpMenu->addActions({aboutAction_, helpAction_, releaseNotesAction_});

    connect(openLogAction_, &QAction::triggered, this, &MainWindow::FindDirectoryClick);
    connect(downloadLotwAction_, &QAction::triggered, this, &MainWindow::DownloadLotwClick);
    connect(moreBandsAction_, &QAction::triggered, this, &MainWindow::MoreBands1Click);
    connect(placeByCallAction_, &QAction::triggered, this,
            &MainWindow::CountriesFromCallSigns1Click);
    connect(printAction_, &QAction::triggered, this, &MainWindow::Print1Click);
    connect(updateCountryListAction_, &QAction::triggered, this,
            &MainWindow::UpdateCountryFile1Click);
    connect(exitAction_, &QAction::triggered, this, &MainWindow::Exit1Click);
    connect(countryErrorsAction_, &QAction::triggered, this, &MainWindow::CountryErrors1Click);
    connect(countryListAction_, &QAction::triggered, this, &MainWindow::CountryList1Click);
    connect(ignoredAction_, &QAction::triggered, this, &MainWindow::IgnoredCountries1Click);
    connect(qrzAction_, &QAction::triggered, this, &MainWindow::ViewQRZClick);
    connect(summaryAction_, &QAction::triggered, this, &MainWindow::Summary1Click);
    connect(whatsNewAction_, &QAction::triggered, this, &MainWindow::WhatsNew1Click);
    connect(copyConfirmedAction_, &QAction::triggered, this, &MainWindow::CopyConfirmedList1Click);
    connect(copyUnconfirmedAction_, &QAction::triggered, this,
            &MainWindow::CopyUnconfirmedList1Click);
    connect(copyNeededAction_, &QAction::triggered, this, &MainWindow::CopyNeededList1Click);
    connect(aboutAction_, &QAction::triggered, this, &MainWindow::About1Click);
    connect(helpAction_, &QAction::triggered, this, &MainWindow::Help1Click);
    connect(releaseNotesAction_, &QAction::triggered, this, &MainWindow::ReleaseNotes1Click);

    // Context menus of the three lists; the window uses the needed list's menu as its own.
    auto popup = [this](const char* name, QTextEdit* list) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QLatin1String(name));
        // Qt emits this signal only for a widget whose context menu policy is CustomContextMenu.
        // The menu is the connection's context object, so the connection ends with it.
        connect(list, &QWidget::customContextMenuRequested, menu, [menu, list](const QPoint& pos) {
            // A scroll area such as QTextEdit reports the position in its viewport's coordinates.
            // Mapping it from the list itself would put the menu off by the frame.
            menu->exec(list->viewport()->mapToGlobal(pos));
        });
        return menu;
    };
    auto item = [](QMenu* menu, QTextEdit* list, const char* name, const QString& caption,
                   const QKeySequence& keys) {
        QAction* action = NewAction(menu, name, caption);
        action->setShortcut(keys);
        // The shortcut works only while the list or a child of it has the focus. That lets all
        // three lists use Ctrl+C and Ctrl+Alt+C; with the default window-wide context the same
        // keys would be ambiguous and trigger none of them.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        menu->addAction(action);
        // Adding the action to the list as well gives the shortcut a widget whose focus counts, so
        // the keys work while the menu is closed.
        list->addAction(action);
        return action;
    };
    const QKeySequence ctrlC(Qt::CTRL | Qt::Key_C);
    const QKeySequence ctrlShiftC(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    const QKeySequence ctrlAltC(Qt::CTRL | Qt::ALT | Qt::Key_C);

    confirmedMenu_ = popup("PopupMenu1", confirmedList_);
    copyConfirmedSelectionAction_ = item(confirmedMenu_, confirmedList_, "CopySelection1",
                                         QStringLiteral("Copy &Selection"), ctrlC);
    copyAllConfirmedAction_ = item(confirmedMenu_, confirmedList_, "CopyAllConfirmed",
                                   QStringLiteral("Copy &All"), ctrlAltC);
    unconfirmedMenu_ = popup("PopupMenu2", unconfirmedList_);
    // In this list Ctrl+C copies the call signs, so copying the selection takes Ctrl+Shift+C here,
    // unlike in the other two lists.
    copyCallsAction_ = item(unconfirmedMenu_, unconfirmedList_, "CopyCallSigns1",
                            QStringLiteral("Copy &Call Sign(s)"), ctrlC);
    copyUnconfirmedSelectionAction_ = item(unconfirmedMenu_, unconfirmedList_, "CopySelection2",
                                           QStringLiteral("Copy &Selection"), ctrlShiftC);
    copyAllUnconfirmedAction_ = item(unconfirmedMenu_, unconfirmedList_, "CopyAllUnconfirmed",
                                     QStringLiteral("Copy &All"), ctrlAltC);
    QAction* detailsAction =
        item(unconfirmedMenu_, unconfirmedList_, "ShowQsoDetails", QStringLiteral("QSO &Details"),
             QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(detailsAction, &QAction::triggered, unconfirmedList_,
            &UnconfirmedList::PopUpLineDetails);
    // Chosen in the menu, the details show again once the menu has handed the keyboard back
    // to the window: the focus events of that (X11 sends them later) hide the tooltip.
    connect(unconfirmedMenu_, &QMenu::triggered, unconfirmedList_,
            [this, detailsAction](QAction* chosen) {
                // The signal comes for the menu's copy items too, hence the comparison. With the
                // list as the timer's context object, the delayed call is dropped if the list is
                // destroyed within the 200 ms.
                if (chosen == detailsAction)
                    QTimer::singleShot(200, unconfirmedList_, &UnconfirmedList::PopUpLineDetails);
            });
    neededMenu_ = popup("PopupMenu3", neededList_);
    copyNeededSelectionAction_ =
        item(neededMenu_, neededList_, "CopySelection3", QStringLiteral("Copy &Selection"), ctrlC);
    copyAllNeededAction_ =
        item(neededMenu_, neededList_, "CopyAllNeeded", QStringLiteral("Copy &All"), ctrlAltC);
    // The position is mapped from client_ directly here, with no viewport in between as there is
    // for the lists.
    connect(client_, &QWidget::customContextMenuRequested, neededMenu_,
            [this](const QPoint& pos) { neededMenu_->exec(client_->mapToGlobal(pos)); });

    connect(copyConfirmedSelectionAction_, &QAction::triggered, this,
            &MainWindow::CopySelection1Click);
    // "Copy All" in a context menu and the list's entry in the Copy menu share one handler, so
    // both give the same text with the same heading.
    connect(copyAllConfirmedAction_, &QAction::triggered, this,
            &MainWindow::CopyConfirmedList1Click);
    connect(copyCallsAction_, &QAction::triggered, this, &MainWindow::CopyCallSigns1Click);
    connect(copyUnconfirmedSelectionAction_, &QAction::triggered, this,
            &MainWindow::CopySelection2Click);
    connect(copyAllUnconfirmedAction_, &QAction::triggered, this,
            &MainWindow::CopyUnconfirmedList1Click);
    connect(copyNeededSelectionAction_, &QAction::triggered, this,
            &MainWindow::CopySelection3Click);
    connect(copyAllNeededAction_, &QAction::triggered, this, &MainWindow::CopyNeededList1Click);
}

void MainWindow::Print1Click() {
    // One printout at a time: while one is being made, a further click does nothing.
    if (printing_->Busy()) return;
    // On the heap because the printer is handed over to printing_ below and has to live on after
    // this method returns.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QString label = analysisTypeLabel_->text();
    // Set before the dialog opens, so the dialog already gets a printer that carries the name.
    printer->setDocName(OutputFileStem(fileNameBox_->text(), label));
    // When the dialog is declined the printer is destroyed here and nothing has been started.
    if (!dialogs_.AskPrint(*printer)) return;
    // In the window's font, as the lists show it.
    printing_->Start(std::move(printer),
                     AnalysisPrintout(LogDisplayName(fileNameBox_->text()), label,
                                      QDateTime::currentDateTime(), shownLists_, font()));
}

// Builds the heading from the log's name, the analysis label and the counted list name.
// OutputHeading leaves out empty parts, so with no log chosen the heading simply begins with the
// label.
QString MainWindow::ListHeading(const char* listName, std::size_t count) const {
    return OutputHeading({LogDisplayName(fileNameBox_->text()), analysisTypeLabel_->text(),
                          CountedName(QString::fromUtf8(listName), count)});
}

// The member pointer selects one of the lists in ResultLists, so one method serves all three.
// shownLists_ is dereferenced unchecked and must be set before a copy is asked for.
void MainWindow::CopyShownList(const std::vector<std::string> ResultLists::*list,
                               const char* listName) {
    const std::vector<std::string>& lines = (*shownLists_).*list;
    // The lines are passed by address together with shownLists_, the object they belong to. The
    // count in the heading comes from the same vector, so it matches the number of lines copied.
    copying_->CopyList({shownLists_, &lines}, ListHeading(listName, lines.size()) + '\n');
}

void MainWindow::CopyConfirmedList1Click() {
    CopyShownList(&ResultLists::Confirmed, ConfirmedListName);
}

void MainWindow::CopyUnconfirmedList1Click() {
    CopyShownList(&ResultLists::Unconfirmed, UnconfirmedListName);
}

void MainWindow::CopyNeededList1Click() {
    CopyShownList(&ResultLists::Needed, NeededListName);
}

// Copies what is selected in a list. A large selection is not read from the text box: its ends are
// turned into line and column, and the text is built from the lines in shownLists_. That works
// only while each text block is one line of the list, which is why the block count is compared
// with the number of lines.
void MainWindow::CopyListSelection(QTextEdit* box,
                                   const std::vector<std::string> ResultLists::*lines) {
    const QTextCursor cursor = box->textCursor();
    // Counted in UTF-16 units, with a line break as one unit. With nothing selected it is 0 and
    // the box's own copy is used.
    const int length = cursor.selectionEnd() - cursor.selectionStart();
    const QTextDocument* document = box->document();
    const std::vector<std::string>& shown = (*shownLists_).*lines;
    // A small selection (two bytes a UTF-16 unit), or text that is not the list's lines, is
    // the box's own copy.
    if (static_cast<std::size_t>(length) * 2 <= kCopyAtOnceBytes ||
        static_cast<std::size_t>(document->blockCount()) != shown.size()) {
        CopySelectionToClipboard(box);
        return;
    }
    const QTextBlock first = document->findBlock(cursor.selectionStart());
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    const LineSpan span{
        static_cast<std::size_t>(first.blockNumber()), cursor.selectionStart() - first.position(),
        static_cast<std::size_t>(last.blockNumber()), cursor.selectionEnd() - last.position()};
    // The first argument is the size in bytes as tested above, the second the number of line
    // breaks inside the selection, 0 when it stays within one line.
    copying_->Copy(static_cast<std::size_t>(length) * 2, last.blockNumber() - first.blockNumber(),
                   [lists = shownLists_, lines, span](WorkProgress& progress) {
                       // Works only on the captured lists and span, never on the text box, so a
                       // new selection or a new shownLists_ does not change what this copy yields.
                       return SpanText((*lists).*lines, span, progress);
                   });
}

// Box and list must belong together here and in the next two handlers: the block numbers of the
// one are used as line numbers in the other.
void MainWindow::CopySelection1Click() {
    CopyListSelection(confirmedList_, &ResultLists::Confirmed);
}

void MainWindow::CopySelection2Click() {
    CopyListSelection(unconfirmedList_, &ResultLists::Unconfirmed);
}

void MainWindow::CopySelection3Click() {
    CopyListSelection(neededList_, &ResultLists::Needed);
}

void MainWindow::CopyCallSigns1Click() {
    unconfirmedList_->CopyCallSigns();
}

// The check marks in the View menu are the only place this choice is read from; SaveSettings
// stores what is returned here. Any needs no test of its own, being what remains when neither of
// the others is checked.
ConfirmedBy MainWindow::ConfirmedChoice() const {
    if (confirmedByLotwAction_->isChecked()) return ConfirmedBy::Lotw;
    if (confirmedByCardAction_->isChecked()) return ConfirmedBy::Card;
    return ConfirmedBy::Any;
}

// Checks the matching action, and the group unchecks the previous one. Since setChecked does not
// emit triggered, ConfirmedByClick does not run and nothing is displayed again.
void MainWindow::SetConfirmedChoice(ConfirmedBy by) {
    (by == ConfirmedBy::Lotw   ? confirmedByLotwAction_
     : by == ConfirmedBy::Card ? confirmedByCardAction_
                               : confirmedByAnyAction_)
        ->setChecked(true);
}

void MainWindow::ConfirmedByClick() {
    // Without a result there is nothing to show, and the choice just waits in the check marks.
    // Choosing the entry that is already checked also gets here and displays the same result
    // again.
    if (session_.Result) DisplayData();
}

}  // namespace zelvora
