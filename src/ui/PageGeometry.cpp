#include "ui/PageGeometry.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>
#include <cmath>
#include <memory>

namespace zelvora {

namespace {

// Rounds to the nearest integer, a half to the even neighbour (472.5 -> 472).
int RoundHalfEven(double x) {
    return static_cast<int>(std::nearbyint(x));
}

// Fonts sized in pixels are meant at screen resolution; on a 600 dpi printer they would
// come out a sixth of their size. Turn them into points at the screen's DPI first.
void PixelFontsToPoints(QTextDocument& doc) {
    doc.setDefaultFont(PrintFont(doc.defaultFont()));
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

// QTextLayout::draw also paints the last line above its clip, so a paragraph (a table cell's
// too) that goes on over a page break has its last line of the earlier page drawn again above
// the next page's top: clipped away on paper, but twice in the file's text. Splitting each such
// paragraph where the page breaks leaves none that crosses one; the lines stay where they were.
void SplitBlocksAtPageBreaks(QTextDocument& doc, qreal pageHeight) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (lines == nullptr || lines->lineCount() < 2) continue;
        const qreal top = layout->blockBoundingRect(block).top() - lines->boundingRect().top();
        const auto page = [&](int k) {
            return static_cast<int>(std::floor((top + lines->lineAt(k).y()) / pageHeight));
        };
        int k = 1;
        while (k < lines->lineCount() && page(k) == page(k - 1)) ++k;
        if (k == lines->lineCount()) continue;
        QTextBlockFormat first = block.blockFormat();
        QTextBlockFormat rest = first;
        first.setBottomMargin(0);
        rest.setTopMargin(0);
        rest.setTextIndent(0);
        QTextCursor cursor(block);
        cursor.setBlockFormat(first);
        cursor.setPosition(block.position() + lines->lineAt(k).textStart());
        cursor.insertBlock(rest);
    }
}

}  // namespace

qreal PointsToScreenPixels(qreal points) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    return points * dpi / 72.0;
}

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

QFont PrintFont(QFont font) {
    if (font.pixelSize() > 0)
        font.setPointSizeF(72.0 * font.pixelSize() / PointsToScreenPixels(72.0));
    return font;
}

QTextTableFormat PrintTableFormat(const QList<QTextLength>& widths) {
    QTextTableFormat format;
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setBorder(1);
    format.setBorderBrush(Qt::gray);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setHeaderRowCount(1);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints(widths);
    return format;
}

QRect PreparePage(int margin_mm, QPrinter& printer) {
    // Work from the paper's corner, so the printable area's offset is ours to apply.
    printer.setFullPage(true);
    QPageLayout layout = printer.pageLayout();
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(layout.minimumMargins());
    const QRect printable = layout.paintRectPixels(printer.resolution());

    QRect pageRect = PageRectFor(margin_mm, printer.logicalDpiX(), printer.logicalDpiY(),
                                 printable.topLeft(), printable.width(), printable.height());
    if (pageRect.isEmpty()) pageRect = QRect(QPoint(0, 0), printable.size());
    return pageRect.translated(printable.topLeft());
}

void PrintDocument(const QTextDocument& document, const QString& Caption, int PrinterMargin,
                   QPrinter& printer) {
    printer.setDocName(Caption);
    const QRect pageRect = PreparePage(PrinterMargin, printer);

    std::unique_ptr<QTextDocument> clone(document.clone());
    PixelFontsToPoints(*clone);
    // A list shown without wrapping still wraps on paper rather than run off the page.
    QTextOption wrap = clone->defaultTextOption();
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    clone->setDefaultTextOption(wrap);
    clone->documentLayout()->setPaintDevice(&printer);
    QTextFrameFormat rootFormat = clone->rootFrame()->frameFormat();
    rootFormat.setMargin(0);
    clone->rootFrame()->setFrameFormat(rootFormat);
    clone->setPageSize(pageRect.size());
    SplitBlocksAtPageBreaks(*clone, pageRect.height());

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

}  // namespace zelvora
