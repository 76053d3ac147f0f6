/*
 * Builds the headings, counted names and file names that copies and printouts carry, from the
 * strings passed in and without any state.
 */
#include "ui/OutputTitles.h"

#include <QFileInfo>
#include <QLocale>

namespace zelvora {

QString OutputHeading(const QStringList& parts) {
    QStringList shown;
    for (const QString& part : parts)
        if (!part.isEmpty()) shown << part;
    return shown.join(QStringLiteral(" \u2014 "));
}

QString CountedName(const QString& name, std::size_t count) {
    // Both values go into one arg call, so a "%2" inside the name is not replaced.
    return QStringLiteral("%1 (%2)").arg(name, QLocale().toString(static_cast<qulonglong>(count)));
}

QString LogDisplayName(const QString& logPath) {
    return QFileInfo(logPath).fileName();
}

QString OutputFileStem(const QString& logPath, const QString& what) {
    QStringList words;
    // Only the last extension goes: "my.log.adi" gives "my.log".
    const QString log = QFileInfo(logPath).completeBaseName();
    if (!log.isEmpty()) words << log;
    for (QString word : what.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Done before the comparison, so "Analysis," is dropped too.
        word.remove(QLatin1Char(','));
        if (!word.isEmpty() && word != QStringLiteral("Analysis")) words << word;
    }
    QString stem = words.join(QLatin1Char(' '));
    stem.replace(QLatin1Char('/'), QLatin1Char('-'));
    return stem;
}

}  // namespace zelvora
