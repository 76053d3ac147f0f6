/*
 * Measures the tallies of one finished analysis against each award rule and collects the rows
 * still missing. BuildAwardProgress takes the awards in their fixed order through one
 * ProgressBuilder; Build sends each rule to Part, which asks StateOf about a row and CallsToAsk
 * for its stations, and MissingOfParts merges the parts of a divided award. The builder shares the
 * chosen confirmation sources and a cache of call lists between awards. Row names are passed on as
 * views, so keep the result alive as long as the progress made from it.
 */
#include "engine/AwardProgress.h"

#include <algorithm>
#include <map>
#include <utility>

namespace zelvora {

namespace {

// What one rule finds for one row. columnsConfirmed counts a column once, however many modes
// confirm it; a rule with perColumn adds that number up, the others add 1 for a confirmed row.
struct RowState {
    bool worked = false;
    bool confirmed = false;
    int columnsConfirmed = 0;
};

// The place of each row of the kind in the lists' order.
std::vector<int> RowsInListOrder(const AnalysisResult& result, AnalysisKind kind) {
    std::vector<int> rows(static_cast<std::size_t>(result.RowCount(kind)));
    for (int place = 0; place < result.RowCount(kind); ++place)
        rows[static_cast<std::size_t>(place)] = result.RowAt(kind, place);
    return rows;
}

// The first date of the rule's contacts with the row: a state counts from its statehood.
AwardDate FirstDate(const AwardRule& rule, int row) {
    // The later date wins: Alaska counts from 19590103, but under a rule that starts on 20090101
    // it counts from 20090101.
    return rule.kind == AnalysisKind::WAS ? std::max(rule.from, StateFrom(row)) : rule.from;
}

class ProgressBuilder {
  public:
    ProgressBuilder(const AnalysisResult& result, ConfirmedBy by, std::size_t callsPerRow)
        : result_(result), sources_(SourcesOf(by)), callsPerRow_(callsPerRow) {}

    // An award must have at least one part, and its parts must be of one kind, since the kind of
    // the first one orders the merged list.
    AwardProgress Build(const AwardDefinition& award) {
        if (award.parts.size() == 1 && !award.listsParts) return Part(award.parts.front());
        AwardProgress out;
        out.award = award.name;
        out.earned = true;
        for (const AwardRule& rule : award.parts) {
            AwardProgress part = Part(rule);
            // A surplus in one part must not hide a gap in another: 120 on one band and 90 on four
            // others, each with a target of 100, give 100 + 4 x 90 = 460 of 500.
            out.count += std::min(part.count, part.target);
            out.target += part.target;
            out.earned = out.earned && part.earned;
            out.parts.push_back(std::move(part));
        }
        out.missing = MissingOfParts(out.parts, award.parts.front().kind);
        return out;
    }

  private:
    RowState StateOf(const AwardRule& rule, int row) const {
        const AwardDate from = FirstDate(rule, row);
        const unsigned sources = rule.lotwOnly ? LotwSource : sources_;
        RowState state;
        for (int column = 0; column < AwardColumns; ++column) {
            if (!rule.columns.test(static_cast<std::size_t>(column))) continue;
            bool confirmedHere = false;
            for (int mode = 0; mode < Modes; ++mode) {
                if (!rule.modes.test(static_cast<std::size_t>(mode))) continue;
                const AwardFacts& facts = rule.kind == AnalysisKind::DX
                                              ? result_.Awards.Entity(row, column, mode)
                                              : result_.Awards.State(row, column, mode);
                // The test against NeverDate is needed because `from` can be NeverDate itself, and
                // a fact without a date would then pass the >= comparison.
                if (facts.worked != NeverDate && facts.worked >= from) state.worked = true;
                const bool lotw =
                    (sources & LotwSource) != 0 && facts.lotw != NeverDate && facts.lotw >= from;
                const bool card =
                    (sources & CardSource) != 0 && facts.card != NeverDate && facts.card >= from;
                confirmedHere = confirmedHere || lotw || card;
            }
            if (confirmedHere) {
                state.confirmed = true;
                ++state.columnsConfirmed;
            }
        }
        return state;
    }

