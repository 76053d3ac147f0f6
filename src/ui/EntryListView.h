// A list view over a set-aside list's entries ("first TAB second TAB date"), one per line,
// with the columns at tab stops. The entries are read where they lie, a line at a time as
// it is painted, so a list of a million entries opens, re-sorts and scrolls at once.
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QListView>
#include <QStyledItemDelegate>
#include <string>
#include <vector>

#include "ui/Clipboard.h"

namespace zelvora {

class EntryListModel final : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;
    // Shows `entries` (null: nothing); they must stay unchanged while shown.
    void SetEntries(const std::vector<std::string>* entries);
    const std::vector<std::string>* Entries() const { return entries_; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    const std::vector<std::string>* entries_ = nullptr;
    int count_ = 0;  // as at SetEntries, so a list changed behind the view is never over-read
};

// Draws a line's text with left tab stops, as a text box with tab positions would.
class TabStopDelegate final : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void SetTabStops(const QList<qreal>& pixels) { stops_ = pixels; }
    // Every line is this wide, so the view scrolls sideways to the widest.
    void SetLineWidth(int pixels) { lineWidth_ = pixels; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    QList<qreal> stops_;
    int lineWidth_ = 0;
};

class EntryListView final : public QListView {
    Q_OBJECT
  public:
    explicit EntryListView(QWidget* parent = nullptr);
    // Shows the entries with tab stops at these positions in points.
    void ShowEntries(const std::vector<std::string>* entries, const QList<qreal>& stopsPt);
    const QList<qreal>& TabStopsPt() const { return stopsPt_; }
    int LineCount() const { return model_->rowCount(); }
    QString Line(int row) const;
    // The selected lines in list order, joined by LF; empty when none is selected.
    QString SelectedText() const;
    // The selection as ranges of rows, first and last, in list order.
    RowRanges SelectedRanges() const;
    // The bytes of the selected lines with an LF between them.
    std::size_t SelectedBytes() const;

  private:
    EntryListModel* model_;
    TabStopDelegate* delegate_;
    QList<qreal> stopsPt_;
};

}  // namespace zelvora
