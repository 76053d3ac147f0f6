// The texts of the two set-aside list windows (Country Errors, Ignored Countries): their
// copied and printed headings, their print jobs and the printout itself.
#pragma once

#include <QDate>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "engine/SetAsideList.h"
#include "ui/Printout.h"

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

// A set-aside list as printed, 20 mm margins: the bold heading lines, then a table with the
// window's columns. Sorted by country when byCountry. The list is shared with the printout,
// which may outlive the window's hold on it.
Printout SetAsideListPrintout(std::shared_ptr<const SetAsideList> list, bool byCountry,
                              qreal firstWidthPt, const QFont& font, const QStringList& heading,
                              const QString& jobName);

}  // namespace zelvora
