// "LoTW.ini" beside the settings: the Logbook of the World user name, own call and whether
// the keyring keeps the password - never the password itself. Plain lines, in that order.
#pragma once

#include <string>

namespace zelvora {

inline constexpr const char* LotwAccountFileName = "LoTW.ini";

struct LotwAccountSettings {
    std::string User;
    std::string OwnCall;
    bool RememberPassword = false;
};

// AppDir + "/LoTW.ini", or the bare name when AppDir is empty.
std::string LotwAccountPath(const std::string& AppDir);
// What the file holds; the defaults when it is missing or unreadable.
LotwAccountSettings ReadLotwAccount(const std::string& path);
// errno when the file cannot be written (it then stays as it was), else 0.
int WriteLotwAccount(const std::string& path, const LotwAccountSettings& settings);

}  // namespace zelvora
