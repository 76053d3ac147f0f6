// Contacts without a country placed by their call, as an analysis does it.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/AnalysisTexts.h"
#include "engine/RecordDisposition.h"
#include "reference/CallSignLookup.h"
#include "reference/Lookups.h"
#include "reference/ReferenceTables.h"
#include "support/PrefixFile.h"

namespace zelvora {
namespace {

using test::kPrefixes;
using test::Record;

class PlacementTest : public test::EngineTest {
  protected:
    PlacementTest() { calls.LoadText(kPrefixes); }
    std::string Details(const std::string& country) const { return Slot(country).details; }
    const std::vector<std::string>& Errors() const {
        return Result().SetAside.CountryErrors.ByCall.Entries();
    }
};

TEST_F(PlacementTest, RecordsWithoutACountryTheyNameArePlacedByCall) {
    ASSERT_TRUE(Analyze(
        Record({{"CALL", "DL1ABC"}, {"BAND", "20M"}, {"MODE", "CW"}, {"QSO_DATE", "20240301"}}) +
        Record({{"CALL", "K1ABC"}, {"DXCC", "248"}}) +         // the log's code holds
        Record({{"CALL", "K2ABC"}, {"COUNTRY", "Bermuda"}}) +  // so does its name
        Record({{"CALL", "ZZ3ZZ"}, {"COUNTRY", "Kingdom of Nowhere"}}) +
        Record({{"CALL", "ZZ1ZZ"}, {"QSO_DATE", "20240302"}}) +  // no prefix fits
        Record({{"CALL", "W1ABC/MM"}, {"QSO_DATE", "20240303"}}) +
        Record({{"CALL", "IW9ABC"}, {"QSL_RCVD", "Y"}})));
    EXPECT_EQ(Details("Fed. Rep. of Germany"),
              "Fed. Rep. of Germany:\tDL1ABC, 20M, CW, 2024-03-01,  (by call sign)");
    // The Sicilian station confirms the entity of code 248, whatever the list calls it.
    EXPECT_TRUE(Slot(reference.Entities[248].Name).confirmed);
    EXPECT_TRUE(Worked("Bermuda"));
    EXPECT_EQ(Details("Bermuda"), "Bermuda:\tK2ABC, , , , ");
    EXPECT_FALSE(Worked("United States"));
    EXPECT_EQ(
        Errors(),
        (std::vector<std::string>{
            "W1ABC/MM\t[No country entered]\t2024-03-03\t\t\t\t" + std::string(MaritimeMobileText),
            "ZZ1ZZ\t[No country entered]\t2024-03-02\t\t\t\t" + std::string(CallNotFoundText),
            "ZZ3ZZ\tKingdom of Nowhere\t\t\t\t\t" + std::string(CountryNotListedText)}));
}

// A COUNTRY that is not understood, or names several entities, leaves the contact to its call
// sign when placing by call sign is on; only when that fails too is it a country error.
TEST_F(PlacementTest, ACountryNotUnderstoodFallsBackToTheCallSign) {
    const struct {
        const char* call;
        const char* country;
        const char* dxcc;
        bool lookup;
        const char* entity;  // nullptr: a country error
        bool byCall;
    } cases[] = {
        {"UA3ABC", "Russia", "", true, "European Russia", true},
        {"UA3ABC", "Russia", "", false, nullptr, false},
        {"DL1ABC", "Atlantis", "", true, "Fed. Rep. of Germany", true},
        {"ZZ1ZZ", "Atlantis", "", true, nullptr, false},
        {"W1ABC/MM", "Atlantis", "", true, nullptr, false},
        {"DL1ABC", "Czechia", "", true, "Czech Republic", false},  // the name decides
        {"DL1ABC", "Albania", "", true, "Albania", false},
        {"DL1ABC", "Atlantis", "999", true, nullptr, false},  // so does a DXCC value
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.call << " " << c.country << " " << c.lookup);
        if (c.lookup)
            calls.LoadText(kPrefixes);
        else
            calls.Clear();
        ASSERT_TRUE(Analyze(Record({{"CALL", c.call}, {"COUNTRY", c.country}, {"DXCC", c.dxcc}})));
        if (c.entity == nullptr) {
            const std::string reason =
                *c.dxcc != '\0' ? DxccNotAnEntityText(c.dxcc) : std::string(CountryNotListedText);
            EXPECT_EQ(Errors(), std::vector<std::string>{std::string(c.call) + "\t" + c.country +
                                                         "\t\t\t\t\t" + reason});
            continue;
        }
        EXPECT_TRUE(Errors().empty());
        EXPECT_EQ(Details(c.entity), std::string(c.entity) + ":\t" + c.call + ", , , , " +
                                         (c.byCall ? " (by call sign)" : ""));
    }
}

TEST_F(PlacementTest, WithoutLookupEveryRecordWithoutCountryIsAnError) {
    calls.Clear();  // switched off, or no prefix file found
    ASSERT_TRUE(Analyze(Record({{"CALL", "DL1ABC"}, {"QSO_DATE", "20240301"}})));
    EXPECT_FALSE(Worked("Fed. Rep. of Germany"));
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"DL1ABC\t[No country entered]\t2024-03-01\t\t\t\t" +
                                       std::string(NoPrefixFileText)});
}

TEST_F(PlacementTest, PlacedUsContactCountsForWasByItsStateField) {
    ASSERT_TRUE(Analyze(Record({{"CALL", "W1XYZ"}, {"STATE", "CT"}, {"QSL_RCVD", "Y"}}) +
                        Record({{"CALL", "W2XYZ"}})));
    EXPECT_TRUE(
        Result().Tallies.Confirmed(Result().Tallies.StateSlot(GetStateNum("CT"), mixed, any)));
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace zelvora
