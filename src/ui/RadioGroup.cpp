/*
 * Lays out radio buttons in a grid and registers them in an exclusive button group, with the
 * position of each item as its id. Selection is kept only in that group, so reading or setting the
 * index asks the group and needs no copy to be kept in step.
 */
#include "ui/RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace zelvora {

RadioButtonGroup::RadioButtonGroup(const QString& title, QWidget* parent)
    : QGroupBox(title, parent), buttons_(new QButtonGroup(this)), layout_(new QGridLayout(this)) {
    layout_->setContentsMargins(8, 4, 4, 4);
    layout_->setVerticalSpacing(0);
    layout_->setHorizontalSpacing(8);
    // idClicked comes from a click and not from setChecked, which is why SetItemIndex stays
    // silent.
    connect(buttons_, &QButtonGroup::idClicked, this, [this](int) { emit Clicked(); });
}

void RadioButtonGroup::SetItems(const QStringList& items) {
    const auto old = buttons_->buttons();
    for (QAbstractButton* button : old) {
        buttons_->removeButton(button);
        delete button;
    }
    // Half the items, rounded up, fill the first column: 9 items give 5 rows, so item 7 lands in
    // row 2 of column 1.
    const qsizetype rows = items.size() > 7 ? (items.size() + 1) / 2 : items.size();
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        QFont plain = font();  // the group's title may be bold, its items are not
        plain.setBold(false);
        button->setFont(plain);
        button->setObjectName(QStringLiteral("Item%1").arg(i));
        buttons_->addButton(button, static_cast<int>(i));
        layout_->addWidget(button, static_cast<int>(rows > 0 ? i % rows : 0),
                           static_cast<int>(rows > 0 ? i / rows : 0));
    }
}

QStringList RadioButtonGroup::Items() const {
    QStringList items;
    for (QAbstractButton* button : buttons_->buttons()) items << button->text();
    return items;
}

int RadioButtonGroup::ItemIndex() const {
    // The group answers -1 when nothing is checked.
    return buttons_->checkedId();
}

void RadioButtonGroup::SetItemIndex(int index) {
    if (QAbstractButton* button = buttons_->button(index)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = buttons_->checkedButton()) {
        // An exclusive group refuses to uncheck its checked button, so the rule is lifted for that
        // one step. An index without a button clears the selection the same way as -1.
        buttons_->setExclusive(false);
        checked->setChecked(false);
        buttons_->setExclusive(true);
    }
}

}  // namespace zelvora
