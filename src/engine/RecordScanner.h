// Reads the working file record by record: the value of each field the analysis reads goes
// into the record in hand, as the lists will show it.
#pragma once

#include <string>

#include "engine/CurrentRecord.h"
#include "engine/TagReader.h"

namespace zelvora {

class RecordScanner {
  public:
    // `logName` names the log in a ConversionError; `qslFound` is set once a QSL_RCVD or
    // LOTW_QSL_RCVD field is met.
    RecordScanner(TagReader& in, const std::string& logName, bool& qslFound)
        : in_(in), logName_(logName), qslFound_(qslFound) {}

    // Puts the fields up to the next "<EOR>" into `record`; false at the end of the file (the
    // fields after the last "<EOR>" make no record). Throws a ConversionError naming the log's
    // line and the tag when a field length is no number.
    bool NextRecord(CurrentRecord& record);

  private:
    TagReader& in_;
    const std::string& logName_;
    bool& qslFound_;
};

}  // namespace zelvora
