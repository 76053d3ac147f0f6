// Columns in printed documents: borderless tables.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QTextCharFormat;
class QTextCursor;
class QTextTable;

namespace zelvora {

// Inserts after the cursor's paragraph a borderless table of plain-text cells for printing;
// the cursor ends up after the table. Column widths
// are in points, fixed; a width of 0 takes what the page leaves. Text too long for its cell
// wraps inside the cell (mid-word when a word alone is too wide), so no column runs into the
// next. The header row, when there is one, comes back at the top of every printed page.
// Cell(row, column) gives the text of the body's cells.
struct PrintTableLayout {
    QList<qreal> WidthsPt;
    QStringList Header;  // empty: no header row
    int Rows = 0;
    std::function<QString(int row, int column)> Cell;
};
QTextTable* InsertPrintTable(QTextCursor& cursor, const PrintTableLayout& layout,
                             const QTextCharFormat& headerFormat,
                             const QTextCharFormat& cellFormat);

}  // namespace zelvora
