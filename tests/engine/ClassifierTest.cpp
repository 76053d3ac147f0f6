#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/Classifier.h"
#include "engine/RecordDisposition.h"
#include "reference/CountryListFile.h"
#include "reference/Lookups.h"
#include "reference/ReferenceTables.h"

namespace zelvora {
namespace {

constexpr int k20M = 6;  // basic band list
constexpr int kCW = 1;
constexpr int kVoice = 2;
constexpr int kDigital = 3;

class ClassifierTest : public test::EngineTest {
  protected:
    ClassifierTest() { session.ZeroData(); }

    // One contact through the record disposition, as the reader hands it over.
    void Contact(const std::string& call, const std::string& country, const std::string& band,
                 const std::string& mode, const std::string& qsl = "",
                 const std::string& state = "", const std::string& date = "2024/03/15",
                 const std::string& lotw = "") {
        CurrentRecord r;
        r.TempCall = call;
        r.TempCountry = country;
        r.TempBand = band;
        r.TempMode = mode;
        r.TempQSL = qsl;
        r.TempLOTWQSL = lotw;
        r.TempState = state;
        r.TempDate = date;
        r.TempTime = "12:00";
        DisposeRecord(session, r, view);
    }
    Tconfirmation C(const std::string& country, int band, int mode) const {
        return session.Tallies.Read(session.Tallies.CountrySlot(Row(country), band, mode));
    }
    Tconfirmation S(int state, int band, int mode) const {
        return session.Tallies.Read(session.Tallies.StateSlot(state, band, mode));
    }
    // Whether any state slot of the contact's four was written.
    bool AnyStateWorked() const {
        for (int s = -1; s < NumOfStates; ++s)
            for (int b = -1; b < session.Reference.Bands; ++b)
                for (int m = 0; m < Modes; ++m)
                    if (session.Tallies.Worked(session.Tallies.StateSlot(s, b, m))) return true;
        return false;
    }
};

TEST_F(ClassifierTest, SameStationTwiceIsListedOnceInAllFourSlots) {
    Contact("N0CALL", "Albania", "20M", "CW", "", "", "2024/01/01");
    Contact("N0CALL", "Albania", "20M", "CW", "", "", "2024/02/02");
    for (auto [b, m] : {std::pair{mixed, any}, {k20M, any}, {mixed, kCW}, {k20M, kCW}}) {
        SCOPED_TRACE(testing::Message() << b << "/" << m);
        const Tconfirmation t = C("Albania", b, m);
        EXPECT_FALSE(t.confirmed);
        EXPECT_TRUE(t.worked);
        EXPECT_EQ(t.callList, "(N0CALL");
        EXPECT_EQ(t.HintList, "Albania:\tN0CALL, 20M, CW, 2024/01/01, 12:00");
    }
    EXPECT_FALSE(C("Albania", k20M, kVoice).worked);
    EXPECT_FALSE(C("Albania", 7, any).worked);
}

TEST_F(ClassifierTest, DistinctCallsAreListedInTheOrderMet) {
    // "K1A" is part of "K1AB" and "K1AB" of "K1AB/P": each is still a call of its own.
    for (const char* call : {"K1AB", "K1A", "K1AB/P", "K1A", "K1AB"})
        Contact(call, "Albania", "20M", "CW");
    const Tconfirmation t = C("Albania", k20M, kCW);
    EXPECT_EQ(t.callList, "(K1AB, K1A, K1AB/P");
    EXPECT_EQ(t.HintList,
              "Albania:\tK1AB, 20M, CW, 2024/03/15, 12:00\tK1A, 20M, CW, 2024/03/15, 12:00"
              "\tK1AB/P, 20M, CW, 2024/03/15, 12:00");
    EXPECT_TRUE(t.worked);
}

TEST_F(ClassifierTest, ConfirmingContactRestartsTheList) {
    Contact("A1A", "Albania", "20M", "CW");
    Contact("B1B", "Albania", "20M", "CW", "Y");
    const Tconfirmation t = C("Albania", k20M, kCW);
    EXPECT_TRUE(t.confirmed);
    EXPECT_EQ(t.callList, "(B1B");
    EXPECT_EQ(t.HintList, "Albania:\tB1B, 20M, CW, 2024/03/15, 12:00");
}

TEST_F(ClassifierTest, LaterContactsLeaveAConfirmedSlotsListAlone) {
    Contact("B1B", "Albania", "20M", "CW", "", "", "2024/03/15", "Y");
    Contact("C1C", "Albania", "20M", "CW");
    Contact("D1D", "Albania", "20M", "CW", "N");
    const Tconfirmation t = C("Albania", k20M, kCW);
    EXPECT_TRUE(t.confirmed);
    EXPECT_EQ(t.callList, "(B1B");
    EXPECT_EQ(t.HintList, "Albania:\tB1B, 20M, CW, 2024/03/15, 12:00");
    EXPECT_TRUE(t.worked);
}

TEST_F(ClassifierTest, OnlyACapitalYConfirms) {
    struct Case {
        const char* qsl;
        const char* lotw;
        bool confirms;
    } cases[] = {{"Y", "", true},  {"", "Y", true},    {"N", "Y", true},  {"y", "", false},
                 {"", "y", false}, {"YES", "", false}, {" Y", "", false}, {"R", "I", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.qsl << "' '" << c.lotw << "'");
        session.ZeroData();
        Contact("A1A", "Albania", "20M", "CW", c.qsl, "", "2024/03/15", c.lotw);
        EXPECT_EQ(C("Albania", mixed, any).confirmed, c.confirms);
        EXPECT_EQ(C("Albania", k20M, kCW).confirmed, c.confirms);
    }
}

TEST_F(ClassifierTest, EmptyModeCountsUnderAnyModeOnly) {
    Contact("A1A", "Albania", "20M", "");
    EXPECT_EQ(C("Albania", mixed, any).callList, "(A1A");
    EXPECT_EQ(C("Albania", k20M, any).callList, "(A1A");
    for (int m = 1; m < Modes; ++m) EXPECT_FALSE(C("Albania", k20M, m).worked) << m;
}

TEST_F(ClassifierTest, ModeClasses) {
    Contact("A1A", "Albania", "20M", "USB");
    Contact("B1B", "Albania", "20M", "usb");
    Contact("C1C", "Albania", "20M", "FT8");
    EXPECT_EQ(C("Albania", k20M, kVoice).callList, "(A1A");
    EXPECT_EQ(C("Albania", k20M, kDigital).callList, "(B1B, C1C");
    EXPECT_FALSE(C("Albania", k20M, kCW).worked);
}

TEST_F(ClassifierTest, ContactWithoutCallListsNoOne) {
    Contact("A1A", "Albania", "20M", "CW");
    Contact("", "Albania", "20M", "CW");
    Tconfirmation t = C("Albania", k20M, kCW);
    EXPECT_FALSE(t.worked);  // the latest contact decides: read as not worked
    EXPECT_EQ(t.callList, "(A1A");
    EXPECT_EQ(t.HintList, "Albania:\tA1A, 20M, CW, 2024/03/15, 12:00");

    // A confirming contact without a call still confirms, and lists no one.
    Contact("", "Japan", "20M", "CW", "Y");
    t = C("Japan", k20M, kCW);
    EXPECT_TRUE(t.confirmed);
    EXPECT_FALSE(t.worked);
    EXPECT_EQ(t.callList, "");
    Contact("JA1AA", "Japan", "20M", "CW");
    t = C("Japan", k20M, kCW);
    EXPECT_TRUE(t.worked);
    EXPECT_EQ(t.callList, "");
}

TEST_F(ClassifierTest, LongCallIsListedWhole) {
    Contact("W1ABCDEFGHIJK/P", "United States", "20M", "CW", "", "TX");
    EXPECT_TRUE(C("United States", k20M, kCW).worked);
    EXPECT_EQ(C("United States", k20M, kCW).callList, "(W1ABCDEFGHIJK/P");
    EXPECT_TRUE(S(42, k20M, kCW).worked);
}

TEST_F(ClassifierTest, BandOutsideTheListCountsUnderMixedOnly) {
    Contact("A1A", "Albania", "11M", "CW");
    EXPECT_TRUE(C("Albania", mixed, kCW).worked);
    for (int b = 1; b < session.Reference.Bands; ++b)
        EXPECT_FALSE(C("Albania", b, any).worked) << b;
    EXPECT_TRUE(C("Albania", -1, kCW).worked);
}

TEST_F(ClassifierTest, StateSlotsFollowTheSameRule) {
    Contact("K1AB", "United States", "20M", "CW", "", "NH");
    Contact("K1A", "United States", "20M", "CW", "", "nh");
    Contact("K1AB", "United States", "20M", "CW", "", "NH");
    Tconfirmation s = S(28, k20M, kCW);
    EXPECT_EQ(s.callList, "(K1AB, K1A");
    EXPECT_EQ(s.HintList.substr(0, 14), "New Hamshire:\t");
    Contact("K1Z", "United States", "20M", "CW", "Y", "NH");
    s = S(28, k20M, kCW);
    EXPECT_TRUE(s.confirmed);
    EXPECT_EQ(s.callList, "(K1Z");
    EXPECT_FALSE(S(29, mixed, any).confirmed);
}

struct StateCase {
    const char* country;  // as logged
    const char* dxcc;
    const char* state;
    int row;  // state row written, or -1 for none
};

TEST_F(ClassifierTest, WhichContactsCountForWas) {
    const StateCase cases[] = {
        {"United States", "", "NH", 28}, {"", "291", "NH", 28},
        {"anything", "291", "CA", 4},    {"United States", "", "PR", -1},
        {"United States", "", "", -1},   {"United States", "", "New Hampshire", -1},
        {"Hawaii", "", "CA", 10},        {"HAWAII", "", "", 10},
        {"hawaii", "", "", 10},          {"", "110", "HI", 10},  // entity Hawaii by code
        {"Alaska", "", "TX", 1},         {"Puerto Rico", "", "NY", -1},
        {"", "202", "NY", -1},           {"Canada", "", "ON", -1},
        {"Canada", "", "ME", -1},        {"Guam", "", "GU", -1},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.country << "/" << c.dxcc << "/" << c.state);
        session.ZeroData();
        CurrentRecord r;
        r.TempCall = "W1AW";
        r.TempCountry = c.country;
        r.TempDXCC = c.dxcc;
        r.TempState = c.state;
        r.TempBand = "20M";
        r.TempMode = "CW";
        DisposeRecord(session, r, view);
        ASSERT_EQ(session.SetAside.CountryErrors.Count(), 0);
        if (c.row < 0) {
            EXPECT_FALSE(AnyStateWorked());
        } else {
            for (auto [b, m] : {std::pair{mixed, any}, {k20M, any}, {mixed, kCW}, {k20M, kCW}})
                EXPECT_TRUE(S(c.row, b, m).worked);
            EXPECT_EQ(S(4, mixed, any).worked, c.row == 4);
        }
    }
}

TEST_F(ClassifierTest, IsUsStateTable) {
    const ReferenceData& ref = session.Reference;
    struct Case {
        int state;
        const char* entity;
        const char* countryText;
        bool result;
    } cases[] = {
        {28, "United States", "United States", true},
        {-1, "United States", "United States", false},
        {28, "Canada", "USA", true},
        {28, "Canada", "usa", false},
        {28, "Canada", "UNITED STATES OF AMERICA", true},
        {28, "Canada", "United States of America", false},
        {28, "Canada", "UNITED STATES", true},
        {28, "Canada", "hawaii", true},
        {28, "Canada", "Alaska", true},
        {28, "Hawaii", "", true},
        {28, "Alaska", "", true},
        {28, "Puerto Rico", "Puerto Rico", false},
        {28, "Canada", "Canada", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << "/" << c.entity << "/" << c.countryText);
        EXPECT_EQ(isUS_state(c.state, Row(c.entity), c.countryText, ref), c.result);
    }
}

// The one-pass classification must leave every slot as the four separate calls do: slots
// met twice when band or mode is 0, confirmations, contacts without a call, calls listed
// in entity and state rows alike, and lists long enough to leave a slot's own room.
TEST_F(ClassifierTest, OnePassEqualsFourCalls) {
    struct Step {
        std::string call;
        const char* country;
        const char* state;
        int band;
        int mode;
        const char* qsl;
    };
    std::vector<Step> steps = {
        {"A1A", "Albania", "", 6, 1, ""},
        {"A1A", "Albania", "", 0, 1, ""},
        {"A1A", "Albania", "", 6, 0, ""},
        {"A1A", "Albania", "", 0, 0, ""},
        {"", "Albania", "", 6, 1, ""},
        {"B1B", "Albania", "", -1, 2, ""},
        {"W1AW", "United States", "NH", 6, 1, ""},
        {"W1AW", "United States", "NH", 0, 0, ""},
        {"W1AW", "United States", "VT", 8, 3, "Y"},
        {"W1AW", "Japan", "", 6, 1, ""},
        {"C1C", "Albania", "", 6, 1, "Y"},
        {"D1D", "Albania", "", 6, 1, ""},
        {"", "Japan", "", 0, 0, "Y"},
        {"W1ABCDEFGHIJK/P", "United States", "NH", 6, 1, ""},
    };
    for (int i = 0; i < 40; ++i)
        steps.push_back({"K" + std::to_string(i), i % 2 ? "United States" : "Japan", "NH",
                         i % 3 == 0 ? 0 : 6, i % 4, ""});

    Session& four = session;
    Session one;
    LoadBuiltInCountries(one.Reference, one.CountryFlags, view);
    one.ZeroData();
    for (const Step& step : steps) {
        CurrentRecord r;
        r.TempCall = step.call;
        r.TempCountry = step.country;
        r.TempState = step.state;
        r.TempBand = "20M";
        r.TempMode = "CW";
        r.TempQSL = step.qsl;
        r.TempDate = "2024/03/15";
        const int country = Row(step.country);
        const int state = GetStateNum(step.state);
        ContactClassifier a(four.Tallies, four.Reference, r);
        for (auto [b, m] :
             {std::pair{mixed, any}, {step.band, any}, {mixed, step.mode}, {step.band, step.mode}})
            a.CheckRecord(country, state, b, m);
        ContactClassifier(one.Tallies, one.Reference, r)
            .CheckContact(country, state, step.band, step.mode);
    }
    // Rows: the three entities' positions, then the two states' (offset by 1000).
    int worked = 0;
    std::vector<int> rows = {Row("Albania"), Row("United States"), Row("Japan"), 1028, 1044};
    for (const int row : rows)
        for (int b = -1; b < four.Reference.Bands; ++b)
            for (int m = 0; m < Modes; ++m) {
                const auto slot = [&](const TallyStore& t) {
                    return row < 1000 ? t.CountrySlot(row, b, m) : t.StateSlot(row - 1000, b, m);
                };
                const Tconfirmation x = four.Tallies.Read(slot(four.Tallies));
                const Tconfirmation y = one.Tallies.Read(slot(one.Tallies));
                SCOPED_TRACE(testing::Message() << row << "/" << b << "/" << m);
                EXPECT_EQ(x.confirmed, y.confirmed);
                EXPECT_EQ(x.worked, y.worked);
                EXPECT_EQ(x.callList, y.callList);
                EXPECT_EQ(x.HintList, y.HintList);
                worked += x.worked;
            }
    EXPECT_GT(worked, 20);
}

TEST(TallyStore, EmptyAfterZeroDataAndRowsMoveOnInsertion) {
    TallyStore t;
    const auto id = t.InternCall("A1A");
    t.SetLatestCall(t.CountrySlot(5, 3, 2), true);
    t.SetConfirmed(t.CountrySlot(5, 3, 2));
    t.StartList(t.CountrySlot(6, 0, 0), t.AddHint(id, {"20M", "CW"}), "Six");
    t.SetLatestCall(t.CountrySlot(6, 0, 0), true);
    t.SetLatestCall(t.StateSlot(49, 18, 3), true);

    t.InsertCountryRow(6);
    EXPECT_FALSE(t.Worked(t.CountrySlot(6, 0, 0)));
    EXPECT_EQ(t.Read(t.CountrySlot(6, 0, 0)).callList, "");
    EXPECT_TRUE(t.Confirmed(t.CountrySlot(5, 3, 2)));
    const Tconfirmation moved = t.Read(t.CountrySlot(7, 0, 0));
    EXPECT_TRUE(moved.worked);
    EXPECT_EQ(moved.callList, "(A1A");
    EXPECT_EQ(moved.HintList, "Six:\tA1A, 20M, CW");
    EXPECT_TRUE(t.IsListed(t.CountrySlot(7, 0, 0), id));

    t.InsertCountryRow(0);
    EXPECT_TRUE(t.Confirmed(t.CountrySlot(6, 3, 2)));
    EXPECT_TRUE(t.Read(t.CountrySlot(8, 0, 0)).worked);
    t.InsertCountryRow(500);  // past every used row: moves nothing
    EXPECT_TRUE(t.Read(t.CountrySlot(8, 0, 0)).worked);
    EXPECT_FALSE(t.Worked(t.CountrySlot(500, 0, 0)));

    t.ZeroData();
    for (int row : {-1, 0, 5, 6, 7, 8, 532})
        for (int b = -1; b < TallyBands - 1; ++b)
            for (int m = 0; m < TallyModes; ++m) {
                const Tconfirmation c = t.Read(t.CountrySlot(row, b, m));
                ASSERT_FALSE(c.confirmed || c.worked || !c.callList.empty())
                    << row << "/" << b << "/" << m;
            }
    EXPECT_FALSE(t.Worked(t.StateSlot(49, 18, 3)));
    EXPECT_EQ(t.CountrySlot(6, 3, 2), TallyStore().CountrySlot(6, 3, 2));
}

// A call is one id for the whole analysis, also when the index that finds it was given back
// between contacts.
TEST(TallyStore, CallsKeepTheirIdsWhenTheIndexIsGivenBack) {
    TallyStore t;
    std::vector<TallyStore::CallId> ids;
    for (int i = 0; i < 3000; ++i) ids.push_back(t.InternCall("K" + std::to_string(i)));
    t.FinishAdding();
    EXPECT_EQ(t.InternCall("K2999"), ids[2999]);
    t.FinishAdding();
    const TallyStore::CallId added = t.InternCall("NEW");
    EXPECT_EQ(std::count(ids.begin(), ids.end(), added), 0);
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(t.InternCall("K" + std::to_string(i)), ids[i]) << i;
    EXPECT_EQ(t.InternCall("NEW"), added);
}

}  // namespace
}  // namespace zelvora
