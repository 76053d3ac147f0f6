#include "reference/ServerAddress.h"

#include <cstdlib>

#ifndef ZELVORA_DEFAULT_SERVER_URL
#error "ZELVORA_DEFAULT_SERVER_URL must be defined by the build"
#endif

namespace zelvora {

namespace {

std::string OnServer(const std::string& base, const char* path) {
    return base.empty() ? std::string() : base + path;
}

}  // namespace

std::string ServerBaseUrl() {
    // Set but empty switches the network off, also in a build that has an address.
    const char* fromEnvironment = std::getenv("ZELVORA_SERVER_URL");
    std::string base = fromEnvironment != nullptr ? fromEnvironment : ZELVORA_DEFAULT_SERVER_URL;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

std::string CountryURL(const std::string& base) {
    return OnServer(base, "/CountryIDs.txt");
}
std::string UpdateURL(const std::string& base) {
    return OnServer(base, "/Zelvora.txt");
}

}  // namespace zelvora
