// The program's version information: the values the build compiles in.
#pragma once

#include <string>

namespace zelvora {

// The value stored under the key, or the empty text when there is none.
std::string GetVersionInfo(const std::string& AIdent);
std::string FileVersion();
std::string LegalCopyright();

}  // namespace zelvora
