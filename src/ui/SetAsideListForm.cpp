/*
 * Shows one list of contacts ordered by call sign or by country, and copies or prints it in the
 * background. SetList only stores the shared list and empties the view; the entries appear when
 * the window is next shown or a sort order is clicked, both of which go through RadioBtnSortClick.
 * Printing and copying work from the list held at the moment they start. The two windows at the
 * end supply their own texts, copy header and print heading and leave the rest to the shared base.
 */
#include "ui/SetAsideListForm.h"

#include <QAction>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ContextMenuKeys.h"
#include "ui/EntryListView.h"
#include "ui/ListWindowControls.h"
#include "ui/OutputTitles.h"
#include "ui/RadioGroup.h"
#include "ui/ScreenFit.h"
#include "ui/ScrollBarStyle.h"
#include "ui/SetAsideTexts.h"

namespace zelvora {

SetAsideListWindow::SetAsideListWindow(UiDialogService& dialogs, SetAsideTexts texts,
                                       QWidget* parent)
    : QDialog(parent),
      dialogs_(dialogs),
      texts_(std::move(texts)),
      printing_(new BackgroundPrint(dialogs, this)),
      copying_(new BackgroundCopy(this)) {
    // The parameter texts has been moved from by now, so the member is read here and below.
    setWindowTitle(texts_.Caption);
    const QFont title = SetListWindowFonts(*this);

    caption_ = new QLabel(texts_.Label, this);
    caption_->setObjectName(QStringLiteral("Label1"));
    caption_->setFont(title);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("CountLabel"));
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("NoteLabel"));
    note_->setWordWrap(true);
    note_->hide();

    listView_ = new EntryListView(this);
    zelvora::MarkScrollBarHandles(listView_);
    listView_->setObjectName(QStringLiteral("RichEdit1"));
    listView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listView_->setContextMenuPolicy(Qt::CustomContextMenu);
    OpenContextMenuByKeys(*listView_);

    sortChoice_ = new RadioButtonGroup(QStringLiteral("Sort by:"), this);
    sortChoice_->setObjectName(QStringLiteral("RadioBtnSort"));
    sortChoice_->SetItems({QStringLiteral("Call Sign"), QStringLiteral("Country")});
    sortChoice_->SetItemIndex(0);
    connect(sortChoice_, &RadioButtonGroup::Clicked, this, &SetAsideListWindow::RadioBtnSortClick);

    const ListWindowButtons buttons = AddListWindowButtons(*this);
    okButton_ = buttons.ok;
    connect(buttons.print, &QPushButton::clicked, this, &SetAsideListWindow::PrintBtnClick);
    connect(buttons.copyList, &QPushButton::clicked, this, &SetAsideListWindow::CopyListBtnClick);

    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    const CopyActions copy = AddCopyActions(*listView_, contextMenu_);
    contextMenu_->addActions({copy.selection, copy.all});
    connect(copy.selection, &QAction::triggered, this, &SetAsideListWindow::CopySelection1Click);
    // The menu entry and the button for copying the list share one slot, so both give the same
    // result.
    connect(copy.all, &QAction::triggered, this, &SetAsideListWindow::CopyListBtnClick);
    connect(listView_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // A scroll area reports this position relative to its viewport, so it is mapped from there
        // and not from the view.
        contextMenu_->exec(listView_->viewport()->mapToGlobal(pos));
    });

    QHBoxLayout* body = ListBesideButtons(listView_, buttons, sortChoice_);
    auto* heading = new QHBoxLayout;
    heading->addWidget(caption_, 1);
    heading->addWidget(count_);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(heading);
    outer->addLayout(body, 1);
    outer->addWidget(note_);
    // Wide enough for the longest reason beside the contact at the usual font size.
    FitOnScreen(*this, QSize(1000, 440));
}

void SetAsideListWindow::SetNote(const QString& text) {
    note_->setText(text);
    // A hidden label takes no room in the layout, so an empty note gives its space back to the
    // list.
    note_->setVisible(!text.isEmpty());
}

// Moves only the mark. SetItemIndex raises no Clicked, so the list takes the new order when
// RadioBtnSortClick next runs, as it does on show.
void SetAsideListWindow::SetSortChoice(int index) {
    sortChoice_->SetItemIndex(index);
}

int SetAsideListWindow::SortChoice() const {
    return sortChoice_->ItemIndex();
}

void SetAsideListWindow::SetList(std::shared_ptr<const SetAsideList> list, const QString& logPath) {
    // The entries shown so far belong to the list given up.
    listView_->ShowEntries(nullptr, listView_->TabStopsPt());
    // The view was given a plain pointer into the old list, which this assignment may free, so the
    // view has to be emptied first.
    entries_ = std::move(list);
    logPath_ = logPath;
}

QString SetAsideListWindow::Heading() const {
    return OutputHeading(
        {LogDisplayName(logPath_), CountedName(texts_.Caption, ShownEntries().size())});
}

void SetAsideListWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// The order matters: RadioBtnSortClick puts the focus on the list, so the OK button can take it
// only afterwards.
void SetAsideListWindow::FormShow() {
    RadioBtnSortClick();
    okButton_->setFocus();
}

