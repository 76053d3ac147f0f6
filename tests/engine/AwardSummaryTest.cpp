/*
 * Checks the award summary, a grid of confirmed, worked and needed counts by band and mode, in two
 * independent ways. One test compares each cell with the lengths of the result lists built from
 * the same analysis, over an example log and a generated one; the other uses a small handwritten
 * log whose counts can be worked out by hand. Log text goes through Analyze, and the summaries and
 * lists are then built from Result(). The band list is shared state in the reference data, so a
 * test that changes it does so before analyzing, and analyzes again after each change.
 */
#include <gtest/gtest.h>

#include <optional>

#include "EngineTest.h"
#include "engine/AwardSummary.h"
#include "reference/ReferenceTables.h"

namespace zelvora {
namespace {

using test::Record;

// A log that touches every band of both lists, bands of neither, every mode class, US states,
// a deleted entity by its code, contacts without a call and both confirmation fields.
std::string GeneratedLog(const std::vector<std::string>& countries) {
    const char* bands[] = {"2190M", "630M", "160M", "80M",  "60M", "40M", "30M",
                           "20M",   "17M",  "15M",  "12M",  "10M", "6M",  "2M",
                           "1.25M", "70CM", "33CM", "23CM", "11M", "4M",  ""};
    const char* modes[] = {"CW", "SSB", "FM", "FT8", "RTTY", "", "XYZ"};
    const char* states[] = {"ME", "TX", "CA", "NH", "AK", "HI", "XX", ""};
    std::string log;
    for (int i = 0; i < 900; ++i) {
        // Calls repeat after 211 contacts, so 900 records bring the same station back several
        // times; every 29th record has no call at all.
        const std::string call = i % 29 == 0 ? "" : "K" + std::to_string(i % 211);
        const std::string band = bands[(i * 7) % std::size(bands)];
        // 5 and 7 share no factor, so the index visits all the modes (0, 5, 3, 1, 6, 4, 2), the
        // empty and the unknown one included.
        const std::string mode = modes[(i * 5) % std::size(modes)];
        const std::string qsl = i % 3 == 0 ? "Y" : "N";
        if (i % 4 == 0) {
            // Contacts with DXCC 291 carry only the LoTW field and those placed by country name
            // only the card field, so the confirmation choices have different contacts to count.
            log += Record({{"CALL", call},
                           {"DXCC", "291"},
                           {"STATE", states[i % std::size(states)]},
                           {"BAND", band},
                           {"MODE", mode},
                           {"LOTW_QSL_RCVD", qsl}});
        } else if (i % 97 == 1) {
            // Reached for i = 1, 98, 195 and so on, except where i is a multiple of 4 (292, 680),
            // which the branch above takes. These contacts carry no confirmation field.
            log += Record({{"CALL", call}, {"DXCC", "81"}, {"BAND", band}, {"MODE", mode}});
        } else {
            // The list must hold at least 120 names, as the index is not checked against its size.
            // 37 shares no factor with 120, so the picks spread over those names instead of
            // circling among a few.
            const std::string& country = countries[(static_cast<std::size_t>(i) * 37) % 120];
            log += Record({{"CALL", call},
                           {"COUNTRY", country},
                           {"BAND", band},
                           {"MODE", mode},
                           {"QSL_RCVD", qsl}});
        }
    }
    return log;
}

class AwardSummaryTest : public test::EngineTest {
  protected:
    // Every cell must be the lengths of the lists that band and mode show, under each choice
    // of confirmations.
    void ExpectCellsAreListLengths() {
        for (const ConfirmedBy by : {ConfirmedBy::Any, ConfirmedBy::Lotw, ConfirmedBy::Card})
            for (const AnalysisKind kind : {AnalysisKind::DX, AnalysisKind::WAS})
                ExpectCellsAreListLengths(kind, by);
    }
    void ExpectCellsAreListLengths(AnalysisKind kind, ConfirmedBy by) {
        const AwardSummary summary = BuildAwardSummary(Result(), kind, by);
        // These two size checks guard the indexing below. A failed ASSERT leaves only this helper,
        // so the caller still goes on to the next kind and confirmation choice.
        ASSERT_EQ(summary.Bands.size(), static_cast<std::size_t>(reference.Bands));
        ASSERT_EQ(summary.Cells.size(), summary.Bands.size());
        for (int b = 0; b < reference.Bands; ++b) {
            EXPECT_EQ(summary.Bands[static_cast<std::size_t>(b)],
                      reference.Band[static_cast<std::size_t>(b)]);
            for (int m = 0; m < Modes; ++m) {
                const ResultLists lists = BuildResultLists(Result(), kind, b, m, by);
                // The order is confirmed, worked, needed. Worked includes confirmed, while the
                // lists keep the two apart, so their lengths are added: one confirmed and one
                // unconfirmed state give {1, 2, ...}.
                const SummaryCounts expected{
                    static_cast<int>(lists.Confirmed.size()),
                    static_cast<int>(lists.Confirmed.size() + lists.Unconfirmed.size()),
                    static_cast<int>(lists.Needed.size())};
                EXPECT_EQ(summary.Cells[static_cast<std::size_t>(b)][static_cast<std::size_t>(m)],
                          expected)
                    << lists.AnalysisTypeLabel;
            }
        }
    }
};

TEST_F(AwardSummaryTest, CellsAreTheListLengthsOnEveryBandAndMode) {
    std::vector<std::string> countries = reference.Country();
    const std::string exampleText =
        test::ReadWholeFile(std::string(ZELVORA_EXAMPLES) + "/sample-log.adi");
    // An empty example would leave the comparison with next to nothing to compare, and it could
    // pass unnoticed.
    ASSERT_FALSE(exampleText.empty());
    const struct {
        const char* name;
        std::string log;
    } logs[] = {{"example log", exampleText}, {"generated log", GeneratedLog(countries)}};
    for (const auto& [name, log] : logs)
        for (const bool extended : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << name << (extended ? ", more bands" : ", basic bands"));
            // Must come before Analyze: the helper takes its band count from the reference data
            // and compares it with a summary of the analyzed result, so both need the same list.
            reference.SetBandList(extended);
            ASSERT_TRUE(Analyze(log));
            ExpectCellsAreListLengths();
        }
}

TEST_F(AwardSummaryTest, BandSlotsAndChallenge) {
    ASSERT_TRUE(Analyze(
        Record({{"CALL", "ZA1A"},
                {"COUNTRY", "Albania"},
                {"BAND", "20M"},
                {"MODE", "CW"},
                {"QSL_RCVD", "Y"}}) +
        Record({{"CALL", "ZA1B"}, {"COUNTRY", "Albania"}, {"BAND", "20M"}, {"MODE", "SSB"}}) +
        Record({{"CALL", "ZA1C"}, {"COUNTRY", "Albania"}, {"BAND", "40M"}, {"MODE", "SSB"}}) +
        Record({{"CALL", "JA1A"},
                {"COUNTRY", "Japan"},
                {"BAND", "60M"},
                {"MODE", "FT8"},
                {"LOTW_QSL_RCVD", "Y"}}) +
        Record({{"CALL", "JA1B"},
                {"COUNTRY", "Japan"},
                {"BAND", "2M"},
                {"MODE", "FM"},
                {"QSL_RCVD", "Y"}}) +
        Record({{"CALL", "JA1C"}, {"COUNTRY", "Japan"}, {"BAND", "70CM"}, {"QSL_RCVD", "Y"}}) +
        Record({{"CALL", "VE1A"},
                {"COUNTRY", "Canada"},
                {"BAND", "160M"},
                {"MODE", "CW"},
                {"QSL_RCVD", "Y"}}) +
        Record({{"CALL", "VE1B"}, {"COUNTRY", "Canada"}, {"BAND", "6M"}, {"QSL_RCVD", "Y"}}) +
        Record({{"CALL", "VE1C"}, {"COUNTRY", "Canada"}, {"BAND", "11M"}, {"QSL_RCVD", "Y"}}) +
        Record({{"CALL", "K1A"},
                {"DXCC", "291"},
                {"STATE", "ME"},
                {"BAND", "20M"},
                {"QSL_RCVD", "Y"}}) +
        Record({{"CALL", "K1B"}, {"DXCC", "291"}, {"STATE", "TX"}, {"BAND", "17M"}}) +
        Record({{"CALL", "DL1A"}, {"DXCC", "81"}, {"BAND", "20M"}, {"QSL_RCVD", "Y"}}) +
        Record({{"CALL", "DL1B"}, {"DXCC", "81"}, {"BAND", "40M"}})));

    // Confirmed slots: Albania 20M, Japan 60M and 2M, Canada 160M and 6M, United States 20M;
    // worked adds Albania 40M and United States 17M. 11M is in no band list, 70CM only in the
    // extended one; 60M and 2M are no Challenge bands. Germany (DXCC 81) is a deleted entity:
    // listed where worked, in no slot.
    const AwardSummary dx = BuildAwardSummary(Result(), AnalysisKind::DX);
    const int rows = static_cast<int>(Result().Entities.size());  // the loaded list and Germany
    EXPECT_EQ(dx.Bands.front(), "Mixed");
    // Albania, Japan, Canada, United States and Germany each have a confirmed contact on some
    // band, so confirmed equals worked. Canada's 11M contact adds no entity.
    EXPECT_EQ(dx.Cells[0][any], (SummaryCounts{5, 5, rows - 5}));
    EXPECT_EQ(dx.Cells[6][any].Confirmed, 3);  // 20M: Albania, United States, Germany
    // The United States and Germany contacts on 20M have no mode, so they count under any mode but
    // not here.
    EXPECT_EQ(dx.Cells[6][1].Confirmed, 1);    // 20M CW: Albania
    // 20M Phone: Albania worked; Germany, not worked there, is not listed as needed.
    EXPECT_EQ(dx.Cells[6][2], (SummaryCounts{0, 1, rows - 2}));

    const AwardSummary was = BuildAwardSummary(Result(), AnalysisKind::WAS);
    // Maine is confirmed and Texas only worked, which leaves 48 of the 50 states.
    EXPECT_EQ(was.Cells[0][any], (SummaryCounts{1, 2, 48}));
    EXPECT_EQ(was.BandSlotsConfirmed, 1);
    // Maine on 20M and Texas on 17M; only the first is confirmed.
    EXPECT_EQ(was.BandSlotsWorked, 2);
    EXPECT_FALSE(was.Challenge.has_value());

    // The slots on each band list; the extended one adds 70CM.
    const struct {
        bool extended;
        // Left empty where the number of bands is not checked; the 19 includes the leading "Mixed"
        // row.
        std::optional<std::size_t> bands;
        int slotsConfirmed, slotsWorked, challenge;
    } bandLists[] = {
        {.extended = false, .bands = {}, .slotsConfirmed = 6, .slotsWorked = 8, .challenge = 4},
        {.extended = true, .bands = 19U, .slotsConfirmed = 7, .slotsWorked = 9, .challenge = 4},
    };
    // Read once before the loop, so both passes analyze the same text. The name is relative and
    // depends on the working folder.
    const std::string log = test::ReadWholeFile("log.adi");
    for (const auto& list : bandLists) {
        SCOPED_TRACE(list.extended ? "more bands" : "basic bands");
        reference.SetBandList(list.extended);
        ASSERT_TRUE(Analyze(log));
        const AwardSummary summary = BuildAwardSummary(Result(), AnalysisKind::DX);
        if (list.bands) {
            EXPECT_EQ(summary.Bands.size(), *list.bands);
        }
        EXPECT_EQ(summary.BandSlotsConfirmed, list.slotsConfirmed);
        EXPECT_EQ(summary.BandSlotsWorked, list.slotsWorked);
        // An empty optional never equals a number, so this also checks that a DX summary has a
        // Challenge count.
        EXPECT_EQ(summary.Challenge, list.challenge);
    }
}

}  // namespace
}  // namespace zelvora
