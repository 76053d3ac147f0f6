/*
 * Reads, writes and lists files for the tests, in binary mode so that line ends reach the checks
 * unchanged.
 */
#include "support/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zelvora::test {

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing flushes what is still buffered, so a write that fails only now also shows in good().
    out.close();
    EXPECT_TRUE(out.good()) << "cannot write " << path;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Exists(const std::string& path) {
    return std::filesystem::exists(path);
}

std::string CrLfLines(std::string_view lfText) {
    std::string text;
    while (!lfText.empty()) {
        const std::size_t end = lfText.find('\n');
        // "a\nb" gives "a\r\nb\r\n": a last line without LF gets its line end too, while a closing
        // LF adds no empty line.
        text.append(lfText.substr(0, end)).append("\r\n");
        if (end == std::string_view::npos) break;
        lfText.remove_prefix(end + 1);
    }
    return text;
}

std::vector<std::string> FolderNames(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) names.push_back(std::move(name));
    }
    // A directory iterator promises no order, so tests could not compare the names unsorted.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace zelvora::test
