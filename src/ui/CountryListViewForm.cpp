/*
 * Shows names in a read-only text box above an OK button. The constructor builds the widgets,
 * setCountries replaces the whole text, and showEvent calls FormShow to put the focus, the caret
 * and both scroll bars at the start.
 */
#include "ui/CountryListViewForm.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/ScreenFit.h"
#include "ui/ScrollBarStyle.h"

namespace zelvora {

CountryListWindow::CountryListWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("CountryListViewForm");
    setWindowTitle("Country List");

    list_ = new QTextEdit(this);
    MarkScrollBarHandles(list_);
    list_->setObjectName("RichEdit1");
    list_->setReadOnly(true);
    // Read-only still shows the caret position for keyboard scrolling.
    list_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without wrapping a long name stays on one line and is reached by scrolling sideways.
    list_->setLineWrapMode(QTextEdit::NoWrap);

    okButton_ = new QPushButton("&OK", this);
    okButton_->setObjectName("OKBtn");
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    // The stretch of 1 gives added height to the list, while the button keeps its own.
    layout->addWidget(list_, 1);
    layout->addWidget(okButton_, 0, Qt::AlignHCenter);
    FitOnScreen(*this, QSize(340, 520));
}

void CountryListWindow::setCountries(const std::vector<std::string>& names) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names) lines << QString::fromStdString(name);
    // Set as plain text, so characters such as < and & in a name appear as they are. No names
    // leave the box empty.
    list_->setPlainText(lines.join('\n'));
}

void CountryListWindow::FormShow() {
    list_->setFocus();
    list_->moveCursor(QTextCursor::Start);
    // The caret's line alone would stop a few pixels short of the document's top margin.
    list_->verticalScrollBar()->setValue(0);
    list_->horizontalScrollBar()->setValue(0);
}

void CountryListWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Done at each show rather than once in the constructor, so a window opened again does not
    // keep its old scroll position.
    FormShow();
}

}  // namespace zelvora
