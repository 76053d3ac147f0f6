/*
 * Builds the plain text of lists, spans and row ranges, and puts lists and text box selections on
 * the clipboard. The loops of the three builders follow one pattern: look at Cancel, append a
 * line, add one to Done. A cancelled build returns an empty string, so a caller has to look at
 * Cancel to tell it from an empty result.
 */
#include "ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextEdit>
#include <algorithm>

namespace zelvora {

namespace {

bool Cancelled(const WorkProgress& progress) {
    return progress.Cancel.load(std::memory_order_relaxed);
}

void Count(WorkProgress& progress) {
    progress.Done.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

QString ListText(const std::vector<std::string>& lines, const QString& header,
                 WorkProgress& progress) {
    std::string text = header.toStdString();
    std::size_t size = text.size();
    // One more per line for its LF: a 4-byte header with the lines "ab" and "c" reserves 4 + 3 + 2
    // = 9 bytes.
    for (const std::string& line : lines) size += line.size() + 1;
    text.reserve(size);
    for (const std::string& line : lines) {
        if (Cancelled(progress)) return {};
        text += line;
        text += '\n';
        Count(progress);
    }
    return QString::fromStdString(text);
}

void ListToClipboard(const std::vector<std::string>& lines, const QString& header) {
    WorkProgress progress;
    QGuiApplication::clipboard()->setText(ListText(lines, header, progress));
}

QString SpanText(const std::vector<std::string>& lines, const LineSpan& span,
                 WorkProgress& progress) {
    if (span.FirstLine >= lines.size()) return {};
    const std::size_t last = std::min(span.LastLine, lines.size() - 1);
    // The ends are cut as UTF-16, the lines between are kept as UTF-8 until the end.
    const auto cut = [&lines](std::size_t line, int from, int to) {
        // A negative `to` means up to the line's end; otherwise 2 to 5 takes 3 code units.
        return QString::fromStdString(lines[line]).mid(from, to < 0 ? -1 : to - from);
    };
    if (span.FirstLine == last) return cut(last, span.FirstOffset, span.LastOffset);
    std::string middle;
    for (std::size_t line = span.FirstLine + 1; line < last; ++line) {
        if (Cancelled(progress)) return {};
        middle += lines[line];
        middle += '\n';
        Count(progress);
    }
    return cut(span.FirstLine, span.FirstOffset, -1) + QLatin1Char('\n') +
           QString::fromStdString(middle) + cut(last, 0, span.LastOffset);
}

QString RowsText(const std::vector<std::string>& rows, const RowRanges& ranges,
                 WorkProgress& progress) {
    std::string text;
    bool first = true;
    for (const auto& [top, bottom] : ranges) {
        for (int row = std::max(top, 0); row <= bottom; ++row) {
            if (static_cast<std::size_t>(row) >= rows.size()) break;
            if (Cancelled(progress)) return {};
            // The LF goes before a row, and a flag rather than an empty text marks the first one:
            // the rows "" and "a" must give LF and "a", not "a" alone.
            if (!first) text += '\n';
            first = false;
            text += rows[static_cast<std::size_t>(row)];
            Count(progress);
        }
    }
    return QString::fromStdString(text);
}

void CopySelectionToClipboard(QTextEdit* RichEdit) {
    if (RichEdit->textCursor().hasSelection()) RichEdit->copy();
}

}  // namespace zelvora
