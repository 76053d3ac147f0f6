/*
 * Words the set-aside windows' copy and print headings and turns a SetAsideList into a Printout.
 * One set of column starts gives the printed widths, and each row is split from its entry when the
 * printout asks for it, so the entries are shared rather than copied. The caller chooses the sort
 * order and passes the heading lines.
 */
#include "ui/SetAsideTexts.h"

namespace zelvora {

namespace {

// Chops every LF at the end: the headings end in one, and in a printout each heading entry is
// already a line of its own.
QString WithoutLineEnd(QString text) {
    while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text;
}

}  // namespace

QString CountryErrorsCopyHeader() {
    return QStringLiteral("Logged countries not in current country list:\n");
}

QString CountryErrorsPrintHeading(const QDate& today) {
    return QStringLiteral("Logged countries not in current country list as of ") +
           today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(":\n");
}

QString IgnoredCountriesCopyHeader() {
    return QStringLiteral("Countries Ignored due to \"Zelvora-Ignore\" note in record:\n");
}

QString IgnoredCountriesPrintHeading(const QDate& today) {
    return QStringLiteral("Countries Ignored due to \"Zelvora-Ignore\" note in record as of ") +
           today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(":\n");
}

QList<qreal> SetAsideColumnsPt(qreal firstWidthPt) {
    return {firstWidthPt, 210, 270, 305, 345, 390};
}

Printout SetAsideListPrintout(std::shared_ptr<const SetAsideList> list, bool byCountry,
                              qreal firstWidthPt, const QFont& font, const QStringList& heading,
                              const QString& jobName) {
    Printout printout;
    printout.JobName = jobName;
    printout.Font = PrintFont(font);
    for (const QString& line : heading) printout.Heading << WithoutLineEnd(line);
    PrintSection table;
    const QList<qreal> starts = SetAsideColumnsPt(firstWidthPt);
    table.WidthsPt = {starts[0]};
    // Each width is the distance between two starts: with firstWidthPt 90 the widths are 90, 120,
    // 60, 35, 40 and 45. A firstWidthPt of 210 or more would leave the second column no width.
    for (qsizetype i = 1; i < starts.size(); ++i) table.WidthsPt << starts[i] - starts[i - 1];
    table.WidthsPt << 0;  // the reason takes the rest of the line
    if (list) {
        const std::vector<std::string>& entries =
            byCountry ? list->ByCountry.Entries() : list->ByCall.Entries();
        table.Rows = static_cast<int>(entries.size());
        const auto columns = table.WidthsPt.size();
        // entries refers into the list, so the captured list must stay in the lambda: it keeps the
        // entries alive for as long as Row can be called.
        table.Row = [list, &entries, columns](int row) {
            QStringList cells = QString::fromStdString(entries[static_cast<std::size_t>(row)])
                                    .split(QLatin1Char('\t'));
            while (cells.size() < columns) cells << QString();  // empty fields at the end
            return cells;
        };
    }
    printout.Sections.push_back(std::move(table));
    return printout;
}

}  // namespace zelvora
