#include "Printing.h"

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
#include <algorithm>
#include <cmath>
#include <memory>

namespace zelvora {

namespace {

// Rounds to the nearest integer, a half to the even neighbour (472.5 -> 472).
int RoundHalfEven(double x) {
    return static_cast<int>(std::nearbyint(x));
}

qreal PointsToScreenPixels(qreal points) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    return points * dpi / 72.0;
}

// Fonts sized in pixels are meant at screen resolution; on a 600 dpi printer they would
// come out a sixth of their size. Turn them into points at the screen's DPI first.
void PixelFontsToPoints(QTextDocument& doc) {
    const auto toPoints = [](QFont font) {
        if (font.pixelSize() > 0)
            font.setPointSizeF(72.0 * font.pixelSize() / PointsToScreenPixels(72.0));
        return font;
    };
    doc.setDefaultFont(toPoints(doc.defaultFont()));
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(QTextFormat::FontPixelSize)) continue;
            const int pixels = format.property(QTextFormat::FontPixelSize).toInt();
            format.clearProperty(QTextFormat::FontPixelSize);
            format.setFontPointSize(72.0 * pixels / PointsToScreenPixels(72.0));
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

QString WithoutLineEnd(QString text) {
    while (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text;
}

}  // namespace

int Max(int int1, int int2) {
    return int1 > int2 ? int1 : int2;
}

QRect PageRectFor(int margin_mm, int dpiX, int dpiY, QPoint printerTopLeft, int printerWidth,
                  int printerHeight) {
    const int left = Max(0, RoundHalfEven(margin_mm * dpiX / 25.4) - printerTopLeft.x());
    const int top = Max(0, RoundHalfEven(margin_mm * dpiY / 25.4) - printerTopLeft.y());
    const int right = printerWidth - left;
    const int bottom = printerHeight - top;
    if (left >= right || top >= bottom) return QRect(0, 0, 0, 0);
    return QRect(left, top, right - left, bottom - top);
}

void ListToClipboard(QTextEdit* RichEdit, const QString& Header) {
    QString text = Header;
    const QTextDocument* doc = RichEdit->document();
    if (!doc->isEmpty()) {
        // A paragraph mark after the last line does not make another line of the list.
        const QTextBlock last = doc->lastBlock();
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            if (block == last && block.length() <= 1 && block != doc->begin()) break;
            text += block.text() + QStringLiteral("\r\n");
        }
    }
    QGuiApplication::clipboard()->setText(text);
}

void CopySelectionToClipboard(QTextEdit* RichEdit) {
    if (RichEdit->textCursor().hasSelection()) RichEdit->copy();
}

void PrintDocument(const QTextDocument& document, const QString& Caption, int PrinterMargin,
                   QPrinter& printer) {
    printer.setDocName(Caption);
    // Work from the paper's corner, so the printable area's offset is ours to apply.
    printer.setFullPage(true);
    QPageLayout layout = printer.pageLayout();
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(layout.minimumMargins());
    const QRect printable = layout.paintRectPixels(printer.resolution());

    QRect pageRect = PageRectFor(PrinterMargin, printer.logicalDpiX(), printer.logicalDpiY(),
                                 printable.topLeft(), printable.width(), printable.height());
    if (pageRect.isEmpty()) pageRect = QRect(QPoint(0, 0), printable.size());
    pageRect.translate(printable.topLeft());

    std::unique_ptr<QTextDocument> clone(document.clone());
    PixelFontsToPoints(*clone);
    clone->documentLayout()->setPaintDevice(&printer);
    QTextFrameFormat rootFormat = clone->rootFrame()->frameFormat();
    rootFormat.setMargin(0);
    clone->rootFrame()->setFrameFormat(rootFormat);
    clone->setPageSize(pageRect.size());

    QPainter painter(&printer);
    if (!painter.isActive()) return;  // the print system already told the user
    const int h = pageRect.height();
    const int pages = clone->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) printer.newPage();
        painter.save();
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
        if (i < format.size() && !format[i].isLetter()) separator = format[i];
    }
    return QStringLiteral("%1%2%3")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(separator)
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

void ComposeAnalysisPrint(QTextEdit* RichEditPrint, const QString& analysisLabel,
                          const QDateTime& now, const QStringList& confirmed,
                          const QStringList& unconfirmed, const QStringList& needed) {
    QTextDocument* doc = RichEditPrint->document();
    doc->clear();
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
    cursor.insertBlock(QTextBlockFormat(), underline);
    cursor.insertText(QStringLiteral("Confirmed\tUnconfirmed\tNeeded"), underline);

    const qsizetype rows = std::max({confirmed.size(), unconfirmed.size(), needed.size()});
    for (qsizetype i = 0; i < rows; ++i) {
        QString row;
        if (i < confirmed.size()) row += confirmed[i];
        row += QLatin1Char('\t');
        if (i < unconfirmed.size()) row += unconfirmed[i];
        row += QLatin1Char('\t');
        if (i < needed.size()) row += needed[i];
        cursor.insertBlock(QTextBlockFormat(), regular);
        cursor.insertText(row, regular);
    }
    SetTabStopsInPoints(doc, {120, 240});
}

QString CountryErrorsCopyHeader() {
    return QStringLiteral("Logged countries not in current country list:\r");
}

QString CountryErrorsPrintHeading(const QDate& today) {
    return QStringLiteral("Logged countries not in current country list as of ") +
           today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(":\r");
}

QString IgnoredCountriesCopyHeader() {
    return QStringLiteral("Countries Ignored due to \"Zelvora-Ignore\" note in record:\r");
}

QString IgnoredCountriesPrintHeading(const QDate& today) {
    return QStringLiteral("Countries Ignored due to \"Zelvora-Ignore\" note in record as of ") +
           today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(":\r");
}

void PrintSetAsideList(QTextEdit* RichEdit, const QString& heading, const QString& jobName,
                       QPrinter& printer) {
    std::unique_ptr<QTextDocument> copy(RichEdit->document()->clone());
    // The heading takes the first line's tab stops, so a long heading does not shift.
    const QTextBlockFormat listFormat = copy->begin().blockFormat();
    QTextCursor cursor(copy.get());
    cursor.movePosition(QTextCursor::Start);
    const QTextCharFormat listChars = copy->begin().charFormat();
    QTextCharFormat bold = listChars;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(WithoutLineEnd(heading), bold);
    cursor.insertBlock(listFormat, bold);
    cursor.insertBlock(listFormat, listChars);
    PrintDocument(*copy, jobName, 20, printer);
}

}  // namespace zelvora
