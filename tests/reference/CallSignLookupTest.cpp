#include <gtest/gtest.h>

#include "reference/CallSignLookup.h"
#include "support/Files.h"
#include "support/PrefixFile.h"
#include "support/ScratchFolder.h"

namespace zelvora {
namespace {

using test::kPrefixes;

class CallSignLookupTest : public ::testing::Test {
  protected:
    CallSignLookupTest() { lookup.LoadText(kPrefixes); }
    CallSignLookup lookup;
};

TEST_F(CallSignLookupTest, PlacesCallsAndPortableForms) {
    const struct {
        const char* call;
        int dxcc;
    } cases[] = {
        {"K1ABC", 291},
        {"k1abc", 291},    // logs write calls in any case
        {" K1ABC ", 291},  // and with blanks around them
        {"W1HI", 110},     // an exact call beats the prefix W
        {"VE3XYZ", 291},   // exact, with its position override skipped
        {"KH6ABC", 110},   // the longest prefix wins over K
        {"KH7Z", 110},     // its continent override skipped
        {"AA0XX", 291},    // its zone overrides skipped
        {"IW9ABC", 248},   // a sub-area row gives its entity's code
        {"IW1ABC", 248},
        {"DL/W1ABC", 230},  // a location prefix before the call
        {"VP2V/K1ABC", 65},
        {"W1ABC/VP9", 64},  // a location after the call
        {"W1ABC/VP9/P", 64},
        {"VE3ABC/W4", 291},
        {"W1ABC/P", 291},  // suffixes that leave the station where its call says
        {"W1ABC/M", 291},
        {"W1ABC/QRP", 291},
        {"W1ABC/A", 291},
        {"W1ABC/LH", 291},
        {"W1ABC/R", 291},  // a rover, not Russia
        {"W1ABC/4", 291},
        {"DL1ABC/P", 230},
        {"W1HI/P", 110},     // the exact call under its suffix
        {"K1ABC/KH6", 110},  // an exact call with its slash
        {"IW9XX/LH", 248},
        {"W1ABC/YOTA", 291},  // an event tag is no location
        {"W1ABC/MM", -1},     // maritime and aeronautical mobile are in no entity
        {"W1ABC/AM", -1},
        {"DL1ABC/MM/P", -1},
        {"N7SEA/MM", 291},  // unless the file lists the call itself
        {"KG4AB", 105},     // Guantanamo Bay takes two-letter suffixes only
        {"KG4AB/P", 105},
        {"KG4ABC", 291},
        {"KG4A", 291},
        {"KG4ABC/P", 291},
        {"KG44WW", 105},  // unless the file lists the call itself
        {"W1ABC/KG4", 105},
        {"ZZ1ZZ", -1},  // no prefix matches
        {"", -1},
        {"/", -1},
        {"W1ABC//P", 291},
        {"KG4\xC3\x98\xC3\x98", 105},  // a slashed zero ("KG4ØØ") is the digit
        {"dl\xC3\xB8"
         "abc",
         230},  // "dløabc"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(lookup.DxccOf(c.call), c.dxcc);
    }
}

TEST_F(CallSignLookupTest, ReadsTheVersionAndSkipsRowsOfAnotherForm) {
    EXPECT_EQ(lookup.Version(), "20240110");

    lookup.LoadText(
        "OK,Czech Republic,503,EU,15,28,50.00,-16.00,-1.0,OK OL\n"  // no ";"
        "OM,Slovak Republic,x,EU,15,28,48.00,-19.00,-1.0,OM;\n"     // code not a number
        "9A,Croatia,497,EU,15,28,45.00,-16.00,;\n"                  // fields missing
        "S5,Slovenia,499,EU,15,28,46.00,-14.00,-1.0,;\n"            // nothing listed
        "HA,Hungary,239,EU,15,28,47.00,-19.00,-1.0,HA HG;\n"
        "F,France, Metropolitan,227,EU,14,27,46.00,-2.00,-1.0,F TM;\n");  // a comma in the name
    EXPECT_EQ(lookup.DxccOf("OK1ABC"), -1);
    EXPECT_EQ(lookup.DxccOf("OM1ABC"), -1);
    EXPECT_EQ(lookup.DxccOf("9A1ABC"), -1);
    EXPECT_EQ(lookup.DxccOf("HG5A"), 239);
    EXPECT_EQ(lookup.DxccOf("TM1X"), 227);
    EXPECT_EQ(lookup.Version(), "");  // a new load forgets the old file
    EXPECT_EQ(lookup.DxccOf("K1ABC"), -1);
}

TEST(CallSignLookupSize, ThousandsOfRowsAndTheFirstOfTwoRowsWins) {
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        const std::string n = std::to_string(i);
        text +=
            "P" + n + ",Entity " + n + "," + n + ",EU,1,1,0.0,0.0,0.0,Q" + n + " =X" + n + "Y;\n";
    }
    text += "Z,Later,999,EU,1,1,0.0,0.0,0.0,Q17 Q3000 =X17Y =X3000Y;\n";
    CallSignLookup lookup;
    lookup.LoadText(text);
    for (int i = 0; i < 3000; ++i) {
        const std::string n = std::to_string(i);
        ASSERT_EQ(lookup.DxccOf("Q" + n + "Z"), i) << n;
        ASSERT_EQ(lookup.DxccOf("X" + n + "Y"), i) << n;
    }
    EXPECT_EQ(lookup.DxccOf("Q3000Z"), 999);
    EXPECT_EQ(lookup.DxccOf("X3000Y"), 999);
    EXPECT_EQ(lookup.DxccOf("R1Z"), -1);
}

// A lookup tries the first characters of a call up to the longest prefix; a word longer than
// any prefix could be would make every long call cost its whole length for each length.
TEST(CallSignLookupSize, WordsLongerThanAPrefixAreNoPrefixes) {
    const std::string longest(kLongestPrefix, 'Q');
    const std::string tooLong(kLongestPrefix + 1, 'Q');
    const std::string huge(100000, 'Q');
    CallSignLookup lookup;
    lookup.LoadText(
        "Q,Short,1,EU,1,1,0.0,0.0,0.0,Q;\n"
        "Y,Longest,2,EU,1,1,0.0,0.0,0.0," +
        longest +
        ";\n"
        "Z,Too long,3,EU,1,1,0.0,0.0,0.0," +
        tooLong + " " + huge + " =" + huge + "X;\n");
    const std::pair<std::string, int> cases[] = {
        {longest + "1", 2},
        {tooLong + "1", 2},  // its prefix of the longest length still places it
        {huge + "1", 2},
        {huge + "X", 3},  // an exact call of any length is one look-up, and kept
        {"Q1", 1},
    };
    for (const auto& [call, dxcc] : cases) {
        SCOPED_TRACE(call.size());
        EXPECT_EQ(lookup.DxccOf(call), dxcc);
    }
    // A file of such words alone holds no row.
    lookup.LoadText("Z,Too long,3,EU,1,1,0.0,0.0,0.0," + huge + ";\n");
    EXPECT_TRUE(lookup.Empty());
}

TEST(CallSignLookupFile, FirstReadableCandidateIsUsed) {
    test::ScratchFolder folder;
    test::WriteFile("system.csv", kPrefixes);
    test::WriteFile("empty.csv", "no rows here\n");
    CallSignLookup lookup;

    EXPECT_EQ(PrefixFileCandidates("", "system.csv"),
              (std::vector<std::string>{"cty.csv", "system.csv"}));
    EXPECT_EQ(PrefixFileCandidates("/home/op", ""), std::vector<std::string>{"/home/op/cty.csv"});

    // No file in the folder: the system file.
    EXPECT_EQ(LoadPrefixFile(lookup, PrefixFileCandidates("", "system.csv")), "system.csv");
    EXPECT_EQ(lookup.DxccOf("DL1ABC"), 230);
    // A newer copy in the folder comes first.
    test::WriteFile("cty.csv", "HB,Switzerland,287,EU,14,28,46.00,-8.00,-1.0,HB DL;\n");
    EXPECT_EQ(LoadPrefixFile(lookup, PrefixFileCandidates("", "system.csv")), "cty.csv");
    EXPECT_EQ(lookup.DxccOf("DL1ABC"), 287);
    // Files that cannot be read or hold no row leave the lookup empty.
    EXPECT_EQ(LoadPrefixFile(lookup, {"missing.csv", "empty.csv"}), "");
    EXPECT_TRUE(lookup.Empty());
    EXPECT_EQ(lookup.DxccOf("DL1ABC"), -1);
}

}  // namespace
}  // namespace zelvora
