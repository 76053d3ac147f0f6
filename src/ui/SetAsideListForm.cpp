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

    Label1 = new QLabel(texts_.Label, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(title);

    RichEdit1 = new EntryListView(this);
    zelvora::MarkScrollBarHandles(RichEdit1);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);

    RadioBtnSort = new TRadioGroup(QStringLiteral("Sort by:"), this);
    RadioBtnSort->setObjectName(QStringLiteral("RadioBtnSort"));
    RadioBtnSort->SetItems({QStringLiteral("Call Sign"), QStringLiteral("Country")});
    RadioBtnSort->SetItemIndex(0);
    connect(RadioBtnSort, &TRadioGroup::Clicked, this, &TSetAsideListForm::RadioBtnSortClick);

    PrintBtn = new QPushButton(QStringLiteral("&Print"), this);
    PrintBtn->setObjectName(QStringLiteral("PrintBtn"));
    connect(PrintBtn, &QPushButton::clicked, this, &TSetAsideListForm::PrintBtnClick);
    CopyListBtn = new QPushButton(QStringLiteral("&Copy List"), this);
    CopyListBtn->setObjectName(QStringLiteral("CopyListBtn"));
    connect(CopyListBtn, &QPushButton::clicked, this, &TSetAsideListForm::CopyListBtnClick);
    OKBtn = new QPushButton(QStringLiteral("&OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    CopySelection1 = PopupMenu1->addAction(QStringLiteral("Copy &Selection"));
    CopySelection1->setObjectName(QStringLiteral("CopySelection1"));
    CopySelection1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Copy1 = PopupMenu1->addAction(QStringLiteral("Copy &All"));
    Copy1->setObjectName(QStringLiteral("Copy1"));
    Copy1->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    for (QAction* action : {CopySelection1, Copy1}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        RichEdit1->addAction(action);
    }
    connect(CopySelection1, &QAction::triggered, this, &TSetAsideListForm::CopySelection1Click);
    connect(Copy1, &QAction::triggered, this, &TSetAsideListForm::CopyListBtnClick);
    connect(RichEdit1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        PopupMenu1->exec(RichEdit1->viewport()->mapToGlobal(pos));
    });

    auto* side = new QVBoxLayout;
    side->addWidget(RadioBtnSort);
    side->addSpacing(12);
    side->addWidget(PrintBtn);
    side->addWidget(CopyListBtn);
    side->addStretch(1);
    side->addWidget(OKBtn);
    auto* body = new QHBoxLayout;
    body->addWidget(RichEdit1, 1);
    body->addLayout(side);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Label1);
    outer->addLayout(body, 1);
    resize(620, 420);
}

void TSetAsideListForm::SetSortChoice(int index) {
    RadioBtnSort->SetItemIndex(index);
}

int TSetAsideListForm::SortChoice() const {
    return RadioBtnSort->ItemIndex();
}

void TSetAsideListForm::SetList(std::shared_ptr<const SetAsideList> list) {
    // The entries shown so far belong to the list given up.
    RichEdit1->ShowEntries(nullptr, RichEdit1->TabStopsPt());
    list_ = std::move(list);
}

void TSetAsideListForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TSetAsideListForm::FormShow() {
    RadioBtnSortClick();
    OKBtn->setFocus();
}

void TSetAsideListForm::RadioBtnSortClick() {
    const bool byCountry = RadioBtnSort->ItemIndex() == 1;
    const std::vector<std::string>* entries = nullptr;
    if (list_) entries = byCountry ? &list_->ByCountry.Entries() : &list_->ByCall.Entries();
    RichEdit1->ShowEntries(entries, {FirstColumnPt(), 210.0});
    RichEdit1->setFocus();
    RichEdit1->selectionModel()->setCurrentIndex(RichEdit1->model()->index(0, 0),
                                                 QItemSelectionModel::NoUpdate);
    RichEdit1->scrollToTop();
}

qreal TSetAsideListForm::FirstColumnPt() const {
    return RadioBtnSort->ItemIndex() == 1 ? 120.0 : 85.0;
}

const std::vector<std::string>& TSetAsideListForm::ShownEntries() const {
    static const std::vector<std::string> none;
    const auto* entries = static_cast<const EntryListModel*>(RichEdit1->model())->Entries();
    return entries != nullptr ? *entries : none;
}

void TSetAsideListForm::PrintBtnClick() {
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs_.AskPrint(printer)) return;
    PrintSetAsideList(ShownEntries(), FirstColumnPt(), RichEdit1->font(), PrintHeading(),
                      texts_.JobName, printer);
}

void TSetAsideListForm::CopyListBtnClick() {
    ListToClipboard(ShownEntries(), CopyHeader());
}

void TSetAsideListForm::CopySelection1Click() {
    const QString selected = RichEdit1->SelectedText();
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
