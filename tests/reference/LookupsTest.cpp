#include <gtest/gtest.h>

#include "reference/CountryListFile.h"
#include "reference/CountryNames.h"
#include "reference/Lookups.h"
#include "reference/ReferenceData.h"
#include "support/RecordingView.h"
#include "support/ScratchFolder.h"

namespace zelvora {
namespace {

// The built-in list loaded, in a scratch folder.
class LookupsTest : public ::testing::Test {
  protected:
    LookupsTest() { LoadBuiltInCountries(reference, flags, view); }

    test::ScratchFolder folder;
    ReferenceData reference;
    CountryListFlags flags;
    test::RecordingView view;
};

// The name passes alone, on upper-cased texts: the name itself, then after the equivalences,
// then after the substitutions. What the equivalences made of the text is handed back for
// the ADIF entity names, which the engine tries next.
TEST_F(LookupsTest, FindCountryRowByTheNamePasses) {
    const struct {
        const char* text;
        const char* found;  // name of the returned row, nullptr for -1
        const char* equivalent;
    } cases[] = {
        {"ALBANIA", "Albania", "ALBANIA"},
        {"Albania", nullptr, "Albania"},  // the caller upper-cases
        {" ALBANIA", nullptr, " ALBANIA"},
        {"", nullptr, ""},
        {"SAINT MARTIN", "St. Martin", "SAINT MARTIN"},
        {"ST MARTIN", "St. Martin", "SAINT MARTIN"},
        {"TRINIDAD AND TOBAGO", "Trinidad & Tobago", "TRINIDAD AND TOBAGO"},
        {"SICILY", "Italy", "ITALY"},
        {"VIETNAM", "Vietnam", "VIETNAM"},
        {"USA", nullptr, "UNITED STATES OF AMERICA"},
        {"GERMANY", nullptr, "FEDERAL REPUBLIC OF GERMANY"},
        {"CANAL ZONE", nullptr, "CANAL ZONE"},
        {"KINGDOM OF NOWHERE", nullptr, "KINGDOM OF NOWHERE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string equivalent = "left from before";
        const int n = FindCountryRow(reference, c.text, equivalent);
        if (c.found == nullptr) {
            EXPECT_EQ(n, -1);
        } else {
            ASSERT_GE(n, 0);
            EXPECT_EQ(reference.Country()[static_cast<std::size_t>(n)], c.found);
        }
        EXPECT_EQ(equivalent, c.equivalent);
    }
}

TEST_F(LookupsTest, GetStateNum) {
    const std::pair<const char*, int> cases[] = {
        {"NH", 28},  {"nh", 28},  {"Nh", 28}, {"NJ", 29}, {"TX", 42},    {"tx", 42},
        {"AL", 0},   {"WY", 49},  {"HI", 10}, {"AK", 1},  {"Texas", -1}, {"", -1},
        {" NH", -1}, {"NH ", -1}, {"DC", 19}, {"dc", 19}, {"PR", -1},    {"N", -1},
    };
    for (const auto& [text, row] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(GetStateNum(text), row);
    }
}

TEST_F(LookupsTest, GetBandNumFollowsTheActiveList) {
    struct Case {
        const char* band;
        int basic;
        int extended;
    } cases[] = {
        {"MIXED", 0, 0},  {"160M", 1, 3},    {"160m", 1, 3},         {"20M", 6, 8},
        {"2M", 12, 14},   {"2200M", -1, 1},  {"2190M", -1, 1},       {"2190m", -1, 1},
        {"630M", -1, 2},  {"1.25M", -1, 15}, {"70CM", -1, 16},       {"70cm", -1, 16},
        {"33CM", -1, 17}, {"23CM", -1, 18},  {"", -1, -1},           {"11M", -1, -1},
        {" 20M", -1, -1}, {"20", -1, -1},    {"2200M2200M", -1, -1},
    };
    // A NUL is a character of the name like any other.
    EXPECT_EQ(GetBandNum(reference, std::string("20M\0", 4)), -1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        reference.SetBandList(false);
        EXPECT_EQ(GetBandNum(reference, c.band), c.basic);
        reference.SetBandList(true);
        EXPECT_EQ(GetBandNum(reference, c.band), c.extended);
    }
    // The list keeps its own name for the 137 kHz band, which is all a band list's own
    // look-up knows.
    EXPECT_EQ(reference.Band[1], "2200M");
    EXPECT_EQ(reference.BandIndex("2190M"), -1);
    EXPECT_EQ(reference.BandIndex("2200m"), 1);
    EXPECT_EQ(reference.BandIndex("mixed"), 0);
}

TEST_F(LookupsTest, GetModeNumIsExactAndCaseSensitive) {
    const std::pair<const char*, int> cases[] = {
        {"", 0},   {"CW", 1},  {"SSB", 2}, {"AM", 2},   {"FM", 2},  {"LSB", 2},   {"USB", 2},
        {"cw", 3}, {"usb", 3}, {"FT8", 3}, {"RTTY", 3}, {"CW ", 3}, {"PHONE", 3}, {"MFSK", 3},
    };
    for (const auto& [mode, cls] : cases) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(GetModeNum(mode), cls);
    }
}

TEST(ParseDxccCode, OnlyWholeNumbersFromOneTo532) {
    const std::pair<const char*, int> cases[] = {
        {"1", 1},   {"532", 532}, {"0291", 291}, {"0", -1},  {"533", -1}, {"", -1},
        {"+5", -1}, {"-5", -1},   {"5a", -1},    {" 5", -1}, {"1e2", -1},
    };
    for (const auto& [text, code] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseDxccCode(text), code);
    }
}

// What country names are compared by: the words that tell entities apart, one spelling each.
TEST(CountryNameKey, KeepsOnlyTheWordsThatTellNamesApart) {
    const std::pair<const char*, const char*> cases[] = {
        {"Bosnia & Herzegovina", "BOSNIAHERZEGOVINA"},
        {"bosnia and herzegovina", "BOSNIAHERZEGOVINA"},
        {"R\xC3\xA9union Island", "REUNION"},
        {"St. Kitts and Nevis", "STKITTSNEVIS"},
        {"Saint Kitts & Nevis", "STKITTSNEVIS"},
        {"C\xC3\xB4te d'Ivoire", "COTEDIVOIRE"},
        {"Cocos (Keeling) Is.", "COCOSKEELING"},
        {"Peter 1 I.", "PETER1"},
        {"Dem. Rep. of the Congo", "DEMREPCONGO"},
        {"Democratic Republic of the Congo", "DEMREPCONGO"},
        {"N.Z. Subantarctic Is.", "NZSUBANTARCTIC"},
        {"Isle of Man", "ISLEMAN"},
        {"\xC3\x9F\xC3\x86\xC5\x81", "SSAEL"},  // ß, Æ and Ł spelt out
        {"Japan\xE2\x84\xA2", "JAPAN"},         // a sign that is no letter
        {"Island", ""},
        {"", ""},
    };
    for (const auto& [text, key] : cases) EXPECT_EQ(CountryNameKey(text), key) << text;
}

}  // namespace
}  // namespace zelvora
