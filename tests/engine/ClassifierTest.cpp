#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/Strings.h"
#include "engine/AnalysisTexts.h"
#include "engine/Classifier.h"
#include "engine/RecordDisposition.h"
#include "reference/CountryListFile.h"
#include "reference/Lookups.h"
#include "reference/ReferenceTables.h"
#include "support/RecordingView.h"
#include "support/ScratchFolder.h"

namespace zelvora {
namespace {

constexpr int k20M = 6;  // basic band list
constexpr int kCW = 1;
constexpr int kVoice = 2;
constexpr int kDigital = 3;

// The built-in list, and the tallies of one run that contacts are disposed into.
class ClassifierTest : public ::testing::Test {
  protected:
    ClassifierTest() {
        LoadBuiltInCountries(reference, flags, view);
        Reset();
    }
    // Tallies as a new run starts them.
    void Reset(std::size_t textBytes = TextArena::kMaxBytes) {
        rows.emplace(reference);
        tallies.emplace(textBytes);
        setAside.Clear();
        awards = AwardTally();
    }
    void Dispose(CurrentRecord& r) {
        RunTallies run{reference, calls, *rows, *tallies, setAside, awards};
        Placement placement;
        if (PlaceRecord(run, r, placement)) CountRecord(run, r, placement);
    }

    // One contact through the record disposition, as the scanner hands it over.
    void Contact(const std::string& call, const std::string& country, const std::string& band,
                 const std::string& mode, const std::string& qsl = "",
                 const std::string& state = "", const std::string& date = "2024-03-15",
                 const std::string& lotw = "") {
        CurrentRecord r;
        r.Call = call;
        r.Country = country;
        r.Band = band;
        r.Mode = mode;
        r.Qsl = qsl;
        r.LotwQsl = lotw;
        r.State = state;
        r.Date = date;
        r.Time = "12:00";
        Dispose(r);
    }
    int Row(const std::string& countryName) const {
        return reference.FindCountryUpper(UpperCase(countryName));
    }
    SlotText C(const std::string& country, int band, int mode) const {
        return tallies->Read(tallies->CountrySlot(Row(country), band, mode));
    }
    SlotText S(int state, int band, int mode) const {
        return tallies->Read(tallies->StateSlot(state, band, mode));
    }
    // Whether any state slot of the contact's four was written.
    bool AnyStateWorked() const {
        for (int s = -1; s < NumOfStates; ++s)
            for (int b = -1; b < reference.Bands; ++b)
                for (int m = 0; m < Modes; ++m)
                    if (tallies->Worked(tallies->StateSlot(s, b, m))) return true;
        return false;
    }

