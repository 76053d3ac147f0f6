// The printed page: the rectangle a text is laid out in, the tables of a printed document, and
// printing a document into it.
#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTextLength>
#include <QTextTableFormat>

class QPrinter;
class QTextDocument;

namespace zelvora {

int Max(int int1, int int2);

// The rectangle, in printable-area device pixels, into which a text is laid out: a margin of
// margin_mm on every side measured from the paper's edge, less the part the printer cannot
// print anyway. Rounds to the nearest pixel, a half to the even one: at 600 dpi with 100 px
// offsets a 20 mm margin starts at 472.44 - 100 = 372. A margin too large for the paper gives
// the empty rectangle, which stands for the whole printable area.
QRect PageRectFor(int margin_mm, int dpiX, int dpiY, QPoint printerTopLeft, int printerWidth,
                  int printerHeight);

// Points as logical screen pixels, the unit of Qt's tab positions and fixed lengths.
qreal PointsToScreenPixels(qreal points);

// The font as points at the screen's resolution, so it prints at the size the screen shows.
QFont PrintFont(QFont font);

// A printed table the page's width, its columns `widths`: one header row, thin grey rules
// between the cells.
QTextTableFormat PrintTableFormat(const QList<QTextLength>& widths);

// Sets the printer to paint from the paper's corner and returns PageRectFor's rectangle for
// margin_mm in the printer's device pixels.
QRect PreparePage(int margin_mm, QPrinter& printer);

// Prints the whole text as one job named Caption, paginated into PageRectFor's rectangle,
// without any margin or page number of its own.
void PrintDocument(const QTextDocument& document, const QString& Caption, int PrinterMargin,
                   QPrinter& printer);

}  // namespace zelvora
