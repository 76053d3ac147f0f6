#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/Strings.h"
#include "engine/EntityRows.h"
#include "reference/CountryListFile.h"
#include "support/RecordingView.h"
#include "support/ScratchFolder.h"

namespace zelvora {
namespace {

struct CountryCase {
    const char* country;
    const char* dxcc;
    const char* found;  // name of the returned row, nullptr for -1
};

// The built-in list loaded, in a scratch folder.
class EntityRowsTest : public ::testing::Test {
  protected:
    EntityRowsTest() { LoadBuiltInCountries(reference, flags, view); }

    template <std::size_t N>
    void ExpectFound(EntityRows& rows, const CountryCase (&cases)[N]) {
        for (const CountryCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "'" << c.country << "' '" << c.dxcc << "'");
            const int n = rows.RowOfRecord(c.country, c.dxcc);
            if (c.found == nullptr) {
                EXPECT_EQ(n, -1);
            } else {
                ASSERT_GE(n, 0);
                EXPECT_EQ(rows.Row(n).name, c.found);
            }
        }
    }
    int Loaded(const std::string& name) const {
        return reference.FindCountryUpper(UpperCase(name));
    }

    test::ScratchFolder folder;
    ReferenceData reference;
    CountryListFlags flags;
    test::RecordingView view;
};

TEST_F(EntityRowsTest, RowOfRecordWithTheBuiltInList) {
    const CountryCase cases[] = {
        {"Albania", "", "Albania"},
        {"ALBANIA", "", "Albania"},
        {" Albania", "", "Albania"},  // blanks do not count
        {"Albania ", "", "Albania"},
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
    EntityRows rows(reference);
    ExpectFound(rows, cases);
    EXPECT_EQ(rows.Count(), 340);
}

// Names the built-in list does not hold: parts of an entity, and ADIF's own entity names,
// reached as they stand, after an equivalence or after the substitutions failed.
TEST_F(EntityRowsTest, OtherSpellingsOfAnEntity) {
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
        {"U.S.A.", "", "United States"},
        {"USA ", "", "United States"},
    };
    EntityRows rows(reference);
    ExpectFound(rows, cases);
    EXPECT_EQ(rows.Count(), 340);
}

// Country texts as loggers write them: letter case, accents, punctuation and spacing, "&"
// and "and", "Is." and "Island(s)" do not count, and short and former names are known. A
// name of several entities is not guessed.
TEST_F(EntityRowsTest, CountryTextsAsLoggersWriteThem) {
    const CountryCase cases[] = {
        {"Bosnia & Herzegovina", "", "Bosnia-Herzegovina"},
        {"BOSNIA-HERZEGOVINA", "", "Bosnia-Herzegovina"},
        {"Turks and Caicos Islands", "", "Turks & Caicos Islands"},
        {"Turks & Caicos Is.", "", "Turks & Caicos Islands"},
        {"Kosovo", "", "Republic of Kosovo"},
        {"Czechia", "", "Czech Republic"},
        {"Czech Rep.", "", "Czech Republic"},
        {"Slovakia", "", "Slovak Republic"},
        {"Reunion", "", "Reunion Island"},
        {"R\xC3\xA9union", "", "Reunion Island"},
        {"Cura\xC3\xA7"
         "ao",
         "", "Curacao"},
        {"\xC3\x85land", "", "Aland Islands"},
        {"T\xC3\xBCrkiye", "", "Turkey"},
        {"C\xC3\xB4te d\xE2\x80\x99Ivoire", "", "Cote d'Ivoire"},
        {"Fed. Republic of Germany", "", "Fed. Rep. of Germany"},
        {"Macedonia", "", "North Macedonia"},
        {"N. Macedonia", "", "North Macedonia"},
        {"Moldavia", "", "Moldova"},
        {"Swaziland", "", "Kingdom of Eswatini"},
        {"Madeira", "", "Madeira Islands"},
        {"U.S. Virgin Islands", "", "US Virgin Islands"},
        {"UK Sov. Base Areas on Cyprus", "", "UK Base Areas on Cyprus"},
        {"San Andres Island", "", "San Andres & Providencia"},
        {"St  Kitts-and-Nevis", "", "St. Kitts & Nevis"},
        {"Mt. Athos", "", "Mount Athos"},
        {"Gambia", "", "The Gambia"},
        {"W. Malaysia", "", "West Malaysia"},
        // Several entities, or none.
        {"Russia", "", nullptr},
        {"Malaysia", "", nullptr},
        {"Kiribati", "", nullptr},
        {"Cocos Islands", "", nullptr},
        {"United Kingdom", "", nullptr},
        {"Kingdom of Nowhere", "", nullptr},
        {"...", "", nullptr},
        {"\xC3", "", nullptr},
    };
    EntityRows rows(reference);
    ExpectFound(rows, cases);
    ExpectFound(rows, cases);  // the second time from what the first one learnt
    EXPECT_EQ(rows.Count(), 340);
}

// A deleted entity gets a row of its own after the loaded ones, once; no row moves, so a
// tally kept by row stays with its entity.
TEST_F(EntityRowsTest, DeletedEntityGetsOneRowAfterTheLoadedOnes) {
    EntityRows rows(reference);
    const int ghana = Loaded("Ghana");
    ASSERT_EQ(ghana, 116);
    EXPECT_EQ(rows.RowOfRecord("", "81"), 340);
    EXPECT_EQ(rows.Count(), 341);
    EXPECT_EQ(rows.Row(340).name, "Germany");
    EXPECT_TRUE(rows.Row(340).deleted);
    EXPECT_EQ(rows.Row(340).dxcc, 81);
    EXPECT_EQ(rows.RowOfRecord("Ghana", ""), ghana);
    // Met again by its code it is found where it is; its name leads to the current entity.
    EXPECT_EQ(rows.RowOfCode(81), 340);
    EXPECT_EQ(rows.RowOfRecord("germany", ""), Loaded("Fed. Rep. of Germany"));
    EXPECT_EQ(rows.Count(), 341);

    // By an ADIF name, too.
    const int canal = rows.RowOfRecord("CANAL ZONE", "");
    EXPECT_EQ(canal, 341);
    EXPECT_EQ(rows.Row(canal).name, "Canal Zone");
    EXPECT_TRUE(rows.Row(canal).deleted);

    // The lists place them by name among the loaded rows.
    const std::vector<int> order = rows.ListOrder();
    ASSERT_EQ(order.size(), 342U);
    const auto between = [&order](int row) {
        const auto at =
            static_cast<std::size_t>(std::find(order.begin(), order.end(), row) - order.begin());
        EXPECT_TRUE(at > 0 && at + 1 < order.size());
        return std::pair{order[at - 1], order[at + 1]};
    };
    EXPECT_EQ(between(340), std::pair(Loaded("Georgia"), ghana));
    EXPECT_EQ(between(canal), std::pair(Loaded("Canada"), Loaded("Canary Islands")));
}

TEST_F(EntityRowsTest, LoadedRowsAreInListOrderWithTheirCodes) {
    EntityRows rows(reference);
    const std::vector<int> order = rows.ListOrder();
    ASSERT_EQ(order.size(), 340U);
    for (std::size_t i = 0; i < order.size(); ++i) ASSERT_EQ(order[i], static_cast<int>(i));
    EXPECT_EQ(rows.Row(Loaded("Albania")).dxcc, 7);
    EXPECT_EQ(rows.Row(Loaded("United States")).dxcc, 291);
    EXPECT_FALSE(rows.Row(Loaded("United States")).deleted);
    // "Comoros" is deleted code 39 and current code 411: the row is the current one's, and
    // the deleted code finds it rather than a row of its own.
    EXPECT_EQ(rows.Row(Loaded("Comoros")).dxcc, 411);
    EXPECT_EQ(rows.RowOfCode(39), Loaded("Comoros"));
    EXPECT_EQ(rows.Count(), 340);
}

TEST_F(EntityRowsTest, ListOfTheUsersOwn) {
    // The code's name there decides, a code it lacks is unknown, and a row that is no entity
    // has no code.
    reference.Entities = {};
    reference.Entities[291].Name = "U.S.A. (lower 48)";
    reference.SetCountries({"Albania", "My Island", "U.S.A. (lower 48)"});
    EntityRows rows(reference);
    EXPECT_EQ(rows.RowOfRecord("United States of America", ""), 2);
    EXPECT_EQ(rows.RowOfRecord("", "291"), 2);
    EXPECT_EQ(rows.RowOfRecord("Japan", ""), -1);
    EXPECT_EQ(rows.RowOfRecord("", "7"), -1);
    EXPECT_EQ(rows.Row(1).dxcc, 0);
    EXPECT_EQ(rows.Row(2).dxcc, 291);
}

TEST_F(EntityRowsTest, FullListLeavesADeletedEntityWithoutARow) {
    std::vector<std::string> names;
    for (int i = 0; i < MaxCountries; ++i) names.push_back("Name " + std::to_string(1000 + i));
    reference.SetCountries(names);
    EntityRows rows(reference);
    // A country error, not a row past the tallies.
    EXPECT_EQ(rows.RowOfRecord("", "81"), -1);
    EXPECT_EQ(rows.Count(), MaxCountries);
}

}  // namespace
}  // namespace zelvora