    AwardProgress Part(const AwardRule& rule) {
        AwardProgress out;
        out.award = rule.name;
        out.listsMissing = !rule.perColumn;
        const int current = CurrentEntities(result_);
        out.target = rule.targetKind == AwardTarget::HonorRoll    ? current - HonorRollMargin
                     : rule.targetKind == AwardTarget::AllCurrent ? current
                                                                  : rule.target;
        // With a short country list the margin could take the target to zero or below, as in 5 - 9
        // = -4, and the award would be earned with nothing confirmed.
        out.target = std::max(out.target, 1);
        std::vector<MissingRow> unworked;
        for (const int row : RowsInListOrder(result_, rule.kind)) {
            const bool deleted = result_.IsDeleted(rule.kind, row);
            if (deleted && rule.currentOnly) continue;
            const RowState state = StateOf(rule, row);
            out.count += rule.perColumn ? state.columnsConfirmed : state.confirmed ? 1 : 0;
            if (state.confirmed || !out.listsMissing) continue;
            // A deleted entity cannot be worked any more.
            if (!state.worked && deleted) continue;
            MissingRow missing{result_.RowName(rule.kind, row), state.worked, {}};
            if (state.worked && callsPerRow_ > 0) missing.calls = CallsToAsk(rule, row);
            (state.worked ? out.missing : unworked).push_back(std::move(missing));
        }
        out.missing.insert(out.missing.end(), std::make_move_iterator(unworked.begin()),
                           std::make_move_iterator(unworked.end()));
        out.earned = out.count >= out.target;
        return out;
    }

    // The distinct calls of the row's list from the award's first date on; a list read once
    // for every award that asks it.
    std::vector<std::string> CallsToAsk(const AwardRule& rule, int row) {
        // A band that the result does not list leaves `mixed` in use.
        int band = mixed;
        for (std::size_t b = 0; b < result_.Bands.size(); ++b)
            if (result_.Bands[b] == rule.callsBand) band = static_cast<int>(b);
        const AwardDate from = FirstDate(rule, row);
        const TallyStore::SlotId slot = result_.Slot(rule.kind, row, band, rule.callsMode);
        // The first date belongs in the key: "WAS 80M" and the 80M part of 5BWAS read the same
        // slot but start on different dates. "DXCC 80M" and the 80M part of 5BDXCC agree in both
        // and share an entry. callsPerRow_ is fixed for the builder, so it needs no place in the
        // key.
        const auto key = std::make_pair(std::make_pair(rule.kind == AnalysisKind::DX, slot), from);
        if (const auto it = calls_.find(key); it != calls_.end()) return it->second;
        std::vector<std::string> calls = result_.Tallies.CallsWhere(
            slot, callsPerRow_,
            [from](std::string_view date) { return AwardDateOf(date) >= from; });
        return calls_.emplace(key, std::move(calls)).first->second;
    }

    // The rows any part misses, in the order of the lists; worked ones first.
    std::vector<MissingRow> MissingOfParts(const std::vector<AwardProgress>& parts,
                                           AnalysisKind kind) const {
        std::map<std::string_view, MissingRow> byName;
        for (const AwardProgress& part : parts)
            for (const MissingRow& row : part.missing) {
                MissingRow& merged =
                    byName.try_emplace(row.name, MissingRow{row.name, false, {}}).first->second;
                merged.worked = merged.worked || row.worked;
                // Parts can name the same station, so calls are merged without repeats and held to
                // callsPerRow_ once more.
                for (const std::string& call : row.calls)
                    if (merged.calls.size() < callsPerRow_ &&
                        std::find(merged.calls.begin(), merged.calls.end(), call) ==
                            merged.calls.end())
                        merged.calls.push_back(call);
            }
        std::vector<MissingRow> worked;
        std::vector<MissingRow> unworked;
        // Walking the rows again restores the list order, which the map lost by sorting on names.
        // Erasing an entry once it is moved from keeps a second row of the same name from adding
        // the emptied entry.
        for (const int row : RowsInListOrder(result_, kind)) {
            const auto it = byName.find(result_.RowName(kind, row));
            if (it == byName.end()) continue;
            (it->second.worked ? worked : unworked).push_back(std::move(it->second));
            byName.erase(it);
        }
        worked.insert(worked.end(), std::make_move_iterator(unworked.begin()),
                      std::make_move_iterator(unworked.end()));
        return worked;
    }

    const AnalysisResult& result_;
    const unsigned sources_;
    const std::size_t callsPerRow_;
    std::map<std::pair<std::pair<bool, TallyStore::SlotId>, AwardDate>, std::vector<std::string>>
        calls_;
};

}  // namespace

int CurrentEntities(const AnalysisResult& result) {
    return static_cast<int>(std::count_if(result.Entities.begin(), result.Entities.end(),
                                          [](const EntityRow& row) { return !row.deleted; }));
}

std::vector<AwardProgress> BuildAwardProgress(const AnalysisResult& result, ConfirmedBy by,
                                              std::size_t callsPerRow) {
    ProgressBuilder builder(result, by, callsPerRow);
    std::vector<AwardProgress> out;
    for (const AwardDefinition& award : ArrlAwards()) out.push_back(builder.Build(award));
    return out;
}

}  // namespace zelvora