    test::ScratchFolder folder;
    ReferenceData reference;
    CountryListFlags flags;
    test::RecordingView view;
    CallSignLookup calls;
    std::optional<EntityRows> rows;
    std::optional<TallyStore> tallies;
    SetAsideLists setAside;
    AwardTally awards;
};

TEST_F(ClassifierTest, SameStationTwiceIsListedOnceInAllFourSlots) {
    Contact("N0CALL", "Albania", "20M", "CW", "", "", "2024-01-01");
    Contact("N0CALL", "Albania", "20M", "CW", "", "", "2024-02-02");
    for (auto [b, m] : {std::pair{mixed, any}, {k20M, any}, {mixed, kCW}, {k20M, kCW}}) {
        SCOPED_TRACE(testing::Message() << b << "/" << m);
        const SlotText t = C("Albania", b, m);
        EXPECT_FALSE(t.confirmed);
        EXPECT_TRUE(t.worked);
        EXPECT_EQ(t.callList, "(N0CALL");
        EXPECT_EQ(t.details, "Albania:\tN0CALL, 20M, CW, 2024-01-01, 12:00");
    }
    EXPECT_FALSE(C("Albania", k20M, kVoice).worked);
    EXPECT_FALSE(C("Albania", 7, any).worked);
}

TEST_F(ClassifierTest, DistinctCallsAreListedInTheOrderMet) {
    // "K1A" is part of "K1AB" and "K1AB" of "K1AB/P": each is still a call of its own.
    for (const char* call : {"K1AB", "K1A", "K1AB/P", "K1A", "K1AB"})
        Contact(call, "Albania", "20M", "CW");
    const SlotText t = C("Albania", k20M, kCW);
    EXPECT_EQ(t.callList, "(K1AB, K1A, K1AB/P");
    EXPECT_EQ(t.details,
              "Albania:\tK1AB, 20M, CW, 2024-03-15, 12:00\tK1A, 20M, CW, 2024-03-15, 12:00"
              "\tK1AB/P, 20M, CW, 2024-03-15, 12:00");
    EXPECT_TRUE(t.worked);
}

// Whichever source the user counts, the slot it leaves unconfirmed shows every station worked
// there: the list goes on past a confirmation by one source and stops once both confirm.
TEST_F(ClassifierTest, ASlotListsEveryCallUntilLotwAndACardBothConfirmIt) {
    Contact("A1A", "Albania", "20M", "CW");
    Contact("B1B", "Albania", "20M", "CW", "Y");  // a card
    Contact("C1C", "Albania", "20M", "CW", "N");
    Contact("A1A", "Albania", "20M", "CW");
    SlotText t = C("Albania", k20M, kCW);
    EXPECT_TRUE(t.confirmed);
    EXPECT_EQ(t.callList, "(A1A, B1B, C1C");
    EXPECT_EQ(tallies->Sources(tallies->CountrySlot(Row("Albania"), k20M, kCW)), CardSource);

    Contact("D1D", "Albania", "20M", "CW", "", "", "2024-03-16", "Y");  // LoTW
    Contact("E1E", "Albania", "20M", "CW");
    t = C("Albania", k20M, kCW);
    EXPECT_EQ(t.callList, "(A1A, B1B, C1C, D1D");
    EXPECT_EQ(t.details,
              "Albania:\tA1A, 20M, CW, 2024-03-15, 12:00\tB1B, 20M, CW, 2024-03-15, 12:00"
              "\tC1C, 20M, CW, 2024-03-15, 12:00\tD1D, 20M, CW, 2024-03-16, 12:00");
    EXPECT_EQ(tallies->Sources(tallies->CountrySlot(Row("Albania"), k20M, kCW)), BothSources);
    EXPECT_TRUE(t.worked);
}

// "SØ7E" and "S07E" are one station: listed once, as first logged, before and after the slot
// is confirmed.
TEST_F(ClassifierTest, ASlashedZeroIsTheDigitZero) {
    const std::string slashed =
        "S\xC3\x98"
        "7E";
    Contact(slashed, "Western Sahara", "20M", "CW");
    Contact("S07E", "Western Sahara", "20M", "CW");
    EXPECT_EQ(C("Western Sahara", k20M, kCW).callList, "(" + slashed);
    Contact("S07E", "Western Sahara", "20M", "SSB", "Y");
    Contact(slashed, "Western Sahara", "20M", "SSB");
    Contact(
        "S\xC3\xB8"
        "7E",
        "Western Sahara", "20M", "SSB");
    EXPECT_EQ(C("Western Sahara", k20M, kVoice).callList, "(S07E");
    EXPECT_EQ(C("Western Sahara", mixed, any).callList, "(" + slashed);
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
    SlotText t = C("Albania", k20M, kCW);
    EXPECT_FALSE(t.worked);  // the latest contact decides: read as not worked
    EXPECT_EQ(t.callList, "(A1A");
    EXPECT_EQ(t.details, "Albania:\tA1A, 20M, CW, 2024-03-15, 12:00");

    // A confirming contact without a call still confirms, and lists no one.
    Contact("", "Japan", "20M", "CW", "Y");
    t = C("Japan", k20M, kCW);
    EXPECT_TRUE(t.confirmed);
    EXPECT_FALSE(t.worked);
    EXPECT_EQ(t.callList, "");
    Contact("JA1AA", "Japan", "20M", "CW");
    t = C("Japan", k20M, kCW);
    EXPECT_TRUE(t.worked);
    EXPECT_EQ(t.callList, "(JA1AA");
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
    for (int b = 1; b < reference.Bands; ++b) EXPECT_FALSE(C("Albania", b, any).worked) << b;
    EXPECT_TRUE(C("Albania", -1, kCW).worked);
}

TEST_F(ClassifierTest, StateSlotsFollowTheSameRule) {
    Contact("K1AB", "United States", "20M", "CW", "", "NH");
    Contact("K1A", "United States", "20M", "CW", "", "nh");
    Contact("K1AB", "United States", "20M", "CW", "", "NH");
    SlotText s = S(28, k20M, kCW);
    EXPECT_EQ(s.callList, "(K1AB, K1A");
    EXPECT_EQ(s.details.substr(0, 15), "New Hampshire:\t");
    Contact("K1Z", "United States", "20M", "CW", "Y", "NH");
    s = S(28, k20M, kCW);
    EXPECT_TRUE(s.confirmed);
    EXPECT_EQ(s.callList, "(K1AB, K1A, K1Z");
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
        {"United States", "", "DC", 19}, {"", "291", "dc", 19},  // the District counts as MD
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.country << "/" << c.dxcc << "/" << c.state);
        Reset();
        CurrentRecord r;
        r.Call = "W1AW";
        r.Country = c.country;
        r.Dxcc = c.dxcc;
        r.State = c.state;
        r.Band = "20M";
        r.Mode = "CW";
        Dispose(r);
        ASSERT_EQ(setAside.CountryErrors.Count(), 0);
        if (c.row < 0) {
            EXPECT_FALSE(AnyStateWorked());
        } else {
            for (auto [b, m] : {std::pair{mixed, any}, {k20M, any}, {mixed, kCW}, {k20M, kCW}})
                EXPECT_TRUE(S(c.row, b, m).worked);
            EXPECT_EQ(S(4, mixed, any).worked, c.row == 4);
        }
    }
}

