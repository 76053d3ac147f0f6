// What the text of a line read from a file is taken to be. A line that is valid UTF-8 is taken
// as it is; any other line is read as Windows-1252, the code page older loggers write in.
#pragma once

#include <string>
#include <string_view>

namespace zelvora {

// Dropped at the very start of a text file.
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// True when the line is neither plain ASCII nor valid UTF-8, and so is read as Windows-1252.
bool NeedsDecoding(std::string_view raw);
// Windows-1252 to UTF-8 into `out`.
void DecodeCp1252(std::string_view raw, std::string& out);
// Converts one line to UTF-8. Exposed for the readers of other formats.
void DecodeLine(std::string_view raw, std::string& out);

// Writes cp as UTF-8 at `at` (room for four bytes) and returns the bytes written.
int PutUtf8(char* at, char32_t cp);

}  // namespace zelvora
