/*
 * Turns short rows of contacts into logs, analyses them and checks the award progress built from
 * the result: counts, targets, parts and the rows still missing. Log writes the contacts, Progress
 * analyses them and builds the list of awards, and Find or FindPart picks one by its display name.
 * The pointers these return lead into the vector that was searched, so it has to be kept in a
 * variable while they are used. A table covers the counting rules one at a time; the later tests
 * cover names, targets and the missing lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "EngineTest.h"
#include "engine/AwardProgress.h"

namespace zelvora {
namespace {

using test::Record;

// One contact: DXCC code, band, mode, date (yyyymmdd or empty), card / LoTW confirmation,
// state and PROP_MODE.
struct Qso {
    // The tests set members by name, and C++ requires such initialisers in the order of
    // declaration, so a member moved here breaks the rows that use it. The defaults let a row
    // state only what its rule depends on.
    std::string dxcc = "";
    std::string band = "20M";
    std::string mode = "CW";
    // Later than the start dates the cases test, the latest of which is in 2009, so a contact that
    // sets no date is not refused for it.
    std::string date = "20200101";
    // "Y" confirms the contact by card, and in the next member by LoTW. With both left empty the
    // contact is worked but unconfirmed.
    std::string card = "";
    std::string lotw = "";
    std::string state = "";
    std::string prop = "";
    std::string call = "K1ABC";
};

// Contacts keep their order in the log, which the call lists below depend on. A member left empty
// is still passed on as a field with an empty value.
std::string Log(std::initializer_list<Qso> qsos) {
    std::string log;
    for (const Qso& q : qsos)
        log += Record({{"CALL", q.call},
                       {"DXCC", q.dxcc},
                       {"BAND", q.band},
                       {"MODE", q.mode},
                       {"QSO_DATE", q.date},
                       {"QSL_RCVD", q.card},
                       {"LOTW_QSL_RCVD", q.lotw},
                       {"STATE", q.state},
                       {"PROP_MODE", q.prop}});
    return log;
}

// The name must match in full: "DXCC" alone finds nothing. The result points into the vector and
// is null when no award has that name.
const AwardProgress* Find(const std::vector<AwardProgress>& awards, const std::string& name) {
    for (const AwardProgress& award : awards)
        if (award.award == name) return &award;
    return nullptr;
}

// "5BWAS/80M" names a part.
const AwardProgress* FindPart(const std::vector<AwardProgress>& awards, const std::string& name) {
    // Split at the first slash: "5BWAS/80M" looks up 5BWAS and then 80M among its parts. Without a
    // slash, find gives npos, substr returns the whole name, and the award itself is the answer.
    const std::size_t slash = name.find('/');
    const AwardProgress* award = Find(awards, name.substr(0, slash));
    if (award == nullptr || slash == std::string::npos) return award;
    return Find(award->parts, name.substr(slash + 1));
}

// Gives the first n names, or fewer when the list is shorter, so a short list fails the comparison
// instead of being read past its end.
std::vector<std::string> Names(const std::vector<MissingRow>& rows, std::size_t n) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < std::min(n, rows.size()); ++i) out.emplace_back(rows[i].name);
    return out;
}

class AwardProgressTest : public test::EngineTest {
  protected:
    // The result of the run stays in the fixture, so a test can build progress from it again with
    // other settings. With callsPerRow at 0 the missing rows carry no calls.
    std::vector<AwardProgress> Progress(const std::string& log, ConfirmedBy by = ConfirmedBy::Any,
                                        std::size_t callsPerRow = 0) {
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(Analyze(log));
        return BuildAwardProgress(Result(), by, callsPerRow);
    }
};

// Date limits come in pairs a day apart, such as 19451114 with count 0 and 19451115 with 1. Other
// rows show where awards differ over one contact: 80M on 1969-12-31 counts for WAS 80M but not for
// 5BWAS, and a satellite contact counts for DXCC Mixed but neither for its band nor for WAS Mixed.
TEST_F(AwardProgressTest, EachRuleCountsWhatItShould) {
    // 291 United States, 6 Alaska, 110 Hawaii, 7 Albania, 23 Blenheim Reef (deleted).
    const struct {
        const char* what;
        std::string log;
        // The display name, or award and part with a slash between them for FindPart.
        const char* award;
        // What is counted depends on the award. The Challenge counts pairs of entity and band:
        // entity 7 on 20M and 40M and entity 291 on 20M make 3, while 60M and 2M add nothing. WAS
        // counts states, so a DC and an MD contact together make 1.
        int count;
        // The confirmations that are accepted. Triple Play goes by LoTW whatever is asked for:
        // with Card, a card gives 0 there and a LoTW confirmation gives 1.
        ConfirmedBy by = ConfirmedBy::Any;
    } cases[] = {
        {"DXCC before 1945-11-15", Log({{.dxcc = "7", .date = "19451114", .card = "Y"}}),
         "DXCC Mixed", 0},
        {"DXCC on 1945-11-15", Log({{.dxcc = "7", .date = "19451115", .card = "Y"}}), "DXCC Mixed",
         1},
        {"band DXCC before 1945", Log({{.dxcc = "7", .date = "19400101", .card = "Y"}}), "DXCC 20M",
         0},
        {"a contact without a date", Log({{.dxcc = "7", .date = "", .card = "Y"}}), "DXCC Mixed",
         1},
        {"Phone takes voice only", Log({{.dxcc = "7", .mode = "CW", .card = "Y"}}), "DXCC Phone",
         0},
        {"CW", Log({{.dxcc = "7", .mode = "CW", .card = "Y"}}), "DXCC CW", 1},
        {"an unknown mode counts for Mixed", Log({{.dxcc = "7", .mode = "XYZ", .card = "Y"}}),
         "DXCC Mixed", 1},
        {"satellite counts for DXCC Mixed",
         Log({{.dxcc = "7", .band = "2M", .card = "Y", .prop = "SAT"}}), "DXCC Mixed", 1},
        {"satellite not on its band",
         Log({{.dxcc = "7", .band = "2M", .card = "Y", .prop = "SAT"}}), "DXCC 2M", 0},
        {"DXCC Satellite", Log({{.dxcc = "7", .band = "2M", .card = "Y", .prop = "sat"}}),
         "DXCC Satellite", 1},
        {"no satellite in the Challenge",
         Log({{.dxcc = "7", .band = "10M", .card = "Y", .prop = "SAT"}}), "DXCC Challenge", 0},
        {"Challenge: band-entities without 60M and 2M",
         Log({{.dxcc = "7", .band = "20M", .card = "Y"},
              {.dxcc = "7", .band = "40M", .card = "Y"},
              {.dxcc = "7", .band = "60M", .card = "Y"},
              {.dxcc = "7", .band = "2M", .card = "Y"},
              {.dxcc = "291", .band = "20M", .lotw = "Y"}}),
         "DXCC Challenge", 3},
        {"deleted entity in DXCC Mixed", Log({{.dxcc = "23", .date = "19900101", .card = "Y"}}),
         "DXCC Mixed", 1},
        {"deleted entity on its band", Log({{.dxcc = "23", .date = "19900101", .card = "Y"}}),
         "DXCC 20M", 1},
        {"deleted entity not in the Challenge",
         Log({{.dxcc = "23", .date = "19900101", .card = "Y"}}), "DXCC Challenge", 0},
        {"deleted entity not in the Honor Roll",
         Log({{.dxcc = "23", .date = "19900101", .card = "Y"}}), "DXCC Honor Roll Mixed", 0},
        {"deleted entity not in 5BDXCC", Log({{.dxcc = "23", .date = "19900101", .card = "Y"}}),
         "5BDXCC/20M", 0},
        {"internet contacts count nowhere", Log({{.dxcc = "7", .card = "Y", .prop = "INTERNET"}}),
         "DXCC Mixed", 0},
        {"Confirmed by LoTW leaves cards out", Log({{.dxcc = "7", .card = "Y"}}), "DXCC Mixed", 0,
         ConfirmedBy::Lotw},
        {"Confirmed by card", Log({{.dxcc = "7", .card = "Y"}}), "DXCC Mixed", 1,
         ConfirmedBy::Card},
        {"WAS", Log({{.dxcc = "291", .card = "Y", .state = "CA"}}), "WAS Mixed", 1},
        {"DC counts as Maryland",
         Log({{.dxcc = "291", .card = "Y", .state = "DC"},
              {.dxcc = "291", .card = "Y", .state = "MD"}}),
         "WAS Mixed", 1},
        {"a state only with the United States", Log({{.dxcc = "1", .card = "Y", .state = "ON"}}),
         "WAS Mixed", 0},
        {"Alaska before statehood",
         Log({{.dxcc = "6", .date = "19590102", .card = "Y", .state = "AK"}}), "WAS Mixed", 0},
        {"Alaska from 1959-01-03",
         Log({{.dxcc = "6", .date = "19590103", .card = "Y", .state = "AK"}}), "WAS Mixed", 1},
        {"Hawaii before statehood",
         Log({{.dxcc = "110", .date = "19590820", .card = "Y", .state = "HI"}}), "WAS Mixed", 0},
        {"Hawaii from 1959-08-21",
         Log({{.dxcc = "110", .date = "19590821", .card = "Y", .state = "HI"}}), "WAS Mixed", 1},
        {"no satellite in WAS Mixed",
         Log({{.dxcc = "291", .card = "Y", .state = "CA", .prop = "SAT"}}), "WAS Mixed", 0},
        {"no satellite on a WAS band",
         Log({{.dxcc = "291", .card = "Y", .state = "CA", .prop = "SAT"}}), "WAS 20M", 0},
        {"WAS Satellite", Log({{.dxcc = "291", .card = "Y", .state = "CA", .prop = "SAT"}}),
         "WAS Satellite", 1},
        {"5BWAS before 1970",
         Log({{.dxcc = "291", .band = "80M", .date = "19691231", .card = "Y", .state = "CA"}}),
         "5BWAS/80M", 0},
        {"WAS 80M before 1970",
         Log({{.dxcc = "291", .band = "80M", .date = "19691231", .card = "Y", .state = "CA"}}),
         "WAS 80M", 1},
        {"5BWAS from 1970",
         Log({{.dxcc = "291", .band = "80M", .date = "19700101", .card = "Y", .state = "CA"}}),
         "5BWAS/80M", 1},
        {"Triple Play ignores cards",
         Log({{.dxcc = "291", .date = "20100101", .card = "Y", .state = "CA"}}),
         "WAS Triple Play/CW", 0},
        {"Triple Play ignores cards whatever the choice",
         Log({{.dxcc = "291", .date = "20100101", .card = "Y", .state = "CA"}}),
         "WAS Triple Play/CW", 0, ConfirmedBy::Card},
        {"Triple Play with LoTW",
         Log({{.dxcc = "291", .date = "20100101", .lotw = "Y", .state = "CA"}}),
         "WAS Triple Play/CW", 1, ConfirmedBy::Card},
        {"Triple Play before 2009",
         Log({{.dxcc = "291", .date = "20081231", .lotw = "Y", .state = "CA"}}),
         "WAS Triple Play/CW", 0},
        {"Triple Play not on 60M",
         Log({{.dxcc = "291", .band = "60M", .date = "20100101", .lotw = "Y", .state = "CA"}}),
         "WAS Triple Play/CW", 0},
        {"Triple Play Phone",
         Log({{.dxcc = "291", .mode = "SSB", .date = "20100101", .lotw = "Y", .state = "CA"}}),
         "WAS Triple Play/Phone", 1},
        {"Triple Play without satellite",
         Log({{.dxcc = "291", .mode = "FT8", .lotw = "Y", .state = "CA", .prop = "SAT"}}),
         "WAS Triple Play/Digital", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to outlive the pointer taken from it on the next line.
        const std::vector<AwardProgress> awards = Progress(c.log, c.by);
        const AwardProgress* award = FindPart(awards, c.award);
        // A misspelt award name ends the test here, before the null pointer is used.
        ASSERT_NE(award, nullptr) << c.award;
        EXPECT_EQ(award->count, c.count);
    }
}

TEST_F(AwardProgressTest, EveryAwardByNameWithItsTarget) {
    // One unconfirmed contact is enough, since an award is listed whether or not anything counts
    // for it.
    const std::vector<AwardProgress> awards = Progress(Log({{.dxcc = "7"}}));
    std::vector<std::string> names;
    for (const AwardProgress& award : awards) names.push_back(award.award);
    // The comparison covers the order as well as the names, so an award added or moved has to be
    // added or moved here too.
    const std::vector<std::string> expected = {"DXCC Mixed",
                                               "DXCC Phone",
                                               "DXCC CW",
                                               "DXCC Digital",
                                               "DXCC 160M",
                                               "DXCC 80M",
                                               "DXCC 40M",
                                               "DXCC 30M",
                                               "DXCC 20M",
                                               "DXCC 17M",
                                               "DXCC 15M",
                                               "DXCC 12M",
                                               "DXCC 10M",
                                               "DXCC 6M",
                                               "DXCC 2M",
                                               "DXCC Satellite",
                                               "5BDXCC",
                                               "DXCC Challenge",
                                               "DXCC Honor Roll Mixed",
                                               "DXCC Honor Roll Phone",
                                               "DXCC Honor Roll CW",
                                               "DXCC Honor Roll Digital",
                                               "#1 Honor Roll Mixed",
                                               "#1 Honor Roll Phone",
                                               "#1 Honor Roll CW",
                                               "#1 Honor Roll Digital",
                                               "WAS Mixed",
                                               "WAS Phone",
                                               "WAS CW",
                                               "WAS Digital",
                                               "WAS 160M",
                                               "WAS 80M",
                                               "WAS 40M",
                                               "WAS 30M",
                                               "WAS 20M",
                                               "WAS 17M",
                                               "WAS 15M",
                                               "WAS 12M",
                                               "WAS 10M",
                                               "WAS 6M",
                                               "WAS 2M",
                                               "WAS Satellite",
                                               "5BWAS",
                                               "WAS Triple Play"};
    EXPECT_EQ(names, expected);

    // The built-in list holds 340 current entities.
    const struct {
        const char* award;
        // The Honor Roll and #1 targets follow the number of current entities: 340 for #1 and nine
        // fewer, 331, for the Honor Roll. An award with parts has the sum of theirs: 5 x 100 for
        // 5BDXCC, 5 x 50 for 5BWAS and 3 x 50 for Triple Play.
        int target;
        // Zero for an award that is counted as a whole.
        std::size_t parts;
    } targets[] = {{"DXCC Mixed", 100, 0},
                   {"DXCC Challenge", 1000, 0},
                   {"DXCC Honor Roll CW", 331, 0},
                   {"#1 Honor Roll Mixed", 340, 0},
                   {"WAS 6M", 50, 0},
                   {"5BDXCC", 500, 5},
                   {"5BWAS", 250, 5},
                   {"WAS Triple Play", 150, 3}};
    for (const auto& t : targets) {
        SCOPED_TRACE(t.award);
        const AwardProgress* award = Find(awards, t.award);
        ASSERT_NE(award, nullptr);
        EXPECT_EQ(award->target, t.target);
        EXPECT_EQ(award->parts.size(), t.parts);
    }
    std::vector<std::string> parts;
    for (const AwardProgress& part : Find(awards, "WAS Triple Play")->parts)
        parts.push_back(part.award);
    EXPECT_EQ(parts, (std::vector<std::string>{"Phone", "CW", "Digital"}));
}

TEST_F(AwardProgressTest, EarnedAtTheTarget) {
    // The first 99 or 100 entities of the list, each confirmed once.
    std::string log99;
    // The entities come from the reference list, so the test holds no names of its own. The
    // contacts have no date, which does not keep them from counting.
    for (int i = 0; i < 99; ++i)
        log99 += Record({{"CALL", "K" + std::to_string(i)},
                         {"COUNTRY", reference.Country()[static_cast<std::size_t>(i)]},
                         {"BAND", "20M"},
                         {"MODE", "CW"},
                         {"QSL_RCVD", "Y"}});
    // Index 99 is the hundredth entity, the one that reaches the target of 100.
    const std::string log100 = log99 + Record({{"CALL", "K99"},
                                               {"COUNTRY", reference.Country()[99]},
                                               {"BAND", "20M"},
                                               {"MODE", "CW"},
                                               {"QSL_RCVD", "Y"}});
    // 99 confirmed must not earn the award and 100 must, so earned means that the count has
    // reached the target and need not pass it.
    for (const auto& [log, count, earned] :
         {std::tuple{log99, 99, false}, std::tuple{log100, 100, true}}) {
        const std::vector<AwardProgress> awards = Progress(log);
        for (const char* name : {"DXCC Mixed", "DXCC CW", "DXCC 20M"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(Find(awards, name)->count, count);
            EXPECT_EQ(Find(awards, name)->earned, earned);
        }
        // The contacts are all CW, so Phone gets nothing from them.
        EXPECT_FALSE(Find(awards, "DXCC Phone")->earned);
        // Current entities that are not confirmed: 340 - 99 = 241, then 240. No deleted entity was
        // worked here, which would have added a row.
        EXPECT_EQ(Find(awards, "DXCC Mixed")->missing.size(), 340u - count);
    }
}

TEST_F(AwardProgressTest, MissingListsWorkedFirstWithTheCallsToAsk) {
    // Japan and Albania worked, unconfirmed; Austria confirmed; one Albania contact too early.
    const std::vector<AwardProgress> awards =
        Progress(Log({{.dxcc = "339", .call = "JA1A"},
                      {.dxcc = "339", .call = "JA1B"},
                      {.dxcc = "7", .date = "19400101", .call = "ZA1OLD"},
                      {.dxcc = "7", .call = "ZA1NEW"},
                      {.dxcc = "206", .card = "Y", .call = "OE1A"},
                      {.dxcc = "23", .date = "19900101", .call = "VK9ZZ"}}),
                 ConfirmedBy::Any, 5);
    const AwardProgress& mixed = *Find(awards, "DXCC Mixed");
    // Only Austria has a card; a worked contact without one does not raise the count.
    EXPECT_EQ(mixed.count, 1);
    // Worked rows come first and unworked ones after them, in alphabetical order within both
    // groups. Blenheim Reef, though deleted, is here because it was worked while it could count.
    EXPECT_EQ(Names(mixed.missing, 5),
              (std::vector<std::string>{"Albania", "Blenheim Reef", "Japan", "Afghanistan",
                                        "Agalega & St. Brandon"}));
    ASSERT_GE(mixed.missing.size(), 4u);
    EXPECT_TRUE(mixed.missing[0].worked);
    // ZA1OLD dates from 1940, before DXCC begins on 1945-11-15, so a card from that station would
    // not help and its call is left out.
    EXPECT_EQ(mixed.missing[0].calls, std::vector<std::string>{"ZA1NEW"});
    EXPECT_EQ(mixed.missing[2].calls, (std::vector<std::string>{"JA1A", "JA1B"}));
    // As many calls as asked for, the early contact skipped before the count.
    const std::vector<AwardProgress> one = BuildAwardProgress(Result(), ConfirmedBy::Any, 1);
    EXPECT_EQ(one.front().missing[0].calls, std::vector<std::string>{"ZA1NEW"});
    // With room for one call, the first in the log is taken.
    EXPECT_EQ(one.front().missing[2].calls, std::vector<std::string>{"JA1A"});
    EXPECT_FALSE(mixed.missing[3].worked);
    EXPECT_TRUE(mixed.missing[3].calls.empty());
    // The missing current entities: all but Austria; the deleted one only as worked.
    EXPECT_EQ(mixed.missing.size(), 339u + 1u);
    // Searches the whole missing list by name, for checks where the position does not matter.
    const auto listed = [](const AwardProgress& award, std::string_view name) {
        return std::any_of(award.missing.begin(), award.missing.end(),
                           [&](const MissingRow& row) { return row.name == name; });
    };
    EXPECT_FALSE(listed(mixed, "Austria"));
    // The Honor Roll goes by current entities, so the deleted one that DXCC Mixed lists as missing
    // must not appear there.
    EXPECT_FALSE(listed(*Find(awards, "DXCC Honor Roll Mixed"), "Blenheim Reef"));
    // A contact before the award's date is not worked for it: Albania is unworked on Phone too.
    EXPECT_TRUE(Find(awards, "DXCC Challenge")->missing.empty());
    // Tells an award that keeps no missing list from one with nothing left to work; the empty
    // vector alone would look the same in both cases.
    EXPECT_FALSE(Find(awards, "DXCC Challenge")->listsMissing);
    // Without calls asked for, none are read.
    EXPECT_TRUE(BuildAwardProgress(Result(), ConfirmedBy::Any).front().missing[0].calls.empty());
}

// One state can be at a different stage in each part, yet the award shows a single missing row for
// it.
TEST_F(AwardProgressTest, AnAwardOfPartsSumsThemUpToEachTarget) {
    // California on 80M and 40M, Texas worked on 20M only.
    std::string log = Log({{.dxcc = "291", .band = "80M", .card = "Y", .state = "CA"},
                           {.dxcc = "291", .band = "40M", .card = "Y", .state = "CA"},
                           {.dxcc = "291", .band = "20M", .state = "TX", .call = "W5A"}});
    // Calls have to be asked for here, or the Texas row checked at the end would have none.
    const std::vector<AwardProgress> awards = Progress(log, ConfirmedBy::Any, 5);
    const AwardProgress& fiveBand = *Find(awards, "5BWAS");
    std::vector<int> counts;
    for (const AwardProgress& part : fiveBand.parts) counts.push_back(part.count);
    // The parts start with 80M and 40M, where California is confirmed. 20M stays at 0 because the
    // Texas contact there has no card.
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 0, 0, 0}));
    // The parts are added up, so California counts twice: 1 + 1 = 2 towards 250.
    EXPECT_EQ(fiveBand.count, 2);
    EXPECT_FALSE(fiveBand.earned);
    // Texas waits for a card on 20M; California needs contacts on three bands, so it stands
    // among the unworked.
    EXPECT_EQ(Names(fiveBand.missing, 6),
              (std::vector<std::string>{"Texas", "Alabama", "Alaska", "Arizona", "Arkansas",
                                        "California"}));
    // No state is confirmed on the five bands, so all fifty are still missing, California among
    // them.
    EXPECT_EQ(fiveBand.missing.size(), 50u);
    EXPECT_EQ(fiveBand.missing[0].calls, std::vector<std::string>{"W5A"});
}

}  // namespace
}  // namespace zelvora
