// A titled group of radio buttons with one selected item, addressed by index.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

namespace zelvora {

class RadioButtonGroup : public QGroupBox {
    Q_OBJECT
  public:
    explicit RadioButtonGroup(const QString& title, QWidget* parent = nullptr);

    // Replaces the items; nothing is selected afterwards. More than 7 go in two columns, so
    // a long band list still fits a small screen.
    void SetItems(const QStringList& items);
    QStringList Items() const;
    int ItemIndex() const;
    // Selects an item without raising Clicked; -1 selects none.
    void SetItemIndex(int index);

  signals:
    // The user (or a test) picked an item.
    void Clicked();

  private:
    QButtonGroup* buttons_;
    QGridLayout* layout_;
};

}  // namespace zelvora
