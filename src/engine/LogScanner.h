// Reads a log in one pass, record by record: the value of each field the analysis reads goes
// into the record in hand, as the lists will show it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/AnalysisError.h"
#include "engine/CurrentRecord.h"

namespace zelvora {

struct ScanSummary {
    long long records = 0;  // "<EOR>" tags met
    bool qslFound = false;  // a QSL_RCVD or LOTW_QSL_RCVD field was met
};

// Every field starts at a "<" and runs to the next "<" on its line or to the line's end,
// without the blanks at its end; text in front of a line's first "<" is no field. Each
// "<EOR>" hands the record to `take`, then starts an empty one; a record handed over stays
// unchanged until the next one has been handed over too; the fields after the last
// "<EOR>" make no record. Lines are read as LineReader reads them (UTF-8, else Windows-1252;
// UTF-16 with a byte-order mark decoded). `atEnd`, when given, is called once the whole log
// has been read, while the last record handed over is still there. The error names the log's
// line for a field length that is no number.
std::optional<AnalysisError> ScanLog(const std::string& fileName,
                                     const std::function<void(CurrentRecord&)>& take,
                                     const ProgressHook& progress, ScanSummary& summary,
                                     const std::function<void()>& atEnd = {});

}  // namespace zelvora
