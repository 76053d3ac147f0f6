// Whole files in and out, and what a folder holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelvora::test {

// Writes the bytes as they are; a failure fails the test.
void WriteFile(const std::string& path, const std::string& bytes);
// The bytes of the file, or nothing when it cannot be read.
std::string ReadWholeFile(const std::string& path);
bool Exists(const std::string& path);
// The text with each line closed by CR LF, as the program writes a list it keeps on disk.
std::string CrLfLines(std::string_view lfText);
// The names in the folder that start with the prefix, sorted: a file left behind shows here.
std::vector<std::string> FolderNames(const std::string& folder = ".",
                                     const std::string& prefix = "");

}  // namespace zelvora::test
