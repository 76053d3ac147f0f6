/*
 * Builds, copies and prints the text lists of the program. Text to be printed is composed as a
 * QTextDocument, with InsertPrintTable laying out its columns, and then goes to PrintDocument,
 * which paginates a private copy and paints it page by page. Lengths are given in points or
 * millimetres: PointsToScreenPixels converts for the document's tabs and columns, PageRectFor for
 * the page in printer pixels. Nothing is kept between calls; the functions share only the
 * documents, cursors and printers handed to them.
 */
#include "ui/Printing.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextOption>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <memory>

namespace zelvora {

namespace {

// Rounds to the nearest integer, a half to the even neighbour (472.5 -> 472).
int RoundHalfEven(double x) {
    // nearbyint follows the current floating-point rounding mode, so the half-to-even result holds
    // as long as nobody has changed the default mode.
    return static_cast<int>(std::nearbyint(x));
}

// Fonts sized in pixels are meant at screen resolution; on a 600 dpi printer they would
// come out a sixth of their size. Turn them into points at the screen's DPI first.
void PixelFontsToPoints(QTextDocument& doc) {
    // Pixels times 72 over the screen's DPI: at 96 dpi a 16 px font becomes 12 pt. Fonts already
    // set in points report a pixel size of -1 and pass unchanged.
    const auto toPoints = [](QFont font) {
        if (font.pixelSize() > 0)
            font.setPointSizeF(72.0 * font.pixelSize() / PointsToScreenPixels(72.0));
        return font;
    };
    // Covers text that carries no size of its own; the loop below handles fragments with an
    // explicit pixel size.
    doc.setDefaultFont(toPoints(doc.defaultFont()));
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(QTextFormat::FontPixelSize)) continue;
            const int pixels = format.property(QTextFormat::FontPixelSize).toInt();
            // The pixel size is removed so that the point size is the only one left in the format.
            format.clearProperty(QTextFormat::FontPixelSize);
            format.setFontPointSize(72.0 * pixels / PointsToScreenPixels(72.0));
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

// Strips every trailing CR and LF. Inserted into a document, a line end would start another
// paragraph and widen the gap below a heading.
QString WithoutLineEnd(QString text) {
    while (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text;
}

}  // namespace

qreal PointsToScreenPixels(qreal points) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The vertical DPI serves for widths too. At 96 dpi, 120 pt gives 160 pixels.
    const qreal dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    return points * dpi / 72.0;
}

int Max(int int1, int int2) {
    return int1 > int2 ? int1 : int2;
}

QRect PageRectFor(int margin_mm, int dpiX, int dpiY, QPoint printerTopLeft, int printerWidth,
                  int printerHeight) {
    // An offset wider than the margin clamps to 0: 5 mm at 600 dpi is 118 px, and with a 150 px
    // offset the text starts at the printable edge.
    const int left = Max(0, RoundHalfEven(margin_mm * dpiX / 25.4) - printerTopLeft.x());
    const int top = Max(0, RoundHalfEven(margin_mm * dpiY / 25.4) - printerTopLeft.y());
    // The left and top insets are used again on the right and at the bottom: a printable width of
    // 4760 with left 372 ends at 4388, leaving 4016 pixels for text.
    const int right = printerWidth - left;
    const int bottom = printerHeight - top;
    if (left >= right || top >= bottom) return QRect(0, 0, 0, 0);
    return QRect(left, top, right - left, bottom - top);
}

// Header is copied as it stands with nothing put after it, so it must bring its own line end if
// the first entry is to start a new line.
void ListToClipboard(QTextEdit* RichEdit, const QString& Header) {
    QString text = Header;
    const QTextDocument* doc = RichEdit->document();
    // An empty document still has one block, which would add a stray LF after the header.
    if (!doc->isEmpty()) {
        // A paragraph mark after the last line does not make another line of the list.
        const QTextBlock last = doc->lastBlock();
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            // A block's length counts its paragraph separator, so 1 means no text. Blank
            // paragraphs before the last are kept as blank lines.
            if (block == last && block.length() <= 1 && block != doc->begin()) break;
            text += block.text() + QLatin1Char('\n');
        }
    }
    QGuiApplication::clipboard()->setText(text);
}

void CopySelectionToClipboard(QTextEdit* RichEdit) {
    if (RichEdit->textCursor().hasSelection()) RichEdit->copy();
}

