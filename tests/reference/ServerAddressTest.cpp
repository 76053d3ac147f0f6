/*
 * Sets ZELVORA_SERVER_URL to one value after another and checks that the base address and both
 * file addresses follow it within one process.
 */
#include <gtest/gtest.h>

#include <string>

#include "reference/ServerAddress.h"
#include "support/ScopedEnv.h"

namespace zelvora {
namespace {

// The environment variable wins over the build's default; set but empty, it means no server.
TEST(ServerAddress, ComesFromTheEnvironment) {
    struct Case {
        const char* environment;
        std::string base, country, update;
    };
    // The second row expects both closing slashes gone before a file name is joined; the last
    // expects wholly empty file addresses, not a bare "/CountryIDs.txt".
    const Case cases[] = {
        {"https://maker.example.net", "https://maker.example.net",
         "https://maker.example.net/CountryIDs.txt", "https://maker.example.net/Zelvora.txt"},
        {"https://maker.example.net/files//", "https://maker.example.net/files",
         "https://maker.example.net/files/CountryIDs.txt",
         "https://maker.example.net/files/Zelvora.txt"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        // Ends with each pass, so no row sees the value of the row before.
        test::ScopedEnv server("ZELVORA_SERVER_URL", c.environment);
        EXPECT_EQ(ServerBaseUrl(), c.base);
        EXPECT_EQ(CountryURL(), c.country);
        EXPECT_EQ(UpdateURL(), c.update);
    }
}

}  // namespace
}  // namespace zelvora
