/*
 * Displays a vector of tabbed lines that belongs to someone else, without copying it. ShowEntries
 * turns the tab stops into pixels, measures one long line for the width, gives both to the
 * delegate and then hands the vector's pointer to the model. For painting, the model converts just
 * the row asked for and the delegate draws it at the stops. The selection methods read the same
 * vector through the model, so it must outlive its display.
 */
#include "ui/EntryListView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QPainter>
#include <QTextOption>
#include <algorithm>

#include "ui/PageGeometry.h"

namespace zelvora {

void EntryListModel::SetEntries(const std::vector<std::string>* entries) {
    // The pointer and the count change inside the reset, so the view drops its old rows and
    // indexes and asks for the new count. Until the next call the count stays as it was, even if
    // the vector grows.
    beginResetModel();
    entries_ = entries;
    count_ = entries != nullptr ? static_cast<int>(entries->size()) : 0;
    endResetModel();
}

int EntryListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count_;
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
    // Checked against the vector's present size, not count_: if 10 entries shrink to 4 behind the
    // view, row 7 gives an empty value instead of a read past the end.
    if (role != Qt::DisplayRole || entries_ == nullptr || index.row() < 0 ||
        static_cast<std::size_t>(index.row()) >= entries_->size())
        return {};
    const std::string& entry = (*entries_)[static_cast<std::size_t>(index.row())];
    return QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
}

namespace {

QTextOption TabbedLine(const QList<qreal>& stops) {
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::NoWrap);
    QList<QTextOption::Tab> tabs;
    for (qreal stop : stops) tabs.append(QTextOption::Tab(stop, QTextOption::LeftTab));
    option.setTabs(tabs);
    return option;
}

}  // namespace

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    // With its text emptied, the style draws only the rest of the item, such as the selection's
    // background. The text follows below with the tab stops; left in, it would be drawn twice.
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    painter->save();
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    // The stops count from this inset edge, so a stop at 100 lies 102 pixels from the row's left.
    const QRectF line = QRectF(option.rect).adjusted(2, 0, 0, 0);
    painter->drawText(line, text, TabbedLine(stops_));
    painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // The index plays no part, as uniform item sizes require: a font 15 pixels high gives rows of
    // 17, whatever the text.
    return {lineWidth_, QFontMetrics(option.font).height() + 2};
}

EntryListView::EntryListView(QWidget* parent)
    : QListView(parent), model_(new EntryListModel(this)), delegate_(new TabStopDelegate(this)) {
    setModel(model_);
    setItemDelegate(delegate_);
    // One line height for all: the view then never measures a million lines.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void EntryListView::ShowEntries(const std::vector<std::string>* entries,
                                const QList<qreal>& stopsPt) {
    stopsPt_ = stopsPt;
    QList<qreal> pixels;
    for (qreal pt : stopsPt) pixels << PointsToScreenPixels(pt);
    delegate_->SetTabStops(pixels);

    // The line with the most characters stands in for the widest.
    int width = 0;
    if (entries != nullptr && !entries->empty()) {
        // Length here is the number of UTF-8 bytes, which is quick to compare. Only the one line
        // found is then measured with the font, so the width is an estimate when letters differ
        // much in width.
        const auto longest = std::max_element(
            entries->begin(), entries->end(),
            [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
        QList<int> stops;
        for (qreal p : pixels) stops << qRound(p);
        // QFontMetrics takes the stops as an array that ends with 0.
        stops << 0;
        width =
            QFontMetrics(font())
                .size(Qt::TextExpandTabs | Qt::TextSingleLine,
                      QString::fromUtf8(longest->data(), static_cast<qsizetype>(longest->size())),
                      0, stops.data())
                .width() +
            8;
    }
    // Set before the model's reset, after which the view asks sizeHint again and must get the new
    // width.
    delegate_->SetLineWidth(width);
    model_->SetEntries(entries);
    selectionModel()->clearSelection();
}

QString EntryListView::Line(int row) const {
    // A row outside the list gives an invalid index, for which data returns an empty value, so the
    // result is an empty string.
    return model_->data(model_->index(row)).toString();
}

RowRanges EntryListView::SelectedRanges() const {
    RowRanges ranges;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        ranges.emplace_back(range.top(), range.bottom());
    // The selection model need not keep its ranges in row order: rows 8 to 9 picked before 2 to 3
    // come out here as 2 to 3, then 8 to 9.
    std::sort(ranges.begin(), ranges.end());
    return ranges;
}

std::size_t EntryListView::SelectedBytes() const {
    const std::vector<std::string>* entries = model_->Entries();
    if (entries == nullptr) return 0;
    std::size_t bytes = 0;
    bool first = true;
    for (const auto& [top, bottom] : SelectedRanges())
        for (int row = std::max(top, 0); row <= bottom; ++row) {
            if (static_cast<std::size_t>(row) >= entries->size()) break;
            // Walks the rows as RowsText does, so the sum matches its text in UTF-8: rows of 3 and
            // 5 bytes give 3 + 1 + 5 = 9.
            bytes += (*entries)[static_cast<std::size_t>(row)].size() + (first ? 0 : 1);
            first = false;
        }
    return bytes;
}

QString EntryListView::SelectedText() const {
    const std::vector<std::string>* entries = model_->Entries();
    if (entries == nullptr) return {};
    // RowsText needs a progress to count in; nothing else sees this one, so its count is dropped.
    WorkProgress progress;
    return RowsText(*entries, SelectedRanges(), progress);
}

}  // namespace zelvora
