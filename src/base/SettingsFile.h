// "Zelvora.ini": plain lines, no sections or keys; the position of a line is its meaning.
// 1 the open dialog's start folder, 2 "TRUE"/"FALSE" for the extended band list, 3 the sort
// choice of the set-aside windows, 4 the log file name, 5 the window's height, 6 its width,
// 7 "TRUE"/"FALSE" for placing contacts by call sign (a file of six lines means on), 8 "any",
// "lotw" or "card" for the confirmations the lists count (a file of seven lines means any).
// Plain C++, so the file's reading can be checked without a window.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/UserTexts.h"

namespace zelvora {

inline constexpr const char* SettingsFileName = "Zelvora.ini";
inline constexpr int SettingsLineCount = 8;

// AppDir + "/Zelvora.ini", or the bare name when AppDir is empty.
std::string SettingsPath(const std::string& AppDir);

// SettingsWriteErrorText (base/UserTexts.h) is the error box when the file cannot be written,
// BadSettingsLineText the warning about a line that holds no value of its setting.

// A whole decimal number, as the settings store the window size: optional blanks before an
// optional sign and at least one digit, within int. Nothing for anything else.
std::optional<int> StrToInt(const std::string& text);

struct SettingsLines {
    // A missing line reads as empty; after a read error every later line does too.
    std::array<std::string, SettingsLineCount> line;
    bool readFailed = false;
};

// The lines of the file, or nothing when it cannot be opened.
std::optional<SettingsLines> ReadSettingsLines(const std::string& path);

}  // namespace zelvora
