// What a copy or a printout says it is, pasted into a mail or saved as a file: the log, the
// award, band and mode, the list and its count.
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>

namespace zelvora {

// The parts that are not empty, joined by " — ":
// {"sample-log.adi", "DX Analysis, 20M, CW", "Unworked Needed (290)"} gives
// "sample-log.adi — DX Analysis, 20M, CW — Unworked Needed (290)".
QString OutputHeading(const QStringList& parts);

// "Unworked Needed (290)", with the count in the user's digit grouping.
QString CountedName(const QString& name, std::size_t count);

// The file name of a log without its folder: "/home/k1abc/sample-log.adi" gives
// "sample-log.adi".
QString LogDisplayName(const QString& logPath);

// A file name that says what it holds, without folder or extension: the log's name without
// its extension, then the analysis label's words without "Analysis" and commas ("sample-log",
// "DX Analysis, 20M, CW" gives "sample-log DX 20M CW"). A "/" becomes "-".
QString OutputFileStem(const QString& logPath, const QString& what);

}  // namespace zelvora
