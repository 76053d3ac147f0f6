// The printed analysis of the main window.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

class QTextDocument;

namespace zelvora {

// "hh:mm" with the time separator of the user's locale.
QString LocaleTimeHhMm(const QTime& time);

// Rebuilds the printed analysis: bold title "<label> as of yyyy-mm-dd at hh:mm", an empty
// line, then a three-column table (120 pt, 120 pt, the rest) with the underlined headings
// Confirmed, Unconfirmed and Needed as its header row and one row per index (a cell empty
// when its list is shorter).
void ComposeAnalysisPrint(QTextDocument* doc, const QString& analysisLabel, const QDateTime& now,
                          const QStringList& confirmed, const QStringList& unconfirmed,
                          const QStringList& needed);

}  // namespace zelvora
