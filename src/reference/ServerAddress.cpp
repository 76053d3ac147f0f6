#include "ServerAddress.h"

#include <cstdlib>

#ifndef ZELVORA_DEFAULT_SERVER_URL
#error "ZELVORA_DEFAULT_SERVER_URL must be defined by the build"
#endif

namespace zelvora {

std::string ServerBaseUrl() {
    const char* fromEnvironment = std::getenv("ZELVORA_SERVER_URL");
    std::string base = (fromEnvironment != nullptr && *fromEnvironment != '\0')
                           ? fromEnvironment
                           : ZELVORA_DEFAULT_SERVER_URL;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

std::string CountryURL() { return ServerBaseUrl() + "/CountryIDs.txt"; }
std::string UpdateURL() { return ServerBaseUrl() + "/Zelvora.txt"; }

}  // namespace zelvora
