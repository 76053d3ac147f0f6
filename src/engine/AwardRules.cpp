/*
 * Writes the awards down as data; ArrlAwards builds the list afresh on each call, and the counting
 * is done elsewhere. Rule fills in what the awards share, Plain wraps one rule as an award, and
 * AddPlainAwards and FiveBandAward make whole families from the band and mode tables. ArrlAwards
 * then adjusts the fields in which an award differs before moving it into the list. The order of
 * the pushes is the order of the awards.
 */
#include "engine/AwardRules.h"

#include <array>

namespace zelvora {

namespace {

constexpr AwardDate DxccFrom = 19451115;
constexpr AwardDate FiveBandWasFrom = 19700101;
constexpr AwardDate TriplePlayFrom = 20090101;

constexpr std::array<std::string_view, 11> SingleBandAwards = {
    "160M", "80M", "40M", "30M", "20M", "17M", "15M", "12M", "10M", "6M", "2M"};
constexpr std::array<std::string_view, 5> FiveBands = {"80M", "40M", "20M", "15M", "10M"};
constexpr std::array<std::string_view, 10> ChallengeBands = {"160M", "80M", "40M", "30M", "20M",
                                                             "17M",  "15M", "12M", "10M", "6M"};

struct ModeAward {
    std::string_view name;
    int mode;
};
constexpr std::array<ModeAward, 4> ModeAwards = {
    {{"Mixed", AnyMode}, {"Phone", VoiceMode}, {"CW", CwMode}, {"Digital", DigitalMode}}};

// The band must have a column of its own: bitset::set throws std::out_of_range for a position
// outside the set.
std::bitset<AwardColumns> Column(std::string_view band) {
    std::bitset<AwardColumns> columns;
    columns.set(static_cast<std::size_t>(AwardColumnOf(band)));
    return columns;
}

std::bitset<AwardColumns> SatelliteOnly() {
    return std::bitset<AwardColumns>().set(static_cast<std::size_t>(SatelliteColumn));
}

std::bitset<AwardColumns> AllColumns() {
    return std::bitset<AwardColumns>().set();
}

std::bitset<AwardColumns> Terrestrial() {
    return AllColumns().reset(static_cast<std::size_t>(SatelliteColumn));
}

// A mode award counts its own class; Mixed counts every class, unknown modes too.
std::bitset<Modes> ModesOf(int mode) {
    std::bitset<Modes> modes;
    if (mode == AnyMode)
        modes.set();
    else
        modes.set(static_cast<std::size_t>(mode));
    return modes;
}

AwardRule Rule(std::string name, AnalysisKind kind, std::bitset<AwardColumns> columns, int mode,
               int target) {
    AwardRule rule;
    rule.name = std::move(name);
    rule.kind = kind;
    rule.columns = columns;
    rule.modes = ModesOf(mode);
    rule.callsMode = mode;
    // WAS has no common first date; StateFrom supplies one for the states that need it.
    rule.from = kind == AnalysisKind::DX ? DxccFrom : NeverDate;
    rule.target = target;
    return rule;
}

AwardDefinition Plain(AwardRule rule) {
    AwardDefinition award;
    // The name is copied before the rule is moved from; the other order would lose it.
    award.name = rule.name;
    award.parts.push_back(std::move(rule));
    return award;
}

// "DXCC Mixed" ... "DXCC Digital" over `modeColumns`, one award per band, then the satellite
// award; the same for WAS.
void AddPlainAwards(std::vector<AwardDefinition>& awards, std::string_view prefix,
                    AnalysisKind kind, std::bitset<AwardColumns> modeColumns, int target) {
    const std::string name = std::string(prefix) + " ";
    for (const ModeAward& m : ModeAwards)
        awards.push_back(
            Plain(Rule(name + std::string(m.name), kind, modeColumns, m.mode, target)));
    for (const std::string_view band : SingleBandAwards) {
        AwardRule rule = Rule(name + std::string(band), kind, Column(band), AnyMode, target);
        // callsBand is a view, and it may keep `band` because the table holds string literals,
        // which live as long as the program.
        rule.callsBand = band;
        awards.push_back(Plain(std::move(rule)));
    }
    awards.push_back(Plain(Rule(name + "Satellite", kind, SatelliteOnly(), AnyMode, target)));
}

// 5BDXCC and 5BWAS: a part for each band of FiveBands.
AwardDefinition FiveBandAward(std::string name, AnalysisKind kind, int target) {
    AwardDefinition award{std::move(name), {}, true};
    for (const std::string_view band : FiveBands) {
        AwardRule part = Rule(std::string(band), kind, Column(band), AnyMode, target);
        part.callsBand = band;
        award.parts.push_back(std::move(part));
    }
    return award;
}

}  // namespace

// The row numbers are places in the state table counted from 0, so they must change with its
// order.
AwardDate StateFrom(int stateRow) {
    if (stateRow == 1) return 19590103;   // Alaska
    if (stateRow == 10) return 19590821;  // Hawaii
    return NeverDate;
}

std::vector<AwardDefinition> ArrlAwards() {
    constexpr auto DX = AnalysisKind::DX;
    constexpr auto WAS = AnalysisKind::WAS;
    std::vector<AwardDefinition> awards;

    AddPlainAwards(awards, "DXCC", DX, AllColumns(), 100);
    AwardDefinition fiveBand = FiveBandAward("5BDXCC", DX, 100);
    // Rule leaves currentOnly false, so the plain DXCC awards above count deleted entities while
    // these parts do not.
    for (AwardRule& part : fiveBand.parts) part.currentOnly = true;
    awards.push_back(std::move(fiveBand));

    std::bitset<AwardColumns> challengeColumns;
    for (const std::string_view band : ChallengeBands) challengeColumns |= Column(band);
    // An entity confirmed on 20M and 15M adds 2 towards the 1000. ChallengeBands has neither 60M
    // nor 2M, so a confirmation there adds nothing.
    AwardRule challenge = Rule("DXCC Challenge", DX, challengeColumns, AnyMode, 1000);
    challenge.currentOnly = true;
    challenge.perColumn = true;
    awards.push_back(Plain(std::move(challenge)));

    for (const bool top : {false, true})
        for (const ModeAward& m : ModeAwards) {
            const std::string name =
                (top ? "#1 Honor Roll " : "DXCC Honor Roll ") + std::string(m.name);
            // The target of 0 is not used: with these target kinds the number comes from the
            // country list when progress is built, so 340 current entities give 331 for the Honor
            // Roll and 340 for #1.
            AwardRule rule = Rule(name, DX, AllColumns(), m.mode, 0);
            rule.currentOnly = true;
            rule.targetKind = top ? AwardTarget::AllCurrent : AwardTarget::HonorRoll;
            awards.push_back(Plain(std::move(rule)));
        }

    // Unlike the DXCC mode awards above, those of WAS leave the satellite column out.
    AddPlainAwards(awards, "WAS", WAS, Terrestrial(), 50);
    AwardDefinition fiveBandWas = FiveBandAward("5BWAS", WAS, 50);
    // This date is later than both statehood dates, so it holds for Alaska and Hawaii too.
    for (AwardRule& part : fiveBandWas.parts) part.from = FiveBandWasFrom;
    awards.push_back(std::move(fiveBandWas));

    AwardDefinition triplePlay{"WAS Triple Play", {}, true};
    std::bitset<AwardColumns> noSixty = Terrestrial();
    noSixty.reset(static_cast<std::size_t>(AwardColumnOf("60M")));
    for (const ModeAward& m : ModeAwards) {
        if (m.mode == AnyMode) continue;
        AwardRule part = Rule(std::string(m.name), WAS, noSixty, m.mode, 50);
        part.from = TriplePlayFrom;
        part.lotwOnly = true;
        triplePlay.parts.push_back(std::move(part));
    }
    awards.push_back(std::move(triplePlay));
    return awards;
}

}  // namespace zelvora
