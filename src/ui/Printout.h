// A printout painted page by page straight onto the printer: a bold heading, then sections of
// rows, each row read only when its page is painted, so a list of a million lines prints in
// bounded memory and from any thread.
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "ui/PageGeometry.h"
#include "ui/WorkProgress.h"

class QPrinter;

namespace zelvora {

// One list of the printout under its bold title ("Needed (290)").
struct PrintSection {
    QString Title;  // empty: none
    // Table: the column widths in points, a 0 taking what the page leaves; a cell too wide
    // for its column wraps inside it. Empty: every row is one text, and short texts flow
    // down the page in as many columns as the page width holds.
    QList<qreal> WidthsPt;
    int Rows = 0;
    // The cells of a row; called from the printing thread, so it reads only data nobody
    // changes meanwhile.
    std::function<QStringList(int row)> Row;
};

struct Printout {
    QString JobName;
    QStringList Heading;  // bold lines at the top of the first page
    QFont Font;           // in points: a pixel size means nothing on paper
    std::vector<PrintSection> Sections;
    // Rows of all sections together, for the progress.
    int TotalRows() const;
};

// Done counts the rows painted.
using PrintProgress = WorkProgress;

struct PrintEnd {
    bool Complete = false;  // false: cancelled, or the printer could not be started
    bool Cancelled = false;
    int Pages = 0;
};

// Paints the printout into the page rectangle of PageRectFor with margin_mm, page by page.
// Stops between rows when progress.Cancel is set; what was painted so far is then ended as it
// stands, as a printer needs.
PrintEnd PaintPrintout(const Printout& printout, int margin_mm, QPrinter& printer,
                       PrintProgress& progress);

}  // namespace zelvora
