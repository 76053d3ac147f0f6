/*
 * Returns version texts compiled in as macros; keys must match exactly, case included, and an
 * unknown key gives empty text.
 */
#include "ui/AppInfo.h"

namespace zelvora {

std::string GetVersionInfo(const std::string& AIdent) {
    if (AIdent == "FileVersion") return ZELVORA_FILE_VERSION;
    if (AIdent == "LegalCopyright") return ZELVORA_LEGAL_COPYRIGHT;
    return {};
}

std::string FileVersion() {
    return GetVersionInfo("FileVersion");
}
std::string LegalCopyright() {
    return GetVersionInfo("LegalCopyright");
}

}  // namespace zelvora
