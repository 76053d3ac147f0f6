#include "ui/PrintTable.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>

#include "ui/PageGeometry.h"

namespace zelvora {

QTextTable* InsertPrintTable(QTextCursor& cursor, const PrintTableLayout& layout,
                             const QTextCharFormat& headerFormat,
                             const QTextCharFormat& cellFormat) {
    const int columns = static_cast<int>(layout.WidthsPt.size());
    const int headerRows = layout.Header.isEmpty() ? 0 : 1;
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    format.setMargin(0);
    format.setHeaderRowCount(headerRows);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> widths;
    for (qreal pt : layout.WidthsPt)
        widths << (pt > 0 ? QTextLength(QTextLength::FixedLength, PointsToScreenPixels(pt))
                          : QTextLength(QTextLength::VariableLength, 0));
    format.setColumnWidthConstraints(widths);

    // One edit: a document shown in a window is laid out once, not after every cell.
    cursor.beginEditBlock();
    // The block a table is inserted at becomes its anchor and takes no room on the page; a
    // fresh one keeps the cursor's paragraph, empty or not, in print.
    cursor.insertBlock();
    QTextTable* table = cursor.insertTable(headerRows + std::max(layout.Rows, 0), columns, format);
    // A little room on the right of each cell keeps one column's text off the next. The cell's
    // format is its first block's character format, so it is set after the text.
    const auto fill = [&](int row, int column, const QString& text, const QTextCharFormat& chars) {
        QTextTableCell cell = table->cellAt(row, column);
        QTextCursor at = cell.firstCursorPosition();
        at.setBlockCharFormat(chars);
        if (!text.isEmpty()) at.insertText(text, chars);
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        format.setRightPadding(PointsToScreenPixels(6));
        cell.setFormat(format);
    };
    for (int c = 0; c < headerRows * columns; ++c) fill(0, c, layout.Header[c], headerFormat);
    for (int r = 0; r < layout.Rows; ++r)
        for (int c = 0; c < columns; ++c) fill(headerRows + r, c, layout.Cell(r, c), cellFormat);
    cursor.endEditBlock();
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
    return table;
}

}  // namespace zelvora
