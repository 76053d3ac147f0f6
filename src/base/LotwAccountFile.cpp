/*
 * Stores three settings as the first three lines of a text file and reads them back. Position
 * alone tells them apart, so ReadLotwAccount and WriteLotwAccount must keep the same order, and
 * OneLine strips line breaks from the values before they are written.
 */
#include "base/LotwAccountFile.h"

#include "base/FileReplacement.h"
#include "base/LineReader.h"

namespace zelvora {

namespace {

// A line break in a value would shift every later line.
std::string OneLine(const std::string& value) {
    std::string line;
    for (const char c : value)
        if (c != '\r' && c != '\n') line += c;
    return line;
}

}  // namespace

std::string LotwAccountPath(const std::string& AppDir) {
    return AppDir.empty() ? LotwAccountFileName : AppDir + "/" + LotwAccountFileName;
}

LotwAccountSettings ReadLotwAccount(const std::string& path) {
    LotwAccountSettings settings;
    LineReader reader(path);
    std::string line;
    if (reader.ReadLine(line)) settings.User = line;
    if (reader.ReadLine(line)) settings.OwnCall = line;
    // Only the exact text "TRUE" counts; "true" or a trailing blank gives false. A missing line
    // keeps the default.
    if (reader.ReadLine(line)) settings.RememberPassword = line == "TRUE";
    return settings;
}

int WriteLotwAccount(const std::string& path, const LotwAccountSettings& settings) {
    return ReplaceTextFile(path, [&settings](TextWriter& out) {
        out.WriteLine(OneLine(settings.User));
        out.WriteLine(OneLine(settings.OwnCall));
        out.WriteLine(settings.RememberPassword ? "TRUE" : "FALSE");
    });
}

}  // namespace zelvora
