#include "ui/SetAsideTexts.h"

namespace zelvora {

namespace {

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

Printout SetAsideListPrintout(std::shared_ptr<const SetAsideList> list, bool byCountry,
                              qreal firstWidthPt, const QFont& font, const QStringList& heading,
                              const QString& jobName) {
    Printout printout;
    printout.JobName = jobName;
    printout.Font = PrintFont(font);
    for (const QString& line : heading) printout.Heading << WithoutLineEnd(line);
    PrintSection table;
    table.WidthsPt = {firstWidthPt, 210 - firstWidthPt, 0};
    if (list) {
        const std::vector<std::string>& entries =
            byCountry ? list->ByCountry.Entries() : list->ByCall.Entries();
        table.Rows = static_cast<int>(entries.size());
        // Call, country, then the rest of the line.
        table.Row = [list, &entries](int row) {
            const QString line = QString::fromStdString(entries[static_cast<std::size_t>(row)]);
            return QStringList{line.section(QLatin1Char('\t'), 0, 0),
                               line.section(QLatin1Char('\t'), 1, 1),
                               // Date and reason: a painted tab is no column.
                               line.section(QLatin1Char('\t'), 2)
                                   .replace(QLatin1Char('\t'), QStringLiteral("  "))};
        };
    }
    printout.Sections.push_back(std::move(table));
    return printout;
}

}  // namespace zelvora
