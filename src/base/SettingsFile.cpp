/*
 * Loads the settings file into a fixed array of raw lines and parses the numbers such lines may
 * hold. Reading works by position alone and gives no line a meaning, so turning text into a number
 * is a separate step for the caller.
 */
#include "base/SettingsFile.h"

#include <climits>

#include "base/LineReader.h"

namespace zelvora {

std::string SettingsPath(const std::string& AppDir) {
    if (AppDir.empty()) return SettingsFileName;
    return AppDir + "/" + SettingsFileName;
}

std::optional<int> StrToInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t digits = i;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Stopping here keeps a long run of digits from overflowing `value`. 2147483648, one past
        // INT_MAX, must still pass, because "-2147483648" is a valid int.
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (i == digits || i != text.size() || value > INT_MAX || value < INT_MIN) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<SettingsLines> ReadSettingsLines(const std::string& path) {
    // The names in it are the file system's bytes, UTF-8 or not.
    LineReader in(path, 1 << 16, LineReader::Utf16::AsBytes, LineReader::OtherBytes::AsBytes);
    if (!in.IsOpen()) return std::nullopt;
    SettingsLines lines;
    for (std::string& line : lines.line) {
        if (lines.readFailed || !in.ReadLine(line)) {
            line.clear();
            if (in.ReadError() != 0) lines.readFailed = true;
        }
    }
    return lines;
}

}  // namespace zelvora
