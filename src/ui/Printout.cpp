#include "ui/Printout.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "ui/PageGeometry.h"

namespace zelvora {

namespace {

constexpr qreal kColumnGapPt = 6;

// Paints lines top to bottom and starts a new page when the next block does not fit.
class PagePainter {
  public:
    PagePainter(QPrinter& printer, QPainter& painter, const QRect& page, const QFont& font)
        : printer_(printer),
          painter_(painter),
          page_(page),
          regular_(font, &printer),
          bold_(font, &printer),
          metrics_(regular_, &printer),
          line_(metrics_.lineSpacing()),
          y_(page.top()) {
        bold_.setBold(true);
    }

    qreal Px(qreal pt) const { return pt * printer_.resolution() / 72.0; }
    qreal Line() const { return line_; }
    qreal Width() const { return page_.width(); }
    qreal Left() const { return page_.left(); }
    qreal Y() const { return y_; }
    void Down(qreal h) { y_ += h; }
    int Pages() const { return pages_; }
    qreal Advance(const QString& text) const { return metrics_.horizontalAdvance(text); }
    // Whole lines left on this page.
    int LinesLeft() const {
        return std::max(0, static_cast<int>(std::floor((page_.bottom() + 1 - y_) / line_)));
    }
    // True when h more fits; at the top of a page everything does, or it would never print.
    bool Fits(qreal h) const { return y_ == page_.top() || y_ + h <= page_.bottom() + 1; }
    qreal PageHeight() const { return page_.height(); }
    void NewPage() {
        printer_.newPage();
        ++pages_;
        y_ = page_.top();
    }

    // The height `text` takes in a column `width` wide, wrapped at word boundaries or, for a
    // word alone too wide, anywhere.
    qreal Height(const QString& text, qreal width, bool bold = false) {
        const QFontMetricsF& m = bold ? boldMetrics() : metrics_;
        if (m.horizontalAdvance(text) <= width) return line_;
        QTextLayout layout(text, bold ? bold_ : regular_, &printer_);
        return Wrap(layout, width);
    }
    // Paints text at (x, y) wrapped to width.
    void Text(const QString& text, qreal x, qreal y, qreal width, bool bold = false) {
        const QFontMetricsF& m = bold ? boldMetrics() : metrics_;
        painter_.setFont(bold ? bold_ : regular_);
        if (m.horizontalAdvance(text) <= width) {
            painter_.drawText(QPointF(x, y + m.ascent()), text);
            return;
        }
        QTextLayout layout(text, bold ? bold_ : regular_, &printer_);
        Wrap(layout, width);
        layout.draw(&painter_, QPointF(x, y));
    }

    // The text in regular type, wrapped to width in lines one line spacing apart.
    std::unique_ptr<QTextLayout> Lines(const QString& text, qreal width) {
        auto layout = std::make_unique<QTextLayout>(text, regular_, &printer_);
        Wrap(*layout, width);
        return layout;
    }
    // Paints one line of such a layout with its top at (x, y).
    void Line(const QTextLine& line, qreal x, qreal y) {
        line.draw(&painter_, QPointF(x, y - line.y()));
    }

  private:
    const QFontMetricsF& boldMetrics() {
        if (!boldMetrics_) boldMetrics_.emplace(bold_, &printer_);
        return *boldMetrics_;
    }
    qreal Wrap(QTextLayout& layout, qreal width) const {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(width);
            l.setPosition(QPointF(0, height));
            height += line_;
        }
        layout.endLayout();
        return std::max(height, line_);
    }

