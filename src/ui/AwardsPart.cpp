/*
 * Shows progress towards awards as a tree and renders the same data as tab-separated text and as a
 * printed table. SetAwards stores the list and rebuilds the tree from it; CopyText and Print read
 * the stored list, not the tree, so all three agree after each call. The helpers at the top word
 * the counts and names for these outputs. An award with parts opens onto its parts, and one
 * without opens onto its missing rows.
 */
#include "ui/AwardsPart.h"

#include <QHeaderView>
#include <QLabel>
#include <QTextCursor>
#include <QTextTable>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/PageGeometry.h"
#include "ui/ScrollBarStyle.h"

namespace zelvora {

namespace {

// Eight calls are shown; a ninth is asked for just to learn that there are more.
constexpr std::size_t kCallsShown = AwardsPart::CallsAsked - 1;
// Up to 40 unworked names are printed in full; from 41 on, the number alone.
constexpr int kUnworkedPrinted = 40;

// Columns, being last, is the number of columns. The tree's header labels and the printed widths
// follow this order and must change with it.
enum Column { NameColumn, CountColumn, EarnedColumn, MissingColumn, Columns };

QString Text(std::string_view text) {
    // A view need not end in a zero byte, so its length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString CountText(const AwardProgress& award) {
    return QString::number(award.count) + QStringLiteral(" / ") + QString::number(award.target);
}

int WorkedCount(const AwardProgress& award) {
    return static_cast<int>(std::count_if(award.missing.begin(), award.missing.end(),
                                          [](const MissingRow& row) { return row.worked; }));
}

// "3 worked but unconfirmed, 280 unworked", or what there is of it.
QString MissingSummary(const AwardProgress& award) {
    // Without a list there is nothing to count, and the blank must not be read as nothing missing.
    if (!award.listsMissing) return QString();
    const int worked = WorkedCount(award);
    // A row is either worked or unworked, so the rest is unworked: 283 rows with 3 worked leave
    // 280.
    const int unworked = static_cast<int>(award.missing.size()) - worked;
    QStringList parts;
    // A group of zero is left out, so an empty list gives empty text.
    if (worked > 0) parts << QStringLiteral("%1 Worked But Unconfirmed").arg(worked);
    if (unworked > 0) parts << QStringLiteral("%1 Unworked").arg(unworked);
    return parts.join(QStringLiteral(", "));
}

// The names of one group of the missing rows, joined by ", ".
QString MissingNames(const AwardProgress& award, bool worked) {
    QStringList names;
    // Worked rows bring their calls in brackets, which keeps the commas between calls apart from
    // those between names.
    for (const MissingRow& row : award.missing)
        if (row.worked == worked) names << (worked ? AwardsPart::MissingText(row) : Text(row.name));
    return names.join(QStringLiteral(", "));
}

// The award's name as a line of its own: a part is named with its award ("5BDXCC 80M").
QString FullName(const AwardProgress& award, const AwardProgress* parent) {
    // A null parent marks an award in its own right.
    return parent == nullptr ? QString::fromStdString(award.award)
                             : QString::fromStdString(parent->award) + QLatin1Char(' ') +
                                   QString::fromStdString(award.award);
}

}  // namespace

AwardsPart::AwardsPart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AwardsPart"));
    auto* heading = new QLabel(QStringLiteral("Awards"), this);
    heading->setObjectName(QStringLiteral("AwardsLabel"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* legend = new QLabel(
        QStringLiteral(
            "Confirmed / the number the award needs. Open a row for what is missing: Worked "
            "But Unconfirmed first, with the stations to ask, then Unworked."),
        this);
    legend->setObjectName(QStringLiteral("AwardsLegendLabel"));
    legend->setWordWrap(true);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("AwardsTree"));
    tree_->setColumnCount(Columns);
    tree_->setHeaderLabels({QStringLiteral("Award"), QStringLiteral("Confirmed"),
                            QStringLiteral("Earned"), QStringLiteral("Missing")});
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets the view measure one row for all of them, which holds as long as no row gets taller
    // than the others, for example by a second line of text.
    tree_->setUniformRowHeights(true);
    tree_->header()->setStretchLastSection(true);
    tree_->setMinimumHeight(100);
    MarkScrollBarHandles(tree_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addWidget(legend);
    layout->addWidget(tree_, 1);
}

QString AwardsPart::CallsText(const MissingRow& row) {
    QStringList calls;
    // Stops at the end of the list or after eight calls, whichever comes first.
    for (std::size_t i = 0; i < row.calls.size() && i < kCallsShown; ++i)
        calls << QString::fromStdString(row.calls[i]);
    // Eight calls end without the mark; nine give eight and "…".
    if (row.calls.size() > kCallsShown) calls << QStringLiteral("…");
    return calls.join(QStringLiteral(", "));
}

QString AwardsPart::MissingText(const MissingRow& row) {
    const QString name = Text(row.name);
    return row.calls.empty() ? name
                             : name + QStringLiteral(" (") + CallsText(row) + QLatin1Char(')');
}

// Fills an item that is already attached to the tree, then adds its children, calling itself for
// parts. A new child is attached by its constructor, so the tree owns it from the start.
void AwardsPart::AddRows(QTreeWidgetItem* item, const AwardProgress& award) {
    item->setText(NameColumn, QString::fromStdString(award.award));
    item->setText(CountColumn, CountText(award));
    item->setTextAlignment(CountColumn, Qt::AlignCenter);
    item->setText(EarnedColumn, award.earned ? QStringLiteral("✔") : QString());
    item->setTextAlignment(EarnedColumn, Qt::AlignCenter);
    item->setText(MissingColumn, MissingSummary(award));
    const QString worked = MissingNames(award, true);
    // The cell holds just the numbers; the tooltip names the worked ones with their calls, or
    // repeats the cell when there are none.
    item->setToolTip(MissingColumn, worked.isEmpty()
                                        ? item->text(MissingColumn)
                                        : QStringLiteral("Worked But Unconfirmed: ") + worked);
    if (award.earned) {
        QFont font = item->font(NameColumn);
        font.setBold(true);
        for (int c = 0; c < Columns; ++c) item->setFont(c, font);
    }
    // An award with parts leaves the missing rows to them; its own would not be listed even if it
    // had some.
    if (!award.parts.empty()) {
        for (const AwardProgress& part : award.parts) AddRows(new QTreeWidgetItem(item), part);
        return;
    }
    if (!award.listsMissing) return;
    // Nothing is sorted here. The legend promises worked rows first, so the list has to arrive in
    // that order.
    for (const MissingRow& row : award.missing) {
        auto* child = new QTreeWidgetItem(item);
        child->setText(NameColumn, Text(row.name));
        QString status =
            row.worked ? QStringLiteral("Worked But Unconfirmed") : QStringLiteral("Unworked");
        if (!row.calls.empty()) status += QStringLiteral(": ask ") + CallsText(row);
        child->setText(MissingColumn, status);
    }
}

// Replaces everything: clear deletes the old items, and with them which rows were open or
// selected. The columns are fitted after filling, since their width depends on the new texts; the
// last one stretches and needs no fitting.
void AwardsPart::SetAwards(std::vector<AwardProgress> awards) {
    awards_ = std::move(awards);
    tree_->clear();
    for (const AwardProgress& award : awards_) AddRows(new QTreeWidgetItem(tree_), award);
    tree_->resizeColumnToContents(NameColumn);
    tree_->resizeColumnToContents(CountColumn);
    tree_->resizeColumnToContents(EarnedColumn);
}

QString AwardsPart::CopyText() const {
    QString text =
        QStringLiteral("Award\tConfirmed\tTarget\tEarned\tWorked But Unconfirmed\tUnworked\n");
    // Writes one line for an award or a part. The names of the unworked are given in full here,
    // however many there are.
    const auto line = [&text](const AwardProgress& award, const AwardProgress* parent) {
        text += FullName(award, parent) + QLatin1Char('\t') + QString::number(award.count) +
                QLatin1Char('\t') + QString::number(award.target) + QLatin1Char('\t') +
                (award.earned ? QStringLiteral("earned") : QString());
        // A line without a list of its own ends after the fourth field, with no empty fields
        // added.
        if (award.parts.empty() && award.listsMissing)
            text += QLatin1Char('\t') + MissingNames(award, true) + QLatin1Char('\t') +
                    MissingNames(award, false);
        text += QLatin1Char('\n');
    };
    // Goes one level down, to the parts of an award, as Print does too; AddRows would follow
    // deeper levels.
    for (const AwardProgress& award : awards_) {
        line(award, nullptr);
        for (const AwardProgress& part : award.parts) line(part, &award);
    }
    return text;
}

void AwardsPart::Print(QTextCursor& cursor) const {
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat regular;
    regular.setFontWeight(QFont::Normal);
    QTextBlockFormat spaced;
    spaced.setTopMargin(12);
    spaced.setBottomMargin(6);
    cursor.insertBlock(spaced, bold);
    cursor.insertText(QStringLiteral("Awards"), bold);

    // Must equal the number of lines written below, as the table gets its size before it is
    // filled: the header, one row for an award and one for each part. Two awards, one of them with
    // five parts, make 1 + 1 + 6 = 8.
    int rows = 1;
    for (const AwardProgress& award : awards_) rows += 1 + static_cast<int>(award.parts.size());
    QTextTable* table =
        cursor.insertTable(rows, Columns,
                           PrintTableFormat({QTextLength(QTextLength::PercentageLength, 26),
                                             QTextLength(QTextLength::PercentageLength, 12),
                                             QTextLength(QTextLength::PercentageLength, 9),
                                             QTextLength(QTextLength::PercentageLength, 53)}));
    // Writes through a cursor of the cell's own, so the caller's cursor does not move.
    const auto put = [table](int row, int column, const QString& text,
                             const QTextCharFormat& format) {
        table->cellAt(row, column).firstCursorPosition().insertText(text, format);
    };
    put(0, NameColumn, QStringLiteral("Award"), bold);
    put(0, CountColumn, QStringLiteral("Confirmed"), bold);
    put(0, EarnedColumn, QStringLiteral("Earned"), bold);
    put(0, MissingColumn, QStringLiteral("Missing"), bold);
    int row = 1;
    // Uses up one table row per call by advancing row at its end, also when the Missing cell stays
    // blank.
    const auto line = [&](const AwardProgress& award, const AwardProgress* parent) {
        const QTextCharFormat& format = award.earned ? bold : regular;
        put(row, NameColumn, FullName(award, parent), format);
        put(row, CountColumn, CountText(award), format);
        put(row, EarnedColumn, award.earned ? QStringLiteral("earned") : QString(), format);
        // The same condition as in CopyText: an award with parts leaves this cell to the rows of
        // its parts.
        if (award.parts.empty() && award.listsMissing) {
            QStringList missing;
            const QString worked = MissingNames(award, true);
            const QString unworked = MissingNames(award, false);
            if (!worked.isEmpty()) missing << QStringLiteral("Worked But Unconfirmed: ") + worked;
            const int unworkedCount = static_cast<int>(award.missing.size()) - WorkedCount(award);
            // Far from an award, the names of the whole list would fill pages for every row.
            if (unworkedCount > kUnworkedPrinted)
                missing << QStringLiteral("Unworked: %1").arg(unworkedCount);
            else if (unworkedCount > 0)
                missing << QStringLiteral("Unworked (%1): ").arg(unworkedCount) + unworked;
            // A line feed starts a new paragraph within the cell. The names stay in regular type
            // even for an earned award.
            put(row, MissingColumn, missing.join(QLatin1Char('\n')), regular);
        }
        ++row;
    };
    for (const AwardProgress& award : awards_) {
        line(award, nullptr);
        for (const AwardProgress& part : award.parts) line(part, &award);
    }
    // Inserting the table left the cursor in its first cell. This takes it to the end of the
    // document, so that later text does not land inside the table.
    cursor.movePosition(QTextCursor::End);
}

}  // namespace zelvora
