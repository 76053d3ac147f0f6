/*
 * Joins fixed phrases with the file name, address, reason or date passed in and returns a new
 * string per call, showing nothing itself. UsingListText supplies the closing sentence for
 * failures that end with the built-in list in use; the texts for an unsaved or a kept list word
 * their own ending.
 */
#include "reference/CountryListTexts.h"

#include "base/UserTexts.h"
#include "reference/ReferenceTables.h"

namespace zelvora {

std::string UsingListText() {
    return "Using list created " + std::string(LastUpdate) + ".";
}

std::string ListReadErrorText(int errorNumber, const std::string& fileName) {
    return ReadErrorText(errorNumber, fileName) + ".\n\n" + UsingListText();
}

std::string BuiltInNotSavedText(int errorNumber, const std::string& fileName) {
    return WriteErrorText(errorNumber, fileName) + ".\n\nThe list created " +
           std::string(LastUpdate) + " is used but not saved.";
}

std::string NotAListText(const std::string& countryUrl) {
    return "Error downloading country file " + countryUrl + ".\n\n" + UsingListText();
}

namespace {

// " (timed out)", or nothing without a reason.
std::string ReasonText(const std::string& failure) {
    // The leading space belongs to the reason, so with an empty failure the caller's full stop
    // follows the address directly.
    return failure.empty() ? std::string() : " (" + failure + ")";
}

}  // namespace

std::string DownloadWarningText(const std::string& countryUrl, const std::string& failure) {
    return "Error downloading country file " + countryUrl + ReasonText(failure) + ". " +
           UsingListText();
}

std::string NoServerText(const std::string& folder) {
    return "This copy of Zelvora has no update server, so it cannot fetch a new country list. "
           "It reads CountryIDs.txt in " +
           folder + "; put a newer list there to use it.";
}

std::string DownloadKeptText(const std::string& countryUrl, const std::string& failure,
                             const std::string& fileDate) {
    // UsingListText would be false here: the list already in use stays, so the text gives the
    // file's date, not LastUpdate.
    return "Error downloading country file " + countryUrl + ReasonText(failure) +
           ". The current list, dated " + fileDate + ", is kept.";
}

}  // namespace zelvora
