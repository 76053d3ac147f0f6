// Printing and copying of the result lists and of the Country Errors and Ignored Countries
// lists. Every window that prints or copies a list goes through these functions.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QPrinter;
class QTextCharFormat;
class QTextCursor;
class QTextDocument;
class QTextEdit;
class QTextTable;

namespace zelvora {

int Max(int int1, int int2);

// The rectangle, in printable-area device pixels, into which a text is laid out: a margin of
// margin_mm on every side measured from the paper's edge, less the part the printer cannot
// print anyway. Rounds to the nearest pixel, a half to the even one: at 600 dpi with 100 px
// offsets a 20 mm margin starts at 472.44 - 100 = 372. A margin too large for the paper gives
// the empty rectangle, which stands for the whole printable area.
QRect PageRectFor(int margin_mm, int dpiX, int dpiY, QPoint printerTopLeft, int printerWidth,
                  int printerHeight);

// Header, then every line of the list followed by LF, as plain text on the clipboard: a
// paste on Linux keeps the lines apart. The lines are the document's paragraphs; an empty
// list gives the header alone. The list's selection and caret stay as they were.
void ListToClipboard(QTextEdit* RichEdit, const QString& Header);

// The control's own copy of its selection; a selection of 0 characters leaves the
// clipboard as it was.
void CopySelectionToClipboard(QTextEdit* RichEdit);

// Prints the whole text as one job named Caption, paginated into PageRectFor's rectangle,
// without any margin or page number of its own.
void PrintRichEdit(QTextEdit* RichEdit, const QString& Caption, int PrinterMargin,
                   QPrinter& printer);
void PrintDocument(const QTextDocument& document, const QString& Caption, int PrinterMargin,
                   QPrinter& printer);

// Points as logical screen pixels, the unit of Qt's tab positions and fixed lengths.
qreal PointsToScreenPixels(qreal points);

// Gives every paragraph of the document left tab stops at these positions in points.
// Qt takes tab positions in logical screen pixels, so the points are converted at the
// screen's logical DPI (96 when there is no screen).
void SetTabStopsInPoints(QTextDocument* document, std::initializer_list<qreal> points);

// "hh:mm" with the time separator of the user's locale.
QString LocaleTimeHhMm(const QTime& time);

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

// Rebuilds the printed analysis: bold title "<label> as of yyyy-mm-dd at hh:mm", an empty
// line, then a three-column table (120 pt, 120 pt, the rest) with the underlined headings
// Confirmed, Unconfirmed and Needed as its header row and one row per index (a cell empty
// when its list is shorter).
void ComposeAnalysisPrint(QTextEdit* RichEditPrint, const QString& analysisLabel,
                          const QDateTime& now, const QStringList& confirmed,
                          const QStringList& unconfirmed, const QStringList& needed);

// The texts of the two set-aside list windows.
QString CountryErrorsCopyHeader();                         // ends in LF
QString CountryErrorsPrintHeading(const QDate& today);     // ends in CR
QString IgnoredCountriesCopyHeader();                      // ends in LF
QString IgnoredCountriesPrintHeading(const QDate& today);  // ends in CR
inline const char* const CountryErrorsJobName = "Country Error List";
inline const char* const IgnoredCountriesJobName = "Ignored Countries";

// Prints a set-aside list under its bold heading and an empty line, 20 mm margins, as a
// table of three columns (entries are "first TAB second TAB date"): the first column
// firstWidthPt wide, the date starting at 210 pt, as the window shows them.
void PrintSetAsideList(const std::vector<std::string>& entries, qreal firstWidthPt,
                       const QFont& font, const QString& heading, const QString& jobName,
                       QPrinter& printer);

}  // namespace zelvora
