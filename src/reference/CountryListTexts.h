// The texts of the country list that the user sees. The dates in them are the built-in list's
// (LastUpdate), year first as every date the user sees. A message box text breaks its
// paragraphs with "\n\n", the documented form; the window shows it as one empty line.
#pragma once

#include <string>

namespace zelvora {

inline constexpr const char* LoadingCountryListText = "Loading country list...";
inline constexpr const char* CountryListUpdatedText = "Country List Updated.";

// Why a downloaded body is no country list, as a failed download gives its reason.
inline constexpr const char* NotAListReason = "not a country list";
inline constexpr const char* CutShortReason = "the list was cut short";

// "Using list created 2024-05-27."
std::string UsingListText();

// The file cannot be read: "Error # 13 reading CountryIDs.txt.\n\nUsing list created ...".
std::string ListReadErrorText(int errorNumber, const std::string& fileName);

// The built-in list could not be saved over the file: "Error # 28 writing CountryIDs.txt: No
// space left on device.\n\nThe list created 2024-05-27 is used but not saved."
std::string BuiltInNotSavedText(int errorNumber, const std::string& fileName);

// The file is a web page or holds no entry: "Error downloading country file URL.\n\nUsing
// list created 2024-05-27."
std::string NotAListText(const std::string& countryUrl);

// The download of a missing file failed: "Error downloading country file URL (timed out).
// Using list created 2024-05-27.", without the parentheses when there is no reason.
std::string DownloadWarningText(const std::string& countryUrl, const std::string& failure = {});

// What Update Country File says when there is no server; folder holds the country file.
std::string NoServerText(const std::string& folder);

// "Error downloading country file URL (timed out). The current list, dated 2026-12-15, is
// kept." The date is the file's own, written as the built-in list's is.
std::string DownloadKeptText(const std::string& countryUrl, const std::string& failure,
                             const std::string& fileDate);

}  // namespace zelvora