// Changes to fonts, wrapping and margins are made on a clone, so a document on display keeps its
// look.
void PrintDocument(const QTextDocument& document, const QString& Caption, int PrinterMargin,
                   QPrinter& printer) {
    printer.setDocName(Caption);
    // Work from the paper's corner, so the printable area's offset is ours to apply.
    printer.setFullPage(true);
    QPageLayout layout = printer.pageLayout();
    // In full page mode the paint rectangle would be the whole sheet. This local copy of the
    // layout goes back to standard mode with the smallest margins to find what the printer can
    // reach; the printer itself is not given it.
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(layout.minimumMargins());
    const QRect printable = layout.paintRectPixels(printer.resolution());

    QRect pageRect = PageRectFor(PrinterMargin, printer.logicalDpiX(), printer.logicalDpiY(),
                                 printable.topLeft(), printable.width(), printable.height());
    if (pageRect.isEmpty()) pageRect = QRect(QPoint(0, 0), printable.size());
    // PageRectFor counts from the printable area, while the painter counts from the paper's
    // corner: 372 plus an offset of 100 puts the text 472 pixels from the edge.
    pageRect.translate(printable.topLeft());

    std::unique_ptr<QTextDocument> clone(document.clone());
    PixelFontsToPoints(*clone);
    // A list shown without wrapping still wraps on paper rather than run off the page.
    QTextOption wrap = clone->defaultTextOption();
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    clone->setDefaultTextOption(wrap);
    // The layout must measure text with the printer's metrics, because the page size set below is
    // in printer pixels.
    clone->documentLayout()->setPaintDevice(&printer);
    QTextFrameFormat rootFormat = clone->rootFrame()->frameFormat();
    // A document's root frame has a margin by default, which would add to the one already in
    // pageRect.
    rootFormat.setMargin(0);
    clone->rootFrame()->setFrameFormat(rootFormat);
    // A page size with a real height is what makes the layout break into pages, so pageCount below
    // depends on it.
    clone->setPageSize(pageRect.size());

    QPainter painter(&printer);
    if (!painter.isActive()) return;  // the print system already told the user
    const int h = pageRect.height();
    const int pages = clone->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) printer.newPage();
        painter.save();
        // The document is one tall strip in which page i starts at i * h. With h = 6000 the third
        // page is moved up by 12000; save and restore keep the shifts from adding up.
        painter.translate(pageRect.left(), pageRect.top() - i * h);
        // One pixel short of the page, or a line moved to the next page is also drawn
        // clipped at the foot of this one.
        clone->drawContents(&painter, QRectF(0, i * h, pageRect.width(), h - 1));
        painter.restore();
    }
}

void PrintRichEdit(QTextEdit* RichEdit, const QString& Caption, int PrinterMargin,
                   QPrinter& printer) {
    PrintDocument(*RichEdit->document(), Caption, PrinterMargin, printer);
}

// Merging replaces the tab stops but leaves the paragraphs' other formatting alone. Only
// paragraphs present at the time of the call are changed.
void SetTabStopsInPoints(QTextDocument* document, std::initializer_list<qreal> points) {
    QList<QTextOption::Tab> tabs;
    for (qreal p : points)
        tabs.append(QTextOption::Tab(PointsToScreenPixels(p), QTextOption::LeftTab));
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setTabPositions(tabs);
    cursor.mergeBlockFormat(format);
}

