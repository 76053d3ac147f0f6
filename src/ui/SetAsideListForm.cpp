#include "ui/SetAsideListForm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Clipboard.h"
#include "ui/EntryListView.h"
#include "ui/RadioGroup.h"
#include "ui/ScrollBarStyle.h"
#include "ui/SetAsideTexts.h"

namespace zelvora {

TSetAsideListForm::TSetAsideListForm(UiDialogService& dialogs, SetAsideTexts texts, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), texts_(std::move(texts)) {
    setWindowTitle(texts_.Caption);
    QFont base = font();
    base.setPixelSize(12);
    setFont(base);
    QFont title = base;
    title.setPixelSize(13);
    title.setBold(true);

    caption_ = new QLabel(texts_.Label, this);
    caption_->setObjectName(QStringLiteral("Label1"));
    caption_->setFont(title);

    listView_ = new EntryListView(this);
    zelvora::MarkScrollBarHandles(listView_);
    listView_->setObjectName(QStringLiteral("RichEdit1"));
    listView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listView_->setContextMenuPolicy(Qt::CustomContextMenu);

    sortChoice_ = new TRadioGroup(QStringLiteral("Sort by:"), this);
    sortChoice_->setObjectName(QStringLiteral("RadioBtnSort"));
    sortChoice_->SetItems({QStringLiteral("Call Sign"), QStringLiteral("Country")});
    sortChoice_->SetItemIndex(0);
    connect(sortChoice_, &TRadioGroup::Clicked, this, &TSetAsideListForm::RadioBtnSortClick);

    printButton_ = new QPushButton(QStringLiteral("&Print"), this);
    printButton_->setObjectName(QStringLiteral("PrintBtn"));
    connect(printButton_, &QPushButton::clicked, this, &TSetAsideListForm::PrintBtnClick);
    copyButton_ = new QPushButton(QStringLiteral("&Copy List"), this);
    copyButton_->setObjectName(QStringLiteral("CopyListBtn"));
    connect(copyButton_, &QPushButton::clicked, this, &TSetAsideListForm::CopyListBtnClick);
    okButton_ = new QPushButton(QStringLiteral("&OK"), this);
    okButton_->setObjectName(QStringLiteral("OKBtn"));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    copySelectionAction_ = contextMenu_->addAction(QStringLiteral("Copy &Selection"));
    copySelectionAction_->setObjectName(QStringLiteral("CopySelection1"));
    copySelectionAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    copyAllAction_ = contextMenu_->addAction(QStringLiteral("Copy &All"));
    copyAllAction_->setObjectName(QStringLiteral("CopyAll"));
    copyAllAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    for (QAction* action : {copySelectionAction_, copyAllAction_}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        listView_->addAction(action);
    }
    connect(copySelectionAction_, &QAction::triggered, this,
            &TSetAsideListForm::CopySelection1Click);
    connect(copyAllAction_, &QAction::triggered, this, &TSetAsideListForm::CopyListBtnClick);
    connect(listView_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        contextMenu_->exec(listView_->viewport()->mapToGlobal(pos));
    });

    auto* side = new QVBoxLayout;
    side->addWidget(sortChoice_);
    side->addSpacing(12);
    side->addWidget(printButton_);
    side->addWidget(copyButton_);
    side->addStretch(1);
    side->addWidget(okButton_);
    auto* body = new QHBoxLayout;
    body->addWidget(listView_, 1);
    body->addLayout(side);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(caption_);
    outer->addLayout(body, 1);
    resize(620, 420);
}

void TSetAsideListForm::SetSortChoice(int index) {
    sortChoice_->SetItemIndex(index);
}

int TSetAsideListForm::SortChoice() const {
    return sortChoice_->ItemIndex();
}

void TSetAsideListForm::SetList(std::shared_ptr<const SetAsideList> list) {
    // The entries shown so far belong to the list given up.
    listView_->ShowEntries(nullptr, listView_->TabStopsPt());
    entries_ = std::move(list);
}

void TSetAsideListForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TSetAsideListForm::FormShow() {
    RadioBtnSortClick();
    okButton_->setFocus();
}

void TSetAsideListForm::RadioBtnSortClick() {
    const bool byCountry = sortChoice_->ItemIndex() == 1;
    const std::vector<std::string>* entries = nullptr;
    if (entries_)
        entries = byCountry ? &entries_->ByCountry.Entries() : &entries_->ByCall.Entries();
    listView_->ShowEntries(entries, {FirstColumnPt(), 210.0});
    listView_->setFocus();
    listView_->selectionModel()->setCurrentIndex(listView_->model()->index(0, 0),
                                                 QItemSelectionModel::NoUpdate);
    listView_->scrollToTop();
}

qreal TSetAsideListForm::FirstColumnPt() const {
    return sortChoice_->ItemIndex() == 1 ? 120.0 : 85.0;
}

const std::vector<std::string>& TSetAsideListForm::ShownEntries() const {
    static const std::vector<std::string> none;
    const auto* entries = static_cast<const EntryListModel*>(listView_->model())->Entries();
    return entries != nullptr ? *entries : none;
}

void TSetAsideListForm::PrintBtnClick() {
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs_.AskPrint(printer)) return;
    PrintSetAsideList(ShownEntries(), FirstColumnPt(), listView_->font(), PrintHeading(),
                      texts_.JobName, printer);
}

void TSetAsideListForm::CopyListBtnClick() {
    ListToClipboard(ShownEntries(), CopyHeader());
}

void TSetAsideListForm::CopySelection1Click() {
    const QString selected = listView_->SelectedText();
    if (!selected.isEmpty()) QGuiApplication::clipboard()->setText(selected);
}

TCountryErrorsForm::TCountryErrorsForm(UiDialogService& dialogs, QWidget* parent)
    : TSetAsideListForm(dialogs,
                        {QStringLiteral("Country Errors"),
                         QStringLiteral("Logged countries not in current country list:"),
                         QLatin1String(CountryErrorsJobName)},
                        parent) {
    setObjectName(QStringLiteral("CountryErrorsForm"));
}

QString TCountryErrorsForm::CopyHeader() const {
    return CountryErrorsCopyHeader();
}

QString TCountryErrorsForm::PrintHeading() const {
    return CountryErrorsPrintHeading(QDate::currentDate());
}

TIgnoredCountriesForm::TIgnoredCountriesForm(UiDialogService& dialogs, QWidget* parent)
    : TSetAsideListForm(
          dialogs,
          {QStringLiteral("Ignored Countries"),
           QStringLiteral("Countries Ignored Due to \"Zelvora-Ignore\" Note in Record"),
           QLatin1String(IgnoredCountriesJobName)},
          parent) {
    setObjectName(QStringLiteral("IgnoredCountriesForm"));
}

QString TIgnoredCountriesForm::CopyHeader() const {
    return IgnoredCountriesCopyHeader();
}

QString TIgnoredCountriesForm::PrintHeading() const {
    return IgnoredCountriesPrintHeading(QDate::currentDate());
}

}  // namespace zelvora
