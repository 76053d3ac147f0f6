#include "ui/CountryListViewForm.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/ScrollBarStyle.h"

namespace zelvora {

TCountryListViewForm::TCountryListViewForm(QWidget* parent) : QDialog(parent) {
    setObjectName("CountryListViewForm");
    setWindowTitle("Country List");

    RichEdit1 = new QTextEdit(this);
    MarkScrollBarHandles(RichEdit1);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setReadOnly(true);
    // Read-only still shows the caret position for keyboard scrolling.
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);

    OKBtn = new QPushButton("&OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RichEdit1, 1);
    layout->addWidget(OKBtn, 0, Qt::AlignHCenter);
    resize(340, 520);
}

void TCountryListViewForm::setCountries(const std::vector<std::string>& names) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names) lines << QString::fromStdString(name);
    RichEdit1->setPlainText(lines.join('\n'));
}

void TCountryListViewForm::FormShow() {
    RichEdit1->setFocus();
    RichEdit1->moveCursor(QTextCursor::Start);
    // The caret's line alone would stop a few pixels short of the document's top margin.
    RichEdit1->verticalScrollBar()->setValue(0);
    RichEdit1->horizontalScrollBar()->setValue(0);
}

void TCountryListViewForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

}  // namespace zelvora
