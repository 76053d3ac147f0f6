// A file's modification time set to the date of what it holds rather than the day it was
// written: the country list's date is its file's.
#pragma once

#include <ctime>
#include <string>

namespace zelvora {

// Sets the file's modification and access time to `when`; errno on failure, else 0.
int SetFileDate(const std::string& path, std::time_t when);

}  // namespace zelvora
