#include "base/UserTexts.h"

#include <system_error>

#include "base/SettingsFile.h"

namespace zelvora {

std::string ErrorNumberText(int errorNumber, const std::string& what) {
    return "Error # " + std::to_string(errorNumber) + " " + what;
}

std::string ReadErrorText(int errorNumber, const std::string& fileName) {
    return ErrorNumberText(errorNumber, "reading " + fileName);
}

std::string WriteErrorText(int errorNumber, const std::string& target) {
    return ErrorNumberText(
        errorNumber, "writing " + target + ": " + std::system_category().message(errorNumber));
}

std::string SettingsWriteErrorText() {
    return std::string("Error writing to \"") + SettingsFileName +
           "\"  This may be due to the application not having write privileges in its current "
           "folder.  Ensure it's in it's own folder and is not being run from the zip file.";
}

}  // namespace zelvora
