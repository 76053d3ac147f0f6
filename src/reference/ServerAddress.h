// Addresses on the maker's server. The base comes from the environment variable
// ZELVORA_SERVER_URL when set, else from the build's default.
#pragma once

#include <string>

namespace zelvora {

std::string ServerBaseUrl();
std::string CountryURL();
std::string UpdateURL();

}  // namespace zelvora