// The WAS rule: a state counts on a contact with the United States, Hawaii or Alaska, by
// entity or as the country text names it; Hawaii and Alaska as country texts are states too.
TEST_F(ClassifierTest, WasStateTable) {
    struct Case {
        const char* state;
        const char* entity;
        const char* countryText;
        const char* counts;  // the state counted, or "" for none
    } cases[] = {
        {"NH", "United States", "United States", "NH"},
        {"", "United States", "United States", ""},
        {"XX", "United States", "United States", ""},
        {"NH", "Canada", "USA", "NH"},
        {"NH", "Canada", "usa", ""},
        {"NH", "Canada", "UNITED STATES OF AMERICA", "NH"},
        {"NH", "Canada", "United States of America", ""},
        {"NH", "Canada", "UNITED STATES", "NH"},
        {"NH", "Canada", "hawaii", "HI"},
        {"", "Canada", "Alaska", "AK"},
        {"NH", "Hawaii", "", "NH"},
        {"NH", "Alaska", "", "NH"},
        {"NH", "Puerto Rico", "Puerto Rico", ""},
        {"NH", "Canada", "Canada", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << "/" << c.entity << "/" << c.countryText);
        CurrentRecord r;
        r.State = c.state;
        r.Country = c.countryText;
        const int expected = *c.counts ? GetStateNum(c.counts) : -1;
        EXPECT_EQ(WasStateRow(r, rows->Row(Row(c.entity))), expected);
    }
}

// A log whose calls and details pass what the tallies can hold is an error, never a list cut
// short; the cap is the store's, so a run within it goes through.
TEST_F(ClassifierTest, TextsPastTheCapAreAnError) {
    const auto contacts = [this](int n) {
        // Each contact with a new call keeps its call and details of over 2,000 bytes.
        for (int i = 0; i < n; ++i)
            Contact("K" + std::to_string(i), "United States", "20M", std::string(2000, 'M'));
    };
    Reset(1 << 20);
    try {
        contacts(600);
        ADD_FAILURE() << "no TalliesFullError";
    } catch (const TalliesFullError& error) {
        EXPECT_STREQ(error.what(), TalliesFullText);
    }
    Reset(1 << 20);
    contacts(200);
    EXPECT_EQ(C("United States", mixed, any).callList.substr(0, 9), "(K0, K1, ");
}

// What a slot lists, as fields: one contact per distinct call in the order listed, also past
// the few kept in the slot itself, with whether its entity came from its call sign.
TEST(TallyStore, ContactsAndCallsOfASlot) {
    TallyStore t;
    const TallyStore::SlotId slot = t.CountrySlot(5, 3, 2);
    std::vector<Contact> listed;
    for (int i = 0; i < 40; ++i) {
        const Contact c{"K" + std::to_string(i) + (i % 3 ? "" : "/P"),
                        i % 2 ? "20M" : "",
                        "CW",
                        "2024-03-" + std::to_string(10 + i % 20),
                        "12:" + std::to_string(10 + i),
                        i % 5 == 0};
        const TallyStore::HintId hint =
            t.AddHint(c.call, c.band, c.mode, c.date, c.time, c.placedByCall);
        if (i == 0)
            t.StartList(slot, hint, t.InternCall(c.call), "Five");
        else
            t.AppendToList(slot, hint, t.InternCall(c.call));
        listed.push_back(c);
    }
    EXPECT_EQ(t.Contacts(slot), listed);
    std::vector<std::string> calls;
    for (const Contact& c : listed) calls.push_back(c.call);
    EXPECT_EQ(t.Calls(slot), calls);
    const SlotText text = t.Read(slot);
    EXPECT_EQ(text.callList.substr(0, 16), "(K0/P, K1, K2, K");
    EXPECT_TRUE(
        text.details.starts_with("Five:\tK0/P, , CW, 2024-03-10, 12:10 (by call sign)\tK1, 20M, "))
        << text.details;
    EXPECT_TRUE(t.IsListed(slot, t.InternCall("K38")));
    EXPECT_FALSE(t.IsListed(t.CountrySlot(5, 3, 1), t.InternCall("K38")));
    // Slots around it list no one.
    for (const TallyStore::SlotId other : {t.CountrySlot(5, 3, 1), t.CountrySlot(5, 2, 2),
                                           t.CountrySlot(4, 3, 2), t.StateSlot(5, 3, 2)}) {
        EXPECT_TRUE(t.Contacts(other).empty());
        EXPECT_TRUE(t.Calls(other).empty());
    }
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