    QPrinter& printer_;
    QPainter& painter_;
    QRect page_;
    QFont regular_;
    QFont bold_;
    QFontMetricsF metrics_;
    std::optional<QFontMetricsF> boldMetrics_;
    qreal line_;
    qreal y_;
    int pages_ = 1;
};

// A title, again with "(continued)" at the top of every page the section runs onto.
void Title(PagePainter& pages, const QString& title, bool continued) {
    if (title.isEmpty()) return;
    const QString text = continued ? title + QStringLiteral(" (continued)") : title;
    const qreal h = pages.Height(text, pages.Width(), true);
    pages.Text(text, pages.Left(), pages.Y(), pages.Width(), true);
    pages.Down(h);
}

// A row too tall for any page, line by line from here on over as many pages as it takes:
// each line is painted once, on the page where it fits.
void TallRow(PagePainter& pages, const QString& title, const QStringList& cells,
             const QList<qreal>& widths, qreal gap) {
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    int lines = 0;
    for (qsizetype c = 0; c < std::min(cells.size(), widths.size()); ++c) {
        layouts.push_back(cells[c].isEmpty() ? nullptr : pages.Lines(cells[c], widths[c] - gap));
        if (layouts.back()) lines = std::max(lines, layouts.back()->lineCount());
    }
    for (int k = 0; k < lines; ++k) {
        if (pages.LinesLeft() < 1) {
            pages.NewPage();
            Title(pages, title, true);
        }
        qreal x = pages.Left();
        for (std::size_t c = 0; c < layouts.size(); ++c) {
            if (layouts[c] && k < layouts[c]->lineCount())
                pages.Line(layouts[c]->lineAt(k), x, pages.Y());
            x += widths[static_cast<qsizetype>(c)];
        }
        pages.Down(pages.Line());
    }
}

// Returns false when cancelled.
bool TableSection(PagePainter& pages, const PrintSection& section, PrintProgress& progress) {
    const qreal gap = pages.Px(kColumnGapPt);
    QList<qreal> widths;
    qreal fixed = 0;
    for (qreal pt : section.WidthsPt) fixed += pt > 0 ? pages.Px(pt) : 0;
    for (qreal pt : section.WidthsPt)
        widths << (pt > 0 ? pages.Px(pt) : std::max(pages.Width() - fixed, pages.Px(36)));
    const qreal continuedTitle =
        section.Title.isEmpty()
            ? 0
            : pages.Height(section.Title + QStringLiteral(" (continued)"), pages.Width(), true);
    for (int r = 0; r < section.Rows; ++r) {
        if (progress.Cancel.load(std::memory_order_relaxed)) return false;
        const QStringList cells = section.Row(r);
        qreal height = pages.Line();
        for (qsizetype c = 0; c < std::min(cells.size(), widths.size()); ++c)
            height = std::max(height, pages.Height(cells[c], widths[c] - gap));
        if (!pages.Fits(height) || height > pages.PageHeight()) {
            if (height <= pages.PageHeight() - continuedTitle) {
                pages.NewPage();
                Title(pages, section.Title, true);
            } else {
                TallRow(pages, section.Title, cells, widths, gap);
                progress.Done.fetch_add(1, std::memory_order_relaxed);
                continue;
            }
        }
        qreal x = pages.Left();
        for (qsizetype c = 0; c < std::min(cells.size(), widths.size()); ++c) {
            if (!cells[c].isEmpty()) pages.Text(cells[c], x, pages.Y(), widths[c] - gap);
            x += widths[c];
        }
        pages.Down(height);
        progress.Done.fetch_add(1, std::memory_order_relaxed);
    }
    return true;
}

// Short texts down the page in balanced columns, as many as the widest text allows; one
// column of wrapped lines when even one text is too wide for two.
bool FlowSection(PagePainter& pages, const PrintSection& section, PrintProgress& progress) {
    const qreal gap = pages.Px(kColumnGapPt) * 3;
    qreal widest = 0;
    for (int r = 0; r < section.Rows; ++r) {
        if (progress.Cancel.load(std::memory_order_relaxed)) return false;
        const QStringList cells = section.Row(r);
        if (!cells.isEmpty()) widest = std::max(widest, pages.Advance(cells.front()));
    }
    const int columns =
        std::max(1, static_cast<int>(std::floor((pages.Width() + gap) / (widest + gap))));
    if (columns == 1) {
        PrintSection single = section;
        single.WidthsPt = {0};
        return TableSection(pages, single, progress);
    }
    const qreal columnWidth = (pages.Width() + gap) / columns;
    int next = 0;
    while (next < section.Rows) {
        if (pages.LinesLeft() < 1) {
            pages.NewPage();
            Title(pages, section.Title, true);
        }
        const int left = section.Rows - next;
        const int lines = std::min(pages.LinesLeft(), (left + columns - 1) / columns);
        const int count = std::min(left, lines * columns);
        for (int k = 0; k < count; ++k) {
            if (progress.Cancel.load(std::memory_order_relaxed)) return false;
            const QStringList cells = section.Row(next + k);
            if (!cells.isEmpty())
                pages.Text(cells.front(), pages.Left() + (k / lines) * columnWidth,
                           pages.Y() + (k % lines) * pages.Line(), columnWidth - gap);
            progress.Done.fetch_add(1, std::memory_order_relaxed);
        }
        pages.Down(lines * pages.Line());
        next += count;
    }
    return true;
}

}  // namespace

int Printout::TotalRows() const {
    int rows = 0;
    for (const PrintSection& section : Sections) rows += section.Rows;
    return rows;
}

PrintEnd PaintPrintout(const Printout& printout, int margin_mm, QPrinter& printer,
                       PrintProgress& progress) {
    PrintEnd end;
    printer.setDocName(printout.JobName);
    const QRect page = PreparePage(margin_mm, printer);
    QPainter painter;
    if (!painter.begin(&printer)) return end;
    PagePainter pages(printer, painter, page, printout.Font);
    for (const QString& line : printout.Heading) {
        const qreal h = pages.Height(line, pages.Width(), true);
        if (!pages.Fits(h)) pages.NewPage();
        pages.Text(line, pages.Left(), pages.Y(), pages.Width(), true);
        pages.Down(h);
    }
    bool whole = true;
    for (const PrintSection& section : printout.Sections) {
        pages.Down(pages.Line());
        // A title never stands alone at the foot of a page.
        if (!pages.Fits(pages.Line() * 2)) pages.NewPage();
        Title(pages, section.Title, false);
        whole = section.WidthsPt.isEmpty() ? FlowSection(pages, section, progress)
                                           : TableSection(pages, section, progress);
        if (!whole) break;
    }
    end.Pages = pages.Pages();
    if (!whole) {
        end.Cancelled = true;
        printer.abort();
        painter.end();
        // Half a printout is no printout: the file goes rather than pass for the whole list.
        if (!printer.outputFileName().isEmpty()) QFile::remove(printer.outputFileName());
        return end;
    }
    painter.end();
    end.Complete = printer.printerState() != QPrinter::Error;
    return end;
}

}  // namespace zelvora
