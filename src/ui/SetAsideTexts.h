// The texts of the two set-aside list windows (Country Errors, Ignored Countries): their
// copied and printed headings, their print jobs and the printout itself.
#pragma once

#include <QDate>
#include <QFont>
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

// A set-aside list as printed, 20 mm margins: the bold heading lines, then a table of three
// columns (entries are "first TAB second TAB date"): the first column firstWidthPt wide, the
// date starting at 210 pt, as the window shows them. Sorted by country when byCountry. The
// list is shared with the printout, which may outlive the window's hold on it.
Printout SetAsideListPrintout(std::shared_ptr<const SetAsideList> list, bool byCountry,
                              qreal firstWidthPt, const QFont& font, const QStringList& heading,
                              const QString& jobName);

}  // namespace zelvora
