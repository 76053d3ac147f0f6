// Copies a log into the working file with one ADIF tag per line, counting the records.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "base/AnalysisView.h"
#include "base/DialogService.h"
#include "engine/AnalysisTexts.h"
#include "engine/WorkingFile.h"

namespace zelvora {

// Raised when a field length is no whole number of 0 or more.
class ConversionError : public std::runtime_error {
  public:
    // "'x' is not a valid integer value"
    explicit ConversionError(const std::string& lengthText);
    // `Line 7 of "log.adi": "<CALL:-5>" has no valid length.`
    ConversionError(long long line, const std::string& fileName, std::string_view tag);
};

// Creates the working file and writes it from the log FileName, and sets NumOfRecords to the
// number of lines that read exactly "<EOR>" in any letter case. False when the log cannot be
// read, is no regular file, or the working file cannot be created or written; the user has
// been told and the status line is cleared.
bool ReformatFile(const std::string& FileName, WorkingFile& work, int& NumOfRecords,
                  AnalysisView& view, DialogService& dialogs);

// The value of the first field of a working-file line. A type indicator is allowed:
// "<QSO_DATE:8:D>20240101" gives "20240101". Throws ConversionError when the length is not
// a whole number of 0 or more ("<CALL:x>", "<CALL:>", "<CALL:-5>", a tag without ">").
std::string GetValue(std::string_view TempStr);
// The same value as a view into TempStr.
std::string_view GetValueView(std::string_view TempStr);
// The same for a trimmed line that starts with a tag of `tagLength` characters ending in its
// first ":", such as "<CALL:".
std::string_view TaggedValueView(std::string_view line, std::size_t tagLength);

// The line of the log FileName (from 1) from which the normaliser made working-file line
// `piece` (from 0); 0 when the log holds fewer.
long long LogLineOfPiece(const std::string& FileName, long long piece);

// The first tag of a working-file line: from its "<" to the first ">", or to the line's end.
std::string_view TagText(std::string_view line);

}  // namespace zelvora
