// The texts of the two set-aside list windows (Country Errors, Ignored Countries): their
// copied and printed headings, their print jobs and the printout itself.
#pragma once

#include <QDate>
#include <QFont>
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

// Prints a set-aside list under its bold heading and an empty line, 20 mm margins, as a
// table of three columns (entries are "first TAB second TAB date"): the first column
// firstWidthPt wide, the date starting at 210 pt, as the window shows them.
void PrintSetAsideList(const std::vector<std::string>& entries, qreal firstWidthPt,
                       const QFont& font, const QString& heading, const QString& jobName,
                       QPrinter& printer);

}  // namespace zelvora
