// The texts of the two set-aside list windows (Country Errors, Ignored Countries): their
// copied and printed headings, their print jobs and the printout itself.
#pragma once

#include <QDate>
#include <QFont>
#include <QList>
#include <QString>
#include <string>
#include <vector>

class QPrinter;

namespace zelvora {

QString CountryErrorsCopyHeader();                         // ends in LF
QString CountryErrorsPrintHeading(const QDate& today);     // ends in CR
QString IgnoredCountriesCopyHeader();                      // ends in LF
QString IgnoredCountriesPrintHeading(const QDate& today);  // ends in CR
inline const char* const CountryErrorsJobName = "Country Error List";
inline const char* const IgnoredCountriesJobName = "Ignored Countries";

// Where the columns of a set-aside entry start, in points, after the first one (first TAB
// second TAB date TAB time TAB band TAB mode TAB reason): the second at firstWidthPt, the
// date at 210 pt, and so on.
QList<qreal> SetAsideColumnsPt(qreal firstWidthPt);

// Prints a set-aside list under its bold heading and an empty line, 20 mm margins, as a
// table with the window's columns.
void PrintSetAsideList(const std::vector<std::string>& entries, qreal firstWidthPt,
                       const QFont& font, const QString& heading, const QString& jobName,
                       QPrinter& printer);

}  // namespace zelvora
