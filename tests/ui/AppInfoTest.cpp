/*
 * Checks the version texts built into the program, and that an unknown key gives an empty string.
 */
#include <gtest/gtest.h>

#include "ui/AppInfo.h"

namespace zelvora {
namespace {

TEST(AppInfo, VersionComesFromTheBuild) {
    EXPECT_EQ(GetVersionInfo("FileVersion"), "1.5.2.0");
    EXPECT_EQ(FileVersion(), "1.5.2.0");
    EXPECT_FALSE(LegalCopyright().empty());
    EXPECT_EQ(GetVersionInfo("NoSuchKey"), "");
}

}  // namespace
}  // namespace zelvora