// Hours run from 00 to 23 even when the locale uses a 12-hour clock. With a short format of
// "HH.mm", five past nine becomes "09.05".
QString LocaleTimeHhMm(const QTime& time) {
    // The separator is whatever follows the hours in the locale's short time format.
    QString separator = QStringLiteral(":");
    const QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
    const qsizetype hours = format.indexOf(QRegularExpression(QStringLiteral("[hH]")));
    if (hours >= 0) {
        qsizetype i = hours;
        while (i < format.size() &&
               (format[i] == QLatin1Char('h') || format[i] == QLatin1Char('H')))
            ++i;
        // A letter straight after the hours is no separator, so the colon stays, as it does when
        // the format has no hours.
        if (i < format.size() && !format[i].isLetter()) separator = format[i];
    }
    return QStringLiteral("%1%2%3")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(separator)
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

// Header must be empty or have a text for every width, and Cell must be callable when there are
// body rows.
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
    // Needs at least one column and one row, counting the header, since the table is used without
    // a check. PrintSetAsideList skips the call for an empty list; ComposeAnalysisPrint always has
    // a header.
    QTextTable* table = cursor.insertTable(headerRows + std::max(layout.Rows, 0), columns, format);
    // A little room on the right of each cell keeps one column's text off the next. The cell's
    // format is its first block's character format, so it is set after the text.
    const auto fill = [&](int row, int column, const QString& text, const QTextCharFormat& chars) {
        QTextTableCell cell = table->cellAt(row, column);
        QTextCursor at = cell.firstCursorPosition();
        // Set even for a cell without text, so an empty cell's line also takes the given format.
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
    // The last position is still inside the last cell; one block further is the paragraph after
    // the table.
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
    return table;
}

void ComposeAnalysisPrint(QTextEdit* RichEditPrint, const QString& analysisLabel,
                          const QDateTime& now, const QStringList& confirmed,
                          const QStringList& unconfirmed, const QStringList& needed) {
    QTextDocument* doc = RichEditPrint->document();
    doc->clear();
    QTextOption wrap = doc->defaultTextOption();
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(wrap);
    QTextCursor cursor(doc);

    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat underline;
    underline.setFontWeight(QFont::Normal);
    underline.setFontUnderline(true);
    QTextCharFormat regular;
    regular.setFontWeight(QFont::Normal);
    regular.setFontUnderline(false);
    regular.setForeground(Qt::black);

    cursor.setBlockCharFormat(bold);
    cursor.insertText(analysisLabel + QStringLiteral(" as of ") +
                          now.date().toString(QStringLiteral("yyyy-MM-dd")) +
                          QStringLiteral(" at ") + LocaleTimeHhMm(now.time()),
                      bold);
    cursor.insertBlock(QTextBlockFormat(), bold);

    // The order must match the headings below, because the column number picks the list.
    const QStringList* lists[] = {&confirmed, &unconfirmed, &needed};
    PrintTableLayout table;
    table.WidthsPt = {120, 120, 0};
    table.Header = {QStringLiteral("Confirmed"), QStringLiteral("Unconfirmed"),
                    QStringLiteral("Needed")};
    // The longest list sets the row count: sizes 3, 1 and 5 give five rows, the last two filled
    // only under Needed.
    table.Rows = static_cast<int>(std::max({confirmed.size(), unconfirmed.size(), needed.size()}));
    // Holds a reference to a local array, so the layout must not outlive this function.
    table.Cell = [&lists](int row, int column) {
        const QStringList& list = *lists[column];
        return row < list.size() ? list[row] : QString();
    };
    InsertPrintTable(cursor, table, underline, regular);
}

QString CountryErrorsCopyHeader() {
    return QStringLiteral("Logged countries not in current country list:\n");
}

// The closing CR does not reach the page: PrintSetAsideList cuts it off and makes the empty line
// itself.
QString CountryErrorsPrintHeading(const QDate& today) {
    return QStringLiteral("Logged countries not in current country list as of ") +
           today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(":\r");
}

QString IgnoredCountriesCopyHeader() {
    return QStringLiteral("Countries Ignored due to \"Zelvora-Ignore\" note in record:\n");
}

QString IgnoredCountriesPrintHeading(const QDate& today) {
    return QStringLiteral("Countries Ignored due to \"Zelvora-Ignore\" note in record as of ") +
           today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(":\r");
}

void PrintSetAsideList(const std::vector<std::string>& entries, qreal firstWidthPt,
                       const QFont& font, const QString& heading, const QString& jobName,
                       QPrinter& printer) {
    QTextDocument doc;
    doc.setDefaultFont(font);
    QTextOption wrap = doc.defaultTextOption();
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(wrap);
    QTextCursor cursor(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat regular;
    regular.setFontWeight(QFont::Normal);
    cursor.setBlockCharFormat(bold);
    cursor.insertText(WithoutLineEnd(heading), bold);
    cursor.insertBlock(QTextBlockFormat(), bold);
    if (!entries.empty()) {
        PrintTableLayout table;
        // The first two columns add up to 210 pt, so a first width of 60 leaves 150 for the
        // second. firstWidthPt must stay between 0 and 210, both excluded, or a column turns
        // variable and the third no longer starts there.
        table.WidthsPt = {firstWidthPt, 210 - firstWidthPt, 0};
        table.Rows = static_cast<int>(entries.size());
        // Call, country, then the rest of the line.
        table.Cell = [&entries](int row, int column) {
            const QString line = QString::fromStdString(entries[static_cast<std::size_t>(row)]);
            // The last column takes everything after the second tab, further tabs included; a
            // missing field gives an empty cell.
            return column < 2 ? line.section(QLatin1Char('\t'), column, column)
                              : line.section(QLatin1Char('\t'), 2);
        };
        InsertPrintTable(cursor, table, regular, regular);
    }
    PrintDocument(doc, jobName, 20, printer);
}

}  // namespace zelvora
