/*
 * Feeds small ADIF logs to the engine and compares the lists built from the result (confirmed,
 * worked but unconfirmed, needed) with rows, labels and counts worked out by hand. A test joins
 * Record texts into a log, passes it to Analyze, and then has DX or WAS turn the stored result
 * into lists for one band and mode. Many checks rest on a sum: a loaded row stands in one of the
 * three lists, so their sizes add up to 340 entities with the built-in list, or to 50 states. A
 * worked deleted entity adds a row of its own to that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "EngineTest.h"
#include "engine/ResultLists.h"
#include "reference/AdifEntityNames.h"
#include "reference/ReferenceTables.h"

namespace zelvora {
namespace {

using test::Record;

// DX and WAS keep nothing: each call builds fresh lists from whatever Result() holds at that
// moment. They must therefore come after Analyze, and after a second Analyze they show the later
// log.
class ResultListsTest : public test::EngineTest {
  protected:
    // Band and mode are indexes, and 0 means no restriction. Mode 1 is CW, 2 is Phone and 3 is
    // digital. Band 6 is 20M and 8 is 15M in the list the tests start with, but higher indexes
    // depend on the list: 2M is 12 in the short one and 14 in the extended one.
    ResultLists DX(int band = mixed, int mode = any) const {
        return BuildResultLists(Result(), AnalysisKind::DX, band, mode);
    }
    ResultLists WAS(int band = mixed, int mode = any) const {
        return BuildResultLists(Result(), AnalysisKind::WAS, band, mode);
    }
    // Compares whole lines, so an unconfirmed row has to be given with its calls. Finding "Albania
    // (X2)" thus also shows that no other call got onto that row.
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// Four contacts with three entities: both Albanian calls share one row, so there is one confirmed
// row, two unconfirmed ones and 340 - 1 - 2 = 337 needed.
TEST_F(ResultListsTest, LinesLabelsAndDetails) {
    ASSERT_TRUE(Analyze(
        Record({{"CALL", "ZA1A"},
                {"COUNTRY", "Albania"},
                {"BAND", "20M"},
                {"MODE", "CW"},
                {"QSO_DATE", "20240101"},
                {"TIME_ON", "1200"}}) +
        Record({{"CALL", "ZA1A/P"},
                {"COUNTRY", "Albania"},
                {"BAND", "40M"},
                {"MODE", "SSB"},
                {"QSO_DATE", "20240102"},
                {"TIME_ON", "1300"}}) +
        Record({{"CALL", "JA1X"},
                {"COUNTRY", "Japan"},
                {"BAND", "20M"},
                {"MODE", "FT8"},
                {"LOTW_QSL_RCVD", "Y"}}) +
        Record({{"CALL", "VE1X"}, {"COUNTRY", "Canada"}, {"BAND", "15M"}, {"MODE", "SSB"}})));

    ResultLists all = DX();
    EXPECT_EQ(all.AnalysisTypeLabel, "DX Analysis, Mixed, Any Mode");
    EXPECT_EQ(all.Confirmed, std::vector<std::string>{"Japan"});
    // A confirmed row is the bare name, while an unconfirmed one carries its calls in brackets
    // after two spaces.
    const std::vector<std::string> unconfirmed = {"Albania  (ZA1A, ZA1A/P)", "Canada  (VE1X)"};
    EXPECT_EQ(all.Unconfirmed, unconfirmed);
    // Details run parallel to Unconfirmed, one text per row. The sizes have to agree before the
    // indexing below.
    ASSERT_EQ(all.Details.size(), all.Unconfirmed.size());
    // A tab stands before each contact, and the raw 20240101 and 1200 come out as 2024-01-01 and
    // 12:00.
    EXPECT_EQ(all.Details[0],
              "Albania:\tZA1A, 20M, CW, 2024-01-01, 12:00\tZA1A/P, 40M, SSB, 2024-01-02, 13:00");
    // The missing date and time keep their places, so a contact always shows five columns, here
    // with the last two empty.
    EXPECT_EQ(all.Details[1], "Canada:\tVE1X, 15M, SSB, , ");
    EXPECT_EQ(all.Needed.size(), 337U);
    EXPECT_EQ(all.Needed.front(), "Afghanistan");
    EXPECT_EQ(all.ConfirmedLabel, "Confirmed (1)");
    EXPECT_EQ(all.UnconfirmedLabel, "Worked But Unconfirmed (2)");
    EXPECT_EQ(all.NeededLabel, "Unworked Needed  (337)");
    EXPECT_TRUE(all.ShowClickForDetails);
    // A single LOTW_QSL_RCVD field in the whole log is enough to keep the warning away.
    EXPECT_FALSE(all.QslWarningDue);

    // On 20M in CW only ZA1A is left. ZA1A/P drops off the Albanian row, Japan's FT8 contact and
    // Canada's 15M contact do not count, and 340 - 1 = 339 rows are needed.
    ResultLists cw20 = DX(6, 1);
    EXPECT_EQ(cw20.AnalysisTypeLabel, "DX Analysis, 20M, CW");
    EXPECT_TRUE(cw20.Confirmed.empty());
    EXPECT_EQ(cw20.Unconfirmed, std::vector<std::string>{"Albania  (ZA1A)"});
    EXPECT_EQ(cw20.NeededLabel, "Unworked Needed  (339)");

    // Japan was confirmed on a digital mode only: under Phone it is needed.
    ResultLists voice = DX(mixed, 2);
    EXPECT_EQ(voice.AnalysisTypeLabel, "DX Analysis, Mixed, Phone");
    EXPECT_FALSE(Has(voice.Confirmed, "Japan"));
    EXPECT_TRUE(Has(voice.Needed, "Japan"));
    // SSB counts as Phone, so Albania keeps ZA1A/P and loses the CW call ZA1A.
    EXPECT_EQ(voice.Unconfirmed, (std::vector<std::string>{"Albania  (ZA1A/P)", "Canada  (VE1X)"}));
    EXPECT_TRUE(Has(DX(mixed, 3).Confirmed, "Japan"));
}

// The counter i runs on through all 25 contacts. The mode repeats every 4 contacts, the state
// every 2 and the confirmation every 3, so the countries get different mixtures over the same five
// bands.
TEST_F(ResultListsTest, CountsAddUpForEveryBandAndMode) {
    std::string log;
    const char* bands[] = {"160M", "20M", "2M", "70CM", "11M"};
    const char* modes[] = {"CW", "SSB", "FT8", ""};
    int i = 0;
    // "Nowhere" is not an entity of the list. Its contacts must add no row, or the sums below
    // would exceed NumOfCountries().
    for (const char* country : {"Albania", "Japan", "Canada", "Fiji", "Nowhere"})
        for (const char* band : bands) {
            log += Record({{"CALL", "X" + std::to_string(i)},
                           {"COUNTRY", country},
                           {"BAND", band},
                           {"MODE", modes[i % 4]},
                           {"STATE", i % 2 ? "TX" : "ME"},
                           {"QSL_RCVD", i % 3 ? "N" : "Y"}});
            ++i;
        }
    // The one contact with the United States, and so the only one whose STATE may count for WAS.
    log +=
        Record({{"CALL", "W1AW"}, {"COUNTRY", "United States"}, {"STATE", "CT"}, {"BAND", "20M"}});
    for (bool extended : {false, true}) {
        // The band list has to be set before Analyze, since the contacts are counted by the list
        // in force then. Set afterwards, it would leave the loop bounds and the result
        // disagreeing.
        reference.SetBandList(extended);
        ASSERT_TRUE(Analyze(log));
        for (int b = 0; b < reference.Bands; ++b)
            for (int m = 0; m < Modes; ++m) {
                SCOPED_TRACE(testing::Message() << extended << "/" << b << "/" << m);
                const ResultLists dx = DX(b, m);
                // A row that landed in two lists, or in none, would put this sum off by one,
                // whichever row it is.
                EXPECT_EQ(dx.Confirmed.size() + dx.Unconfirmed.size() + dx.Needed.size(),
                          static_cast<std::size_t>(reference.NumOfCountries()));
                EXPECT_EQ(dx.Details.size(), dx.Unconfirmed.size());
                const ResultLists was = WAS(b, m);
                EXPECT_EQ(was.Confirmed.size() + was.Unconfirmed.size() + was.Needed.size(), 50U);
                EXPECT_EQ(was.AnalysisTypeLabel,
                          "WAS Analysis, " + reference.Band[static_cast<std::size_t>(b)] + ", " +
                              std::string(Mode[static_cast<std::size_t>(m)]));
            }
        // Albania: X0 160M CW confirmed, X1 20M SSB, X2 2M FT8, X3 70CM confirmed, X4 11M CW.
        // "70CM" is a band only in the extended list, "11M" in none: both show under Mixed.
        EXPECT_TRUE(Has(DX().Confirmed, "Albania"));
        EXPECT_TRUE(Has(DX(extended ? 14 : 12).Unconfirmed, "Albania  (X2)"));
        if (extended) {
            EXPECT_TRUE(Has(DX(16).Confirmed, "Albania"));
        }
        // X0 is confirmed in CW and X4 is not: one confirmed contact decides the row.
        EXPECT_TRUE(Has(DX(mixed, 1).Confirmed, "Albania"));
        // X3 is confirmed but has an empty mode, so it counts under Any Mode alone. If it reached
        // Phone, Albania would be confirmed here instead.
        EXPECT_TRUE(Has(DX(mixed, 2).Unconfirmed, "Albania  (X1)"));
        EXPECT_TRUE(Has(DX(mixed, 3).Unconfirmed, "Albania  (X2)"));
    }
    // The X contacts carry ME or TX, yet neither state is listed, because their countries are not
    // the United States.
    EXPECT_EQ(WAS().Unconfirmed, std::vector<std::string>{"Connecticut  (W1AW)"});
}

TEST_F(ResultListsTest, BandOutsideTheListShowsUnderMixedOnly) {
    ASSERT_TRUE(Analyze(Record({{"CALL", "ZA1A"}, {"COUNTRY", "Albania"}, {"BAND", "11M"}})));
    EXPECT_EQ(DX().Unconfirmed, std::vector<std::string>{"Albania  (ZA1A)"});
    // Starts at 1 because index 0 is Mixed, the one place where the contact does show.
    for (int b = 1; b < reference.Bands; ++b) EXPECT_TRUE(DX(b).Unconfirmed.empty()) << b;
}

// The entity is looked at before the STATE field. Code 291 takes its state from STATE, Hawaii is
// itself the state whatever STATE says, and Puerto Rico counts for none.
TEST_F(ResultListsTest, WasLists) {
    ASSERT_TRUE(
        Analyze(Record({{"CALL", "K1A"}, {"DXCC", "291"}, {"STATE", "NH"}, {"QSL_RCVD", "Y"}}) +
                Record({{"CALL", "KH6A"}, {"COUNTRY", "Hawaii"}, {"STATE", "CA"}}) +
                Record({{"CALL", "KP4A"}, {"COUNTRY", "Puerto Rico"}, {"STATE", "NY"}})));
    const ResultLists was = WAS();
    EXPECT_EQ(was.AnalysisTypeLabel, "WAS Analysis, Mixed, Any Mode");
    EXPECT_EQ(was.Confirmed, std::vector<std::string>{"New Hampshire"});
    EXPECT_EQ(was.Unconfirmed, std::vector<std::string>{"Hawaii  (KH6A)"});
    // Only the call is known, so band, mode, date and time are four empty places.
    EXPECT_EQ(was.Details, std::vector<std::string>{"Hawaii:\tKH6A, , , , "});
    // 50 - 1 - 1 = 48: California and New York stay needed, as the STATE of the Hawaiian and the
    // Puerto Rican contact is not used.
    EXPECT_EQ(was.NeededLabel, "Unworked Needed  (48)");
    EXPECT_EQ(was.Needed.front(), "Alabama");
    EXPECT_EQ(was.Needed.back(), "Wyoming");
}

// With neither confirmation field in the log the lists are still built, and the flag is raised
// beside them.
TEST_F(ResultListsTest, NoConfirmationFieldsAtAll) {
    ASSERT_TRUE(Analyze(Record({{"CALL", "ZA1A"}, {"COUNTRY", "Albania"}})));
    const ResultLists lists = DX();
    EXPECT_TRUE(lists.QslWarningDue);
    EXPECT_EQ(lists.Unconfirmed, std::vector<std::string>{"Albania  (ZA1A)"});
    EXPECT_STREQ(QslWarningText,
                 "This software requires ADIF files that have data synced with Logbook of the "
                 "World, QRZ, ClubLog or other similar confirmation services, which creates "
                 "\"LOTW_QSL_RCVD\" or \"QSL_RCVD\" fields. \n\nIf this field is not present in "
                 "the data, this application will not work.  (See the Help section in this app "
                 "for details.)");
}

TEST_F(ResultListsTest, LogWithoutRecordsSaysSo) {
    const std::pair<const char*, const char*> logs[] = {
        {"empty.adi", ""},
        {"notes.txt", "Just some text\nwithout any ADIF in it\n"},
        {"cut.adi", "<CALL:4>ZA1A<COUNTRY:7>Albania<QSL_RCVD:1>Y\n"},  // no <EOR>
    };
    for (const auto& [name, text] : logs) {
        SCOPED_TRACE(name);
        // A text without a complete record is not a failure: Analyze returns true and the result
        // holds zero records. In the third log the fields are there, but without the closing tag
        // they never become a record.
        ASSERT_TRUE(Analyze(text, name));
        EXPECT_EQ(Result().Records, 0);
        // The notice must be the same whatever kind, band and mode is asked for.
        for (const ResultLists& lists : {DX(), DX(6, 1), WAS()}) {
            EXPECT_EQ(lists.NoRecordsNotice,
                      "No ADIF records were found in \"" + std::string(name) + "\".");
            EXPECT_FALSE(lists.QslWarningDue);  // the notice takes its place
        }
    }
    ASSERT_TRUE(Analyze(Record({{"CALL", "ZA1A"}, {"COUNTRY", "Albania"}})));
    // One complete record clears the notice, and the lack of confirmation fields then raises the
    // warning again.
    EXPECT_EQ(DX().NoRecordsNotice, "");
    EXPECT_TRUE(DX().QslWarningDue);
}

TEST_F(ResultListsTest, OneRowPerEntity) {
    // Italy by its code, by its name and by the names of its parts.
    std::string log;
    // The call is made from the first three characters of the value: I1248, I1Ita, I1Sic and
    // I1Afr. Four different calls therefore meet on one row.
    for (const auto& [field, value] :
         std::vector<std::pair<std::string, std::string>>{{"DXCC", "248"},
                                                          {"COUNTRY", "Italy"},
                                                          {"COUNTRY", "Sicily"},
                                                          {"COUNTRY", "African Italy"}})
        log += Record({{"CALL", "I1" + value.substr(0, 3)}, {field, value}, {"QSL_RCVD", "Y"}});
    ASSERT_TRUE(Analyze(log));
    const ResultLists lists = DX();
    EXPECT_EQ(lists.Confirmed, std::vector<std::string>{"Italy"});
    EXPECT_TRUE(lists.Unconfirmed.empty());
    EXPECT_EQ(lists.Needed.size(), 339U);
    // These are parts of entities. If one had a row of its own, it would turn up among the needed
    // ones here, since only Italy was worked.
    for (const char* part : {"Sicily", "African Italy", "Vienna Intl Ctr", "Bear Island",
                             "Shetland Islands", "Asiatic Turkey", "European Turkey"})
        EXPECT_FALSE(Has(lists.Needed, part)) << part;
    EXPECT_TRUE(Errors().empty());
}

// Sends every current entity through the analysis twice, once by code and once by name. A code or
// name that was not matched to its row would leave that row needed.
TEST_F(ResultListsTest, EveryCurrentEntityByCodeAndByAdifName) {
    std::string byCode;
    std::string byName;
    int current = 0;
    for (const AdifEntity& entity : AdifEntityTable()) {
        // A deleted entity gets a row as soon as it is worked, which would push the totals past
        // 340.
        if (entity.deleted) continue;
        ++current;
        const std::string call = "T" + std::to_string(entity.code);
        byCode +=
            Record({{"CALL", call}, {"DXCC", std::to_string(entity.code)}, {"QSL_RCVD", "Y"}});
        byName +=
            Record({{"CALL", call}, {"COUNTRY", std::string(entity.name)}, {"QSL_RCVD", "Y"}});
    }
    EXPECT_EQ(current, 340);
    for (const std::string* log : {&byCode, &byName}) {
        ASSERT_TRUE(Analyze(*log));
        const ResultLists lists = DX();
        EXPECT_EQ(lists.Confirmed.size(), 340U);
        EXPECT_TRUE(lists.Needed.empty());
        EXPECT_TRUE(Errors().empty());
        EXPECT_EQ(Result().Entities.size(), 340U);
    }
}

// Both analyses must accept every spelling: DX has to show the one row name, and WAS has to go on
// to read the state.
TEST_F(ResultListsTest, UsaByAnyOfItsNamesCountsForWas) {
    const char* names[] = {"USA", "United States of America", "UNITED STATES", "United States"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Analyze(
            Record({{"CALL", "K1A"}, {"COUNTRY", name}, {"STATE", "NH"}, {"QSL_RCVD", "Y"}})));
        EXPECT_EQ(DX().Confirmed, std::vector<std::string>{"United States"});
        EXPECT_EQ(WAS().Confirmed, std::vector<std::string>{"New Hampshire"});
    }
}

// Code 81 is not among the 340 loaded rows. Working it adds a row for this result, confirmed on
// 20M and unconfirmed on 15M in CW.
TEST_F(ResultListsTest, DeletedEntityIsListedOnlyWhereItWasWorked) {
    ASSERT_TRUE(
        Analyze(Record({{"CALL", "DL1OLD"}, {"DXCC", "81"}, {"BAND", "20M"}, {"QSL_RCVD", "Y"}}) +
                Record({{"CALL", "DL2OLD"}, {"DXCC", "81"}, {"BAND", "15M"}, {"MODE", "CW"}}) +
                Record({{"CALL", "9G1AA"}, {"COUNTRY", "Ghana"}, {"BAND", "40M"}})));
    EXPECT_TRUE(Has(DX().Confirmed, "Germany"));
    EXPECT_TRUE(Has(DX(6).Confirmed, "Germany"));
    EXPECT_TRUE(Has(DX(8, 1).Unconfirmed, "Germany  (DL2OLD)"));
    // In turn: a band without a German contact, the worked band in another mode, and a mode in
    // which Germany was not worked.
    for (const ResultLists& lists : {DX(4), DX(8, 2), DX(mixed, 3)}) {
        SCOPED_TRACE(lists.AnalysisTypeLabel);
        EXPECT_FALSE(Has(lists.Needed, "Germany"));
        EXPECT_FALSE(Has(lists.Confirmed, "Germany"));
        // The total is the 340 loaded rows again, so the added row is left out altogether rather
        // than listed as needed.
        EXPECT_EQ(lists.Confirmed.size() + lists.Unconfirmed.size() + lists.Needed.size(), 340U);
    }
    // The rows of the loaded list are needed wherever they were not worked.
    EXPECT_TRUE(Has(DX(6).Needed, "Ghana"));
}

// An added row belongs to one result and must not stay in the reference data: 340 + 1 rows after
// the first log, 340 again after the second.
TEST_F(ResultListsTest, EachAnalysisStartsFromTheLoadedList) {
    ASSERT_TRUE(Analyze(Record({{"CALL", "DL1OLD"}, {"DXCC", "81"}, {"QSL_RCVD", "Y"}})));
    EXPECT_EQ(Result().Entities.size(), 341U);
    ASSERT_TRUE(Analyze(Record({{"CALL", "9G1AA"}, {"COUNTRY", "Ghana"}, {"QSL_RCVD", "Y"}})));
    EXPECT_EQ(Result().Entities.size(), 340U);
    EXPECT_EQ(DX().Confirmed, std::vector<std::string>{"Ghana"});
    EXPECT_FALSE(Has(DX().Needed, "Germany"));
    ASSERT_TRUE(Analyze(""));
    EXPECT_EQ(DX().Needed.size(), 340U);
}

// A row counts as worked through its calls. This record brings a confirmation but no call, so
// Albania stays with the needed rows.
TEST_F(ResultListsTest, ConfirmedFlagWithoutCallIsNeeded) {
    ASSERT_TRUE(Analyze(Record({{"COUNTRY", "Albania"}, {"QSL_RCVD", "Y"}})));
    const ResultLists lists = DX();
    EXPECT_TRUE(lists.Confirmed.empty());
    EXPECT_TRUE(Has(lists.Needed, "Albania"));
}

TEST_F(ResultListsTest, EmptyCountryList) {
    // With no rows loaded the Albanian contact has none to go to, and it must not create one.
    reference.SetCountries({});
    ASSERT_TRUE(Analyze(Record({{"CALL", "ZA1A"}, {"COUNTRY", "Albania"}})));
    const ResultLists lists = DX();
    EXPECT_TRUE(lists.Confirmed.empty() && lists.Unconfirmed.empty() && lists.Needed.empty());
    EXPECT_EQ(lists.ConfirmedLabel, "Confirmed (0)");
    EXPECT_EQ(lists.UnconfirmedLabel, "Worked But Unconfirmed (0)");
    EXPECT_EQ(lists.NeededLabel, "Unworked Needed  (0)");
    EXPECT_FALSE(lists.ShowClickForDetails);
}

// A result keeps the band list its contacts were counted by.
TEST_F(ResultListsTest, BandOrModeOutsideTheResultsListsIsRefused) {
    ASSERT_TRUE(Analyze(""));
    // The short list ends at index 12, so 13 is the first index past it.
    EXPECT_THROW(DX(13), std::invalid_argument);
    EXPECT_THROW(DX(-1), std::invalid_argument);
    // Modes run from 0 to 3.
    EXPECT_THROW(WAS(0, 4), std::invalid_argument);
    reference.SetBandList(true);
    // Index 18 exists in the extended list just set, but the result still carries the short one.
    // It is accepted only after the next Analyze.
    EXPECT_THROW(DX(18), std::invalid_argument);
    ASSERT_TRUE(Analyze(""));
    EXPECT_NO_THROW(DX(18));
    EXPECT_EQ(DX(18).AnalysisTypeLabel, "DX Analysis, 23cm, Any Mode");
}

// The entries are the lines as data: the confirmed ones, the unconfirmed ones, the needed
// ones, each in list order, with the code or the state, and the slot whose calls and
// details the line shows.
TEST_F(ResultListsTest, EntriesAreTheLinesInTheirOrder) {
    ASSERT_TRUE(Analyze(
        Record({{"CALL", "JA1X"},
                {"COUNTRY", "Japan"},
                {"BAND", "20M"},
                {"MODE", "CW"},
                {"QSL_RCVD", "Y"}}) +
        Record({{"CALL", "ZA1A"}, {"COUNTRY", "Albania"}, {"BAND", "20M"}, {"MODE", "CW"}}) +
        Record({{"CALL", "VE1X"}, {"COUNTRY", "Canada"}, {"BAND", "15M"}}) +
        Record({{"CALL", "DL1OLD"}, {"DXCC", "81"}, {"BAND", "20M"}, {"MODE", "CW"}}) +
        Record({{"CALL", "K1A"}, {"DXCC", "291"}, {"STATE", "NH"}, {"QSL_RCVD", "Y"}}) +
        Record({{"CALL", "W6A"}, {"DXCC", "291"}, {"STATE", "CA"}})));
    for (const auto& [kind, band, mode] :
         {std::tuple{AnalysisKind::DX, mixed, any}, std::tuple{AnalysisKind::DX, 6, 1},
          std::tuple{AnalysisKind::WAS, mixed, any}}) {
        const ResultLists lists = BuildResultLists(Result(), kind, band, mode);
        SCOPED_TRACE(lists.AnalysisTypeLabel);
        ASSERT_EQ(lists.Entries.size(),
                  lists.Confirmed.size() + lists.Unconfirmed.size() + lists.Needed.size());
        // One index runs on through the three loops, which is what proves the order of the groups
        // and leaves no entry between them.
        std::size_t i = 0;
        for (const std::string& name : lists.Confirmed) {
            EXPECT_EQ(lists.Entries[i].name, name);
            EXPECT_EQ(lists.Entries[i++].list, RowList::Confirmed);
        }
        for (std::size_t k = 0; k < lists.Unconfirmed.size(); ++k) {
            const ListEntry& entry = lists.Entries[i++];
            EXPECT_EQ(entry.list, RowList::Unconfirmed);
            // callList opens its bracket without closing it, as in "(ZA1A", so the comparison
            // below adds the last one.
            const SlotText text = Result().Tallies.Read(entry.slot);
            EXPECT_EQ(lists.Unconfirmed[k], std::string(entry.name) + "  " + text.callList + ")");
            EXPECT_EQ(lists.Details[k], text.details);
        }
        for (const std::string& name : lists.Needed) {
            EXPECT_EQ(lists.Entries[i].name, name);
            EXPECT_EQ(lists.Entries[i++].list, RowList::Needed);
        }
        const std::vector<ListEntry> unconfirmed = lists.UnconfirmedEntries();
        ASSERT_EQ(unconfirmed.size(), lists.Unconfirmed.size());
        // The unconfirmed entries start right after the confirmed ones. On 20M in CW, with Japan
        // alone confirmed, number k is Entries[1 + k].
        for (std::size_t k = 0; k < unconfirmed.size(); ++k)
            EXPECT_EQ(unconfirmed[k].slot, lists.Entries[lists.Confirmed.size() + k].slot);
        for (const ListEntry& entry : lists.Entries) {
            // An entry is identified by a state or by an entity code, never both: WAS entries have
            // code 0, and DX entries have an empty state.
            if (kind == AnalysisKind::WAS) {
                EXPECT_EQ(entry.dxcc, 0);
                EXPECT_EQ(entry.state.size(), 2U) << entry.name;
            } else {
                EXPECT_TRUE(entry.state.empty());
                EXPECT_GT(entry.dxcc, 0) << entry.name;  // the built-in list names every code
            }
        }
    }
    // Canada was worked on 15M and the two United States contacts name no band, which leaves
    // Japan, Albania and Germany. The row added for Germany carries its code like a loaded one.
    const ResultLists dx = DX(6, 1);
    ASSERT_EQ(dx.Confirmed.size(), 1U);
    EXPECT_EQ(dx.Entries[0].dxcc, 339);
    ASSERT_EQ(dx.Unconfirmed.size(), 2U);
    EXPECT_EQ(dx.Entries[1].name, "Albania");
    EXPECT_EQ(dx.Entries[2].name, "Germany");
    EXPECT_EQ(dx.Entries[2].dxcc, 81);
    const ResultLists was = WAS();
    EXPECT_EQ(was.Entries[0].state, "NH");
    EXPECT_EQ(was.Entries[1].state, "CA");
    // One confirmed and one unconfirmed state come first, so index 2 is the first needed one,
    // Alabama.
    EXPECT_EQ(was.Entries[2].state, "AL");
}

}  // namespace
}  // namespace zelvora
