/*
 * Joins fixed wording with the caller's names, numbers and addresses into messages for the user.
 * Read, write and settings errors all pass through ErrorNumberText, which keeps their form the
 * same, and the system's reasons come from the errno value through std::system_category.
 */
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

std::string SettingsWriteErrorText(int errorNumber) {
    return std::string("Error writing to \"") + SettingsFileName +
           "\"  This may be due to the application not having write privileges in its current "
           "folder.  Ensure it's in it's own folder and is not being run from the zip file.\n\n" +
           WriteErrorText(errorNumber, SettingsFileName) + ".";
}

std::string BadSettingsLineText(const std::string& path, int lineNumber, const std::string& text) {
    // Counted in bytes: a text of 45 shows its first 40 and "...", one of exactly 40 is shown
    // whole.
    constexpr std::size_t kShown = 40;
    std::string shown = text.substr(0, kShown);
    // Without the cast, bytes from 0x80 on would be negative where char is signed, and UTF-8
    // letters would turn into "?".
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') c = '?';
    if (text.size() > kShown) shown += "...";
    return "Line " + std::to_string(lineNumber) + " of \"" + path + "\": \"" + shown +
           "\" is not a valid integer value; the default is used.";
}

std::string DataFolderErrorText(const std::string& folder, int errorNumber) {
    return "Zelvora keeps its files in " + folder +
           ", which cannot be used: " + std::system_category().message(errorNumber) +
           ".\n\nThe built-in country list is used, and the settings are not saved.";
}

std::string NoBrowserText(const std::string& url) {
    return "No web browser could be started for " + url +
           "\n\nChoose a default web browser in your desktop's settings.";
}

}  // namespace zelvora
