// Addresses on the maker's server. The base comes from the environment variable
// ZELVORA_SERVER_URL when it is set (set but empty: no server), else from the build's
// default, which is empty unless a packager gives one.
#pragma once

#include <string>

namespace zelvora {

// Without trailing "/"; empty when there is no server.
std::string ServerBaseUrl();
// The files on the server at base; empty when base is empty.
std::string CountryURL(const std::string& base = ServerBaseUrl());
std::string UpdateURL(const std::string& base = ServerBaseUrl());

}  // namespace zelvora
