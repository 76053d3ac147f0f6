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
    std::string expected;
    std::string_view list = BuiltInCountryList();
    while (!list.empty()) {
        const std::size_t end = list.find('\n');
        expected.append(list.substr(0, end)).append("\r\n");
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    EXPECT_TRUE(ReadWholeFile(ServerFiles + "/CountryIDs.txt") == expected)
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
    EXPECT_TRUE(text.ends_with(published.NewVer + "\r\n"));
}

}  // namespace
}  // namespace zelvora::test
