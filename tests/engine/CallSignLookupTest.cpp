#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/RecordDisposition.h"
#include "reference/CallSignLookup.h"
#include "reference/Lookups.h"
#include "reference/ReferenceTables.h"

namespace zelvora {
namespace {

using test::Record;

// A small country file of the community's comma-separated form, made up for these tests:
// overrides after prefixes and exact calls, a sub-area row with a leading "*", a prefix
// ("KH6") longer than another entity's ("K"), and the file's version entry.
constexpr const char* kPrefixes =
    "K,United States,291,NA,5,8,37.00,90.00,5.0,AA0(4)[7] K N W =N7SEA/MM "
    "=VE3XYZ<40.0/70.0>;\n"
    "KH6,Hawaii,110,OC,31,61,21.00,157.00,10.0,KH6 KH7{OC} =W1HI =K1ABC/KH6;\r\n"
    "VE,Canada,1,NA,5,9,45.00,75.00,5.0,VA VE =VER20240110;\n"
    "VP2V,British Virgin Islands,65,NA,8,11,18.40,64.60,4.0,VP2V;\n"
    "VP9,Bermuda,64,NA,5,11,32.30,64.70,4.0,VP9 ~4.0~;\n"
    "DL,Fed. Rep. of Germany,230,EU,14,28,51.00,-10.00,-1.0,DA DL;\n"
    "I,Italy,248,EU,15,28,42.00,-12.00,-1.0,I IW;\n"
    "*IT9,Sicily,248,EU,15,28,37.50,-14.00,-1.0,IT9 IW9 =IW9XX/LH;\n"
    "B,China,318,AS,24,44,36.00,-102.00,-8.0,B BY;\n"
    "KG4,Guantanamo Bay,105,NA,8,11,20.00,75.00,5.0,KG4 =KG44WW;\n"
    "UA,European Russia,54,EU,16,29,53.65,-41.37,-4.0,R U;\n";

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

class PlacementTest : public test::EngineTest {
  protected:
    PlacementTest() { session.Calls.LoadText(kPrefixes); }
    bool Worked(const std::string& country) const {
        return session.Tallies.Worked(session.Tallies.CountrySlot(Row(country), mixed, any));
    }
    std::string Details(const std::string& country) const {
        return session.Tallies.Read(session.Tallies.CountrySlot(Row(country), mixed, any)).HintList;
    }
    const std::vector<std::string>& Errors() const {
        return session.SetAside.CountryErrors.ByCall.Entries();
    }
};

TEST_F(PlacementTest, OnlyRecordsWithoutCountryArePlacedByCall) {
    ASSERT_TRUE(Analyze(
        Record({{"CALL", "DL1ABC"}, {"BAND", "20M"}, {"MODE", "CW"}, {"QSO_DATE", "20240301"}}) +
        Record({{"CALL", "K1ABC"}, {"DXCC", "248"}}) +         // the log's code holds
        Record({{"CALL", "K2ABC"}, {"COUNTRY", "Bermuda"}}) +  // so does its name
        Record({{"CALL", "K3ABC"}, {"COUNTRY", "Kingdom of Nowhere"}}) +
        Record({{"CALL", "ZZ1ZZ"}, {"QSO_DATE", "20240302"}}) +  // no prefix fits
        Record({{"CALL", "W1ABC/MM"}, {"QSO_DATE", "20240303"}}) +
        Record({{"CALL", "IW9ABC"}, {"QSL_RCVD", "Y"}})));
    EXPECT_EQ(Details("Fed. Rep. of Germany"),
              "Fed. Rep. of Germany:\tDL1ABC, 20M, CW, 2024/03/01,  (by call sign)");
    // The Sicilian station confirms the entity of code 248, whatever the list calls it.
    const int italy = Row(session.Reference.Entities[248].Name);
    EXPECT_TRUE(session.Tallies.Confirmed(session.Tallies.CountrySlot(italy, mixed, any)));
    EXPECT_TRUE(Worked("Bermuda"));
    EXPECT_EQ(Details("Bermuda"), "Bermuda:\tK2ABC, , , , ");
    EXPECT_FALSE(Worked("United States"));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"K3ABC\tKingdom of Nowhere\t",
                                                  "W1ABC/MM\t[No country enterred]\t2024/03/03",
                                                  "ZZ1ZZ\t[No country enterred]\t2024/03/02"}));
}

TEST_F(PlacementTest, WithoutLookupEveryRecordWithoutCountryIsAnError) {
    session.Calls.Clear();  // switched off, or no prefix file found
    ASSERT_TRUE(Analyze(Record({{"CALL", "DL1ABC"}, {"QSO_DATE", "20240301"}})));
    EXPECT_FALSE(Worked("Fed. Rep. of Germany"));
    EXPECT_EQ(Errors(), std::vector<std::string>{"DL1ABC\t[No country enterred]\t2024/03/01"});
}

TEST_F(PlacementTest, PlacedUsContactCountsForWasByItsStateField) {
    ASSERT_TRUE(Analyze(Record({{"CALL", "W1XYZ"}, {"STATE", "CT"}, {"QSL_RCVD", "Y"}}) +
                        Record({{"CALL", "W2XYZ"}})));
    EXPECT_TRUE(
        session.Tallies.Confirmed(session.Tallies.StateSlot(GetStateNum("CT"), mixed, any)));
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace zelvora
