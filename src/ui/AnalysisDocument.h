// The printed analysis of the main window.
#pragma once

#include <QDateTime>
#include <QFont>
#include <QString>
#include <QTime>
#include <memory>

#include "engine/ResultLists.h"
#include "ui/Printout.h"

namespace zelvora {

// "hh:mm" with the time separator of the user's locale.
QString LocaleTimeHhMm(const QTime& time);

// The printed analysis: the bold heading "<log> — <label> as of yyyy-mm-dd at hh:mm", then
// the three lists one after another, each under its name and count. The confirmed and needed
// names flow down the page in as many columns as its width holds; the unconfirmed lines,
// long with their calls, take the whole width.
Printout AnalysisPrintout(const QString& logName, const QString& analysisLabel,
                          const QDateTime& now, std::shared_ptr<const ResultLists> lists,
                          const QFont& font);

}  // namespace zelvora
