// The texts of the base layer that the user sees, and the one form of a numbered file error
// that every layer builds its messages with. The country list's texts are in
// reference/CountryListTexts.h, the analysis's in engine/AnalysisTexts.h.
#pragma once

#include <string>

namespace zelvora {

// "Error # 13 reading log.adi": `what` says what failed ("reading log.adi", "writing
// CountryIDs.txt: Permission denied"). The "# " and the number are the program's own form.
std::string ErrorNumberText(int errorNumber, const std::string& what);

// "Error # 5 reading log.adi".
std::string ReadErrorText(int errorNumber, const std::string& fileName);

// "Error # 28 writing CountryIDs.txt: No space left on device", the system's reason last.
std::string WriteErrorText(int errorNumber, const std::string& target);

// Saving the settings failed, and why: "Error # 28 writing Zelvora.ini: No space left on
// device." after the documented text, whose "it's own" stays.
std::string SettingsWriteErrorText(int errorNumber);

// A settings line that holds no value of its setting: `Line 5 of "/home/op/Zelvora.ini":
// "12px" is not a valid integer value; the default is used.` Control characters show as "?",
// and a long line is cut.
std::string BadSettingsLineText(const std::string& path, int lineNumber, const std::string& text);

// The folder the program keeps its files in cannot be made or written.
std::string DataFolderErrorText(const std::string& folder, int errorNumber);

// The desktop started no web browser for an address.
std::string NoBrowserText(const std::string& url);

}  // namespace zelvora