void SetAsideListWindow::RadioBtnSortClick() {
    // Index 1 means by country; anything else, including -1 for no selection, falls back to the
    // order by call sign.
    const bool byCountry = sortChoice_->ItemIndex() == 1;
    const std::vector<std::string>* entries = nullptr;
    if (entries_)
        entries = byCountry ? &entries_->ByCountry.Entries() : &entries_->ByCall.Entries();
    listView_->ShowEntries(entries, SetAsideColumnsPt(FirstColumnPt()));
    const qsizetype count = entries != nullptr ? static_cast<qsizetype>(entries->size()) : 0;
    // The English locale groups digits the same way on every system: 1234 gives "1,234 contacts",
    // 1 gives "1 contact", and a missing list gives "0 contacts".
    count_->setText(QLocale(QLocale::English).toString(count) +
                    (count == 1 ? QStringLiteral(" contact") : QStringLiteral(" contacts")));
    listView_->setFocus();
    // NoUpdate places the keyboard position on the first row without selecting it.
    listView_->selectionModel()->setCurrentIndex(listView_->model()->index(0, 0),
                                                 QItemSelectionModel::NoUpdate);
    listView_->scrollToTop();
}

// In points. The view and the printout both take their first column from here, so paper and screen
// agree in either sort order.
qreal SetAsideListWindow::FirstColumnPt() const {
    return sortChoice_->ItemIndex() == 1 ? 120.0 : 85.0;
}

// Returns a reference, so the case without entries needs an empty vector that outlives the call,
// hence the static one. The cast relies on the view's model being an EntryListModel.
const std::vector<std::string>& SetAsideListWindow::ShownEntries() const {
    static const std::vector<std::string> none;
    const auto* entries = static_cast<const EntryListModel*>(listView_->model())->Entries();
    return entries != nullptr ? *entries : none;
}

void SetAsideListWindow::PrintBtnClick() {
    // One print at a time: while one is running the click is ignored before any dialog opens.
    if (printing_->Busy()) return;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Set before the dialog opens, since the name offered for printing to a file is built from it.
    printer->setDocName(OutputFileStem(logPath_, texts_.Caption));
    if (!dialogs_.AskPrint(*printer)) return;
    // The list printed is the one shown now; a new analysis meanwhile does not reach it.
    const bool byCountry = sortChoice_->ItemIndex() == 1;
    // Ownership of the printer passes to the background print. The sort order and column width are
    // read after the dialog has closed, just before the start.
    printing_->Start(std::move(printer),
                     SetAsideListPrintout(entries_, byCountry, FirstColumnPt(), listView_->font(),
                                          {Heading(), PrintHeading()}, texts_.JobName));
}

// Pairs the owning pointer with the address of the vector on show, so the copy can hold on to the
// whole list while reading one order of it. Without a list the owner is null and the address is
// that of the static empty vector, which needs no owner.
BackgroundCopy::SharedLines SetAsideListWindow::SharedShownEntries() const {
    // The shown entries live in entries_, which a new analysis replaces but never changes.
    return {entries_, &ShownEntries()};
}

void SetAsideListWindow::CopyListBtnClick() {
    // The text in front of the rows is the heading, a line break and then the column header of the
    // derived window.
    copying_->CopyList(SharedShownEntries(), Heading() + QLatin1Char('\n') + CopyHeader());
}

void SetAsideListWindow::CopySelection1Click() {
    // With nothing selected no copy is started, so the clipboard keeps what it had.
    const std::size_t bytes = listView_->SelectedBytes();
    if (bytes > 0) copying_->CopyRows(SharedShownEntries(), listView_->SelectedRanges(), bytes);
}

// The caption serves as more than the window title: the base also uses it in the counted heading
// and in the document name of a print.
CountryErrorsWindow::CountryErrorsWindow(UiDialogService& dialogs, QWidget* parent)
    : SetAsideListWindow(dialogs,
                         {QStringLiteral("Country Errors"),
                          QStringLiteral("Logged countries not in current country list:"),
                          QLatin1String(CountryErrorsJobName)},
                         parent) {
    setObjectName(QStringLiteral("CountryErrorsForm"));
}

// Asked for only when a copy starts. The base constructor must not call it, as a virtual call
// there would not reach this class.
QString CountryErrorsWindow::CopyHeader() const {
    return CountryErrorsCopyHeader();
}

QString CountryErrorsWindow::PrintHeading() const {
    // The date is taken when the print is started, so a window left open past midnight prints the
    // new day.
    return CountryErrorsPrintHeading(QDate::currentDate());
}

// Differs from the window above only in its texts, object name and headings; sorting, copying and
// printing come from the base.
IgnoredCountriesWindow::IgnoredCountriesWindow(UiDialogService& dialogs, QWidget* parent)
    : SetAsideListWindow(
          dialogs,
          {QStringLiteral("Ignored Countries"),
           QStringLiteral("Countries Ignored Due to \"Zelvora-Ignore\" Note in Record"),
           QLatin1String(IgnoredCountriesJobName)},
          parent) {
    setObjectName(QStringLiteral("IgnoredCountriesForm"));
}

QString IgnoredCountriesWindow::CopyHeader() const {
    return IgnoredCountriesCopyHeader();
}

QString IgnoredCountriesWindow::PrintHeading() const {
    return IgnoredCountriesPrintHeading(QDate::currentDate());
}

}  // namespace zelvora
