// Printing and copying of the result lists and of the Country Errors and Ignored Countries
// lists. Every window that prints or copies a list goes through these functions.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <initializer_list>

class QPrinter;
class QTextDocument;
class QTextEdit;

namespace zelvora {

int Max(int int1, int int2);

// The rectangle, in printable-area device pixels, into which a text is laid out: a margin of
// margin_mm on every side measured from the paper's edge, less the part the printer cannot
// print anyway. Rounds to the nearest pixel, a half to the even one: at 600 dpi with 100 px
// offsets a 20 mm margin starts at 472.44 - 100 = 372. A margin too large for the paper gives
// the empty rectangle, which stands for the whole printable area.
QRect PageRectFor(int margin_mm, int dpiX, int dpiY, QPoint printerTopLeft, int printerWidth,
                  int printerHeight);

// Header, then every line of the list followed by CR LF, as plain text on the clipboard.
// The lines are the document's paragraphs; an empty list gives the header alone.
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

// Gives every paragraph of the document left tab stops at these positions in points.
// Qt takes tab positions in logical screen pixels, so the points are converted at the
// screen's logical DPI (96 when there is no screen).
void SetTabStopsInPoints(QTextDocument* document, std::initializer_list<qreal> points);

// "hh:mm" with the time separator of the user's locale.
QString LocaleTimeHhMm(const QTime& time);

// Rebuilds the printed analysis: bold title "<label> as of yyyy-mm-dd at hh:mm", an empty
// line, the underlined column header, then one row per index with a tab between the
// confirmed, unconfirmed and needed entries (an entry missing when its list is shorter).
void ComposeAnalysisPrint(QTextEdit* RichEditPrint, const QString& analysisLabel,
                          const QDateTime& now, const QStringList& confirmed,
                          const QStringList& unconfirmed, const QStringList& needed);

// The texts of the two set-aside list windows.
QString CountryErrorsCopyHeader();                         // ends in CR alone
QString CountryErrorsPrintHeading(const QDate& today);     // ends in CR
QString IgnoredCountriesCopyHeader();                      // ends in CR alone
QString IgnoredCountriesPrintHeading(const QDate& today);  // ends in CR
inline const char* const CountryErrorsJobName = "Country Error List";
inline const char* const IgnoredCountriesJobName = "Ignored Countries";

// Prints a set-aside list under its bold heading and an empty line, 20 mm margins. The
// heading goes into a copy of the document, so the window's list is left exactly as it was.
void PrintSetAsideList(QTextEdit* RichEdit, const QString& heading, const QString& jobName,
                       QPrinter& printer);

}  // namespace zelvora
