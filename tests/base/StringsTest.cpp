/*
 * Pins down how the string helpers treat letter case, outer spaces, positions and digit groups,
 * with non-ASCII and empty text among the inputs.
 */
#include <gtest/gtest.h>

#include "base/Strings.h"

namespace zelvora {
namespace {

TEST(Strings, UpperCaseFoldsOnlyAsciiLetters) {
    EXPECT_EQ(UpperCase("n0call/p"), "N0CALL/P");
    EXPECT_EQ(UpperCase("Zelvora-Ignore"), "ZELVORA-IGNORE");
    EXPECT_EQ(UpperCase("Réunion"), "RéUNION");
    EXPECT_EQ(UpperCase(std::string(300, 'a')), std::string(300, 'A'));
    EXPECT_EQ(UpperCase(""), "");
}

TEST(Strings, ShrinkDropsOnlyOuterSpaces) {
    EXPECT_EQ(Shrink("  <EOR>  "), "<EOR>");
    EXPECT_EQ(Shrink("\t<EOR>"), "\t<EOR>");
    EXPECT_EQ(Shrink("New  York"), "New  York");
    EXPECT_EQ(Shrink("   "), "");
}

TEST(Strings, PosNumCountsCodePoints) {
    // The last argument picks the occurrence: the second '<' follows 8 + 6 characters, so it is
    // the 15th, counted from 1. No such occurrence gives 0.
    EXPECT_EQ(PosNum('<', "<CALL:6>N0CALL<BAND:3>20M", 2), 15);
    EXPECT_EQ(PosNum('<', "<EOR>", 2), 0);
    EXPECT_EQ(PosNum('<', "", 1), 0);
    EXPECT_EQ(PosNum('<', "<a>", 0), 0);
    EXPECT_EQ(PosNum('<', "é<x<", 2), 4);
}

TEST(Strings, GroupThousands) {
    EXPECT_EQ(GroupThousands(0), "0");
    EXPECT_EQ(GroupThousands(999), "999");
    EXPECT_EQ(GroupThousands(1234), "1,234");
    EXPECT_EQ(GroupThousands(1234567), "1,234,567");
}

}  // namespace
}  // namespace zelvora
