/*
 * Turns the result lists of an analysis into a Printout: one heading line and three sections, in
 * the order confirmed, unconfirmed, needed. Titles and row counts are fixed when it is built, but
 * the row texts are fetched later through callbacks that share ownership of the lists. The caller
 * must pass lists that are not null.
 */
#include "ui/AnalysisDocument.h"

#include <QLocale>
#include <QRegularExpression>

#include "engine/AnalysisTexts.h"
#include "ui/OutputTitles.h"

namespace zelvora {

QString LocaleTimeHhMm(const QTime& time) {
    // The separator is whatever follows the hours in the locale's short time format.
    QString separator = QStringLiteral(":");
    const QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
    // The hours need not come first in the format, so they are searched for. "HH.mm" gives "." and
    // "h:mm AP" gives ":"; when a letter or nothing follows the hours, ":" stays.
    const qsizetype hours = format.indexOf(QRegularExpression(QStringLiteral("[hH]")));
    if (hours >= 0) {
        qsizetype i = hours;
        while (i < format.size() &&
               (format[i] == QLatin1Char('h') || format[i] == QLatin1Char('H')))
            ++i;
        if (i < format.size() && !format[i].isLetter()) separator = format[i];
    }
    // Two digits on the 24-hour clock, even where the locale counts to twelve: five past three in
    // the afternoon is "15:05".
    return QStringLiteral("%1%2%3")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(separator)
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

Printout AnalysisPrintout(const QString& logName, const QString& analysisLabel,
                          const QDateTime& now, std::shared_ptr<const ResultLists> lists,
                          const QFont& font) {
    Printout printout;
    printout.JobName = QStringLiteral("QSO Analysis");
    printout.Font = PrintFont(font);
    printout.Heading << OutputHeading({logName, analysisLabel}) + QStringLiteral(" as of ") +
                            now.date().toString(QStringLiteral("yyyy-MM-dd")) +
                            QStringLiteral(" at ") + LocaleTimeHhMm(now.time());
    // The pointer leads into *lists, so it stays valid as long as a copy of the shared pointer
    // lives. An empty list still gets its section, with no rows.
    const auto section = [&lists](const char* name, const std::vector<std::string>* list,
                                  bool wholeWidth) {
        PrintSection out;
        out.Title = CountedName(QString::fromUtf8(name), list->size());
        // One column; without this line the section keeps the default widths and flows in columns.
        if (wholeWidth) out.WidthsPt = {0};
        out.Rows = static_cast<int>(list->size());
        // The lists are shared, so the rows stay as they are while the printout runs.
        out.Row = [lists, list](int row) {
            return QStringList{QString::fromStdString((*list)[static_cast<std::size_t>(row)])};
        };
        return out;
    };
    printout.Sections.push_back(section(ConfirmedListName, &lists->Confirmed, false));
    printout.Sections.push_back(section(UnconfirmedListName, &lists->Unconfirmed, true));
    printout.Sections.push_back(section(NeededListName, &lists->Needed, false));
    return printout;
}

}  // namespace zelvora
