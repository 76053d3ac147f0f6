// Copies a log into the working file with one ADIF tag per line, counting the records.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "UserInterface.h"

namespace zelvora {

inline constexpr const char* TempFileName = "ADIFFileReformat-1234.tmp";

// Raised when a field length is no whole number; its text names the offending length.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& lengthText);
};

// Writes the working file from the log FileName and sets NumOfRecords to the number of
// lines that read exactly "<EOR>" in any letter case. False when a file cannot be opened;
// the user has been told and the status line is cleared.
bool ReformatFile(const std::string& FileName, int& NumOfRecords, AnalysisView& view,
                  DialogService& dialogs);

// The value of the first field of a working-file line. A type indicator is allowed:
// "<QSO_DATE:8:D>20240101" gives "20240101". Throws ConversionError when the length is not
// a whole number ("<CALL:x>", "<CALL:>", a tag without ">").
std::string GetValue(std::string_view TempStr);
// The same value as a view into TempStr.
std::string_view GetValueView(std::string_view TempStr);

// "File "name" Not Found." for a missing file, "Error # n reading name" otherwise.
std::string FileErrorMessage(int errorNumber, const std::string& name);

}  // namespace zelvora
