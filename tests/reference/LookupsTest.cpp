#include <gtest/gtest.h>

#include "base/Strings.h"
#include "reference/CountryListFile.h"
#include "reference/Lookups.h"
#include "reference/ReferenceData.h"
#include "support/RecordingView.h"
#include "support/ScratchFolder.h"

namespace zelvora {
namespace {

struct CountryCase {
    const char* country;
    const char* dxcc;
    const char* found;  // name at the returned position, nullptr for -1
};

// The built-in list loaded, in a scratch folder.
class LookupsTest : public ::testing::Test {
  protected:
    LookupsTest() { LoadBuiltInCountries(reference, flags, view); }

    int Country(const std::string& country, const std::string& dxcc) {
        return GetCountryNum(reference, country, dxcc, [this](int p) { insertions.push_back(p); });
    }
    template <std::size_t N>
    void ExpectFound(const CountryCase (&cases)[N]) {
        for (const CountryCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "'" << c.country << "' '" << c.dxcc << "'");
            const int n = Country(c.country, c.dxcc);
            if (c.found == nullptr) {
                EXPECT_EQ(n, -1);
            } else {
                ASSERT_GE(n, 0);
                EXPECT_EQ(reference.Country()[static_cast<std::size_t>(n)], c.found);
            }
        }
    }
    int Row(const std::string& countryName) const {
        return reference.FindCountryUpper(UpperCase(countryName));
    }
    std::vector<int> insertions;
    test::ScratchFolder folder;
    ReferenceData reference;
    CountryListFlags flags;
    test::RecordingView view;
};

TEST_F(LookupsTest, GetCountryNumWithTheBuiltInList) {
    const CountryCase cases[] = {
        {"Albania", "", "Albania"},
        {"ALBANIA", "", "Albania"},
        {" Albania", "", nullptr},  // nothing is trimmed
        {"Albania ", "", nullptr},
        {"", "", nullptr},
        {"United States", "", "United States"},
        {"UNITED STATES", "", "United States"},
        {"Saint Martin", "", "St. Martin"},
        {"St Martin", "", "St. Martin"},
        {"st martin", "", "St. Martin"},
        {"Bosnia and Herzegovina", "", "Bosnia-Herzegovina"},
        {"Brunei", "", "Brunei Darussalam"},
        {"South Korea", "", "Republic of Korea"},
        {"Fiji Islands", "", "Fiji"},
        {"Trinidad and Tobago", "", "Trinidad & Tobago"},
        {"Timor - Leste", "", "Timor - Leste"},
        // The code decides and the text is not looked at.
        {"Kingdom of Nowhere", "291", "United States"},
        {"Albania", "291", "United States"},
        {"", "7", "Albania"},
        {"", "248", "Italy"},
        {"", "206", "Austria"},
        {"", "390", "Turkey"},
        {"", "259", "Svalbard"},
        {"", "279", "Scotland"},
        {"Albania", "73", nullptr},  // a code without a name
        {"Albania", "0", nullptr},
        {"Albania", "999", nullptr},
        {"Albania", "533", nullptr},
        {"Albania", "-7", nullptr},
        {"Albania", "abc", nullptr},
        {"Albania", " 291", nullptr},
        {"Albania", "291 ", nullptr},
        {"Albania", "2.91", nullptr},
        {"Albania", "99999999999999999999", nullptr},
    };
    ExpectFound(cases);
    EXPECT_TRUE(insertions.empty());
    EXPECT_EQ(reference.NumOfCountries(), 340);
}

// Names the built-in list does not hold: parts of an entity, and ADIF's own entity names,
// reached as they stand, after an equivalence or after the substitutions failed.
TEST_F(LookupsTest, OtherSpellingsOfAnEntity) {
    const CountryCase cases[] = {
        {"Sicily", "", "Italy"},
        {"SICILY", "", "Italy"},
        {"African Italy", "", "Italy"},
        {"Shetland Islands", "", "Scotland"},
        {"Bear Island", "", "Svalbard"},
        {"European Turkey", "", "Turkey"},
        {"Asiatic Turkey", "", "Turkey"},
        {"Vienna Intl Ctr", "", "Austria"},
        {"USA", "", "United States"},
        {"United States of America", "", "United States"},
        {"Germany", "", "Fed. Rep. of Germany"},
        {"Federal Republic of Germany", "", "Fed. Rep. of Germany"},
        {"Viet Nam", "", "Vietnam"},
        {"Vietnam", "", "Vietnam"},
        {"Timor Leste", "", "Timor - Leste"},
        {"TIMOR-LESTE", "", "Timor - Leste"},
        {"Canary Is.", "", "Canary Islands"},
        {"Republic of South Africa", "", "South Africa"},
        {"South Africa", "", "South Africa"},
        {"Turkey", "", "Turkey"},
        {"Madeira Island", "", "Madeira Islands"},
        {"Palestine", "", "Palestine"},
        {"Comoros", "", "Comoros"},
        {"SOUTH SUDAN (REPUBLIC OF)", "", "Republic of South Sudan"},
        {"Aland Is.", "", "Aland Islands"},
        // A DXCC value decides alone, and an unknown name stays unknown.
        {"USA", "73", nullptr},
        {"USA", "0", nullptr},
        {"Kingdom of Nowhere", "", nullptr},
        {"U.S.A.", "", nullptr},
        {"USA ", "", nullptr},
    };
    ExpectFound(cases);
    EXPECT_TRUE(insertions.empty());
}

TEST_F(LookupsTest, AdifNameOfADeletedEntityInsertsItsRow) {
    const int n = Country("CANAL ZONE", "");
    ASSERT_GE(n, 0);
    EXPECT_EQ(reference.Country()[static_cast<std::size_t>(n)], "Canal Zone");
    EXPECT_EQ(insertions, std::vector<int>{n});
    EXPECT_TRUE(reference.IsInsertedCountry(n));
}

TEST_F(LookupsTest, AdifNameResolvesThroughTheLoadedList) {
    // A list of the user's own: the code's name there decides, a code it lacks is unknown.
    reference.Entities = {};
    reference.Entities[291].Name = "U.S.A. (lower 48)";
    reference.SetCountries({"Albania", "U.S.A. (lower 48)"});
    EXPECT_EQ(Country("United States of America", ""), 1);
    EXPECT_EQ(Country("Japan", ""), -1);
}

TEST_F(LookupsTest, DeletedEntityIsInsertedAtItsAlphabeticalPlaceOnce) {
    const int ghana = Row("Ghana");
    ASSERT_EQ(ghana, 116);
    EXPECT_EQ(Country("", "81"), ghana);
    EXPECT_EQ(reference.Country()[116], "Germany");
    EXPECT_EQ(reference.Country()[117], "Ghana");
    EXPECT_EQ(reference.NumOfCountries(), 341);
    EXPECT_EQ(insertions, std::vector<int>{116});
    // Met again, by code or by name, it is found where it is.
    EXPECT_EQ(Country("", "81"), 116);
    EXPECT_EQ(Country("germany", ""), 116);
    EXPECT_EQ(insertions.size(), 1U);
    EXPECT_EQ(reference.NumOfCountries(), 341);
}

TEST_F(LookupsTest, DeletedNameThatIsAlsoCurrentIsNotInsertedAgain) {
    // "Comoros" is deleted code 39 and current code 411.
    const int comoros = Row("Comoros");
    EXPECT_EQ(Country("", "39"), comoros);
    EXPECT_TRUE(insertions.empty());
}

TEST_F(LookupsTest, GetStateNum) {
    const std::pair<const char*, int> cases[] = {
        {"NH", 28},  {"nh", 28},  {"Nh", 28}, {"NJ", 29}, {"TX", 42},    {"tx", 42},
        {"AL", 0},   {"WY", 49},  {"HI", 10}, {"AK", 1},  {"Texas", -1}, {"", -1},
        {" NH", -1}, {"NH ", -1}, {"DC", -1}, {"PR", -1}, {"N", -1},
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
    // The list keeps its own name for the 137 kHz band.
    EXPECT_EQ(reference.Band[1], "2200M");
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

TEST_F(LookupsTest, AddtoCountryList) {
    ReferenceData& ref = reference;
    const RowInsertion record = [this](int p) { insertions.push_back(p); };

    AddtoCountryList(ref, "ALBANIA", record);
    AddtoCountryList(ref, "albania", record);
    EXPECT_TRUE(insertions.empty());
    EXPECT_EQ(ref.NumOfCountries(), 340);

    AddtoCountryList(ref, "Aaa Island", record);
    EXPECT_EQ(insertions, std::vector<int>{0});
    EXPECT_EQ(ref.Country()[0], "Aaa Island");
    EXPECT_EQ(ref.Country()[1], "Afghanistan");

    AddtoCountryList(ref, "zzz land", record);
    EXPECT_EQ(insertions.back(), 341);
    EXPECT_EQ(ref.Country().back(), "zzz land");  // kept as given
    EXPECT_EQ(ref.NumOfCountries(), 342);
}

TEST_F(LookupsTest, FullCountryListRefusesANewName) {
    ReferenceData& ref = reference;
    std::vector<std::string> names;
    for (int i = 0; i < MaxCountries; ++i) names.push_back("Name " + std::to_string(1000 + i));
    ref.SetCountries(names);
    AddtoCountryList(ref, "Another", [this](int p) { insertions.push_back(p); });
    EXPECT_TRUE(insertions.empty());
    EXPECT_EQ(ref.NumOfCountries(), MaxCountries);
    // A deleted entity met in a log then is a country error, not a crash.
    EXPECT_EQ(Country("", "81"), -1);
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

}  // namespace
}  // namespace zelvora
