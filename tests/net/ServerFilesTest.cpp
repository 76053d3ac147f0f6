/*
 * Compares the published server files with what the program itself contains and with the checks it
 * applies to them, so that a stale or unusable file fails a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "NetTestSupport.h"
#include "base/VersionFile.h"
#include "net/Transfer.h"
#include "reference/CountryListFile.h"

namespace zelvora::test {
namespace {

const std::string ServerFiles = ZELVORA_SERVER_FILES;

// What the server publishes must follow the program: server/make-files.sh rewrites it.
TEST(ServerFiles, CountryListIsTheBuiltInListWithCrLf) {
    // Compared inside EXPECT_TRUE, so a mismatch does not print both lists in full.
    EXPECT_TRUE(ReadWholeFile(ServerFiles + "/CountryIDs.txt") == CrLfLines(BuiltInCountryList()))
        << "run server/make-files.sh";
}

TEST(ServerFiles, VersionFileNamesThisVersion) {
    const std::string text = ReadWholeFile(ServerFiles + "/Zelvora.txt");
    ASSERT_LE(text.size(), BufferSize);
    const VersionFile published = ParseVersionFile(text);
    EXPECT_EQ(published.NewVer, ZELVORA_FILE_VERSION) << "run server/make-files.sh";
    EXPECT_FALSE(net::HttpsUrl(published.DownloadURL).isEmpty()) << published.DownloadURL;
    EXPECT_TRUE(net::IsWebUrl(published.WhatsNewURL)) << published.WhatsNewURL;
    EXPECT_FALSE(published.NewDate.empty());
    // The version must be the last line: nothing may follow its CR LF.
    EXPECT_TRUE(text.ends_with(published.NewVer + "\r\n"));
}

}  // namespace
}  // namespace zelvora::test
