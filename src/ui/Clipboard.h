// Copying a list to the clipboard, as every window that copies one does, and the texts of
// such copies, which a worker thread can build.
#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ui/WorkProgress.h"

class QTextEdit;

namespace zelvora {

// Header, then every line of the list followed by LF: a paste on Linux keeps the lines apart.
// An empty list gives the header alone. Done counts the lines; a Cancel ends it early.
QString ListText(const std::vector<std::string>& lines, const QString& header,
                 WorkProgress& progress);
// The list's text as plain text on the clipboard, at once.
void ListToClipboard(const std::vector<std::string>& lines, const QString& header);

// A stretch of lines shown one to a paragraph, from an offset in the first line to one in the
// last, in UTF-16 code units as a text box counts them.
struct LineSpan {
    std::size_t FirstLine = 0;
    int FirstOffset = 0;
    std::size_t LastLine = 0;
    int LastOffset = 0;
};
// The span's text with LF between the lines, as the text box's own copy gives it.
QString SpanText(const std::vector<std::string>& lines, const LineSpan& span,
                 WorkProgress& progress);

// Rows first to last of each range, every row once, joined by LF: a list view's selection.
using RowRanges = std::vector<std::pair<int, int>>;
QString RowsText(const std::vector<std::string>& rows, const RowRanges& ranges,
                 WorkProgress& progress);

// The control's own copy of its selection; a selection of 0 characters leaves the
// clipboard as it was.
void CopySelectionToClipboard(QTextEdit* RichEdit);

}  // namespace zelvora
