/*
 * Checks which confirmations count when LoTW and cards, LoTW only, or cards only are chosen. Small
 * ADIF logs go through the fixture's Analyze, which keeps the outcome; the row lists, result lists
 * and award summary are then built from that one stored result with a ConfirmedBy value. So the
 * choice is applied when lists are built, and one analysis serves all three choices. The last test
 * needs no log: it covers the names and labels of the choices.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EngineTest.h"
#include "engine/AwardSummary.h"
#include "engine/Confirmation.h"
#include "engine/ResultLists.h"

namespace zelvora {
namespace {

using test::Record;

// A whole ADIF header up to its end tag, so a record can be appended directly. The shorter
// "Logbook of the World" heading among the cases does not mark a report, and QSL_RCVD there still
// counts as a card.
constexpr const char* kLotwHeading =
    "ARRL Logbook of the World Status Report\nGenerated at 2024-06-04 21:57:10\n\n"
    "<PROGRAMID:4>LoTW\n<eoh>\n";

// Both helpers read the last result, so Analyze must have succeeded before either is called.
class ConfirmationTest : public test::EngineTest {
  protected:
    // The list Albania falls into, Mixed, Any Mode, when only `by` counts.
    RowList AlbaniaUnder(ConfirmedBy by) const {
        const std::vector<RowList> rows = ListOfRows(Result(), AnalysisKind::DX, mixed, any, by);
        // The lists are indexed by place in the DX list, not by row number, so the place is
        // searched for by comparing rows. The search ends only because the built-in list holds
        // Albania.
        int place = 0;
        while (Result().RowAt(AnalysisKind::DX, place) != Row("Albania")) ++place;
        return rows[static_cast<std::size_t>(place)];
    }
    // The defaults give the widest slot, all bands and modes together; a band and mode narrow it
    // to one.
    ResultLists DX(ConfirmedBy by, int band = mixed, int mode = any) const {
        return BuildResultLists(Result(), AnalysisKind::DX, band, mode, by);
    }
};

// One contact's confirmation fields, and whether it confirms when LoTW and cards count, LoTW
// only, cards only.
TEST_F(ConfirmationTest, SourcesOfARecordUnderEachChoice) {
    struct Case {
        std::string heading;  // before the record
        // A vector keeps the fields in the order written, which matters here: one case puts the
        // LoTW mark before QSL_RCVD and another after it.
        std::vector<std::pair<std::string, std::string>> fields;
        // In each case `any` is true exactly when `lotw` or `card` is; a new case should keep to
        // that.
        bool any, lotw, card;
    };
    // In CREDIT_GRANTED both the award and the medium must count. "IOTA,WAS_BAND:LOTW" confirms
    // through its second entry, while "DXCC_MODE:eqsl,IOTA:card,CQDX:lotw" fails three times: a
    // medium that does not count, then two awards that do not. "DXCC,WAS" names no medium, and
    // "DXCCX" is not taken for DXCC.
    const std::vector<Case> cases = {
        {"", {{"QSL_RCVD", "Y"}}, true, false, true},
        {"", {{"QSL_RCVD", "V"}}, true, false, true},
        {"", {{"LOTW_QSL_RCVD", "Y"}}, true, true, false},
        {"", {{"LOTW_QSL_RCVD", "V"}}, true, true, false},
        {"", {{"QSL_RCVD", "Y"}, {"LOTW_QSL_RCVD", "Y"}}, true, true, true},
        {"", {{"QSL_RCVD", "N"}, {"LOTW_QSL_RCVD", "Y"}}, true, true, false},
        // A Logbook of the World report writes its confirmations in QSL_RCVD.
        {kLotwHeading, {{"QSL_RCVD", "Y"}}, true, true, false},
        {kLotwHeading, {{"QSL_RCVD", "V"}}, true, true, false},
        {"", {{"APP_LoTW_MODEGROUP", "CW"}, {"QSL_RCVD", "Y"}}, true, true, false},
        {"", {{"QSL_RCVD", "Y"}, {"app_lotw_rxqsl", "2024-01-01"}}, true, true, false},
        {"Logbook of the World\n<eoh>\n", {{"QSL_RCVD", "Y"}}, true, false, true},
        // A heading read line by line: a byte-order mark, CR LF and a character beyond ASCII.
        {"\xEF\xBB\xBF"
         "arrl logbook of the world status report \xE2\x80\x94 K1ABC\r\n<eoh>\r\n",
         {{"QSL_RCVD", "Y"}},
         true,
         true,
         false},
        // Credits granted confirm by their medium, whatever the QSL fields say.
        {"", {{"QSL_RCVD", "N"}, {"CREDIT_GRANTED", "DXCC:card"}}, true, false, true},
        {"", {{"CREDIT_GRANTED", "IOTA,WAS_BAND:LOTW"}}, true, true, false},
        {"", {{"CREDIT_GRANTED", "WAS:eqsl&lotw&card"}}, true, true, true},
        {"", {{"CREDIT_GRANTED", "DXCC_SATELLITE:card"}}, true, false, true},
        {"", {{"CREDIT_GRANTED", "DXCC_MODE:eqsl,IOTA:card,CQDX:lotw"}}, false, false, false},
        {"", {{"CREDIT_GRANTED", "DXCC,WAS"}}, false, false, false},
        {"", {{"CREDIT_GRANTED", "DXCCX:card,WASX:lotw"}}, false, false, false},
        // Other services' marks and other values never confirm.
        {"", {{"EQSL_QSL_RCVD", "Y"}, {"QRZCOM_QSO_DOWNLOAD_STATUS", "Y"}}, false, false, false},
        {"", {{"QSL_RCVD", "y"}}, false, false, false},
        {"", {{"LOTW_QSL_RCVD", "v"}}, false, false, false},
        {"", {{"QSL_RCVD", "YES"}}, false, false, false},
        {"", {{"QSL_RCVD", "R"}, {"LOTW_QSL_RCVD", "I"}}, false, false, false},
        {kLotwHeading, {{"QSL_RCVD", "N"}}, false, false, false},
    };
    for (const Case& c : cases) {
        std::string fields;
        for (const auto& [name, value] : c.fields) fields += name + "=" + value + " ";
        // Names the failing case by its fields, such as "QSL_RCVD=Y after a heading", since all
        // cases share the same checks.
        SCOPED_TRACE(fields + (c.heading.empty() ? "" : "after a heading"));
        // The contact is worked in every case, so only the added fields can change the outcome.
        std::string log = c.heading + "<CALL:4>ZA1A<COUNTRY:7>Albania<BAND:3>20M";
        for (const auto& [name, value] : c.fields) log += test::Field(name, value);
        log += "<EOR>\n";
        // A log that cannot be analysed ends the whole test, as there would be no result to read
        // for the checks below.
        ASSERT_TRUE(Analyze(log));
        const auto expected = [](bool confirms) {
            // Never an unworked state: the contact itself always stands.
            return confirms ? RowList::Confirmed : RowList::Unconfirmed;
        };
        EXPECT_EQ(AlbaniaUnder(ConfirmedBy::Any), expected(c.any));
        EXPECT_EQ(AlbaniaUnder(ConfirmedBy::Lotw), expected(c.lotw));
        EXPECT_EQ(AlbaniaUnder(ConfirmedBy::Card), expected(c.card));
    }
}

// Under one source, a slot only the other one confirms is worked but unconfirmed and lists
// every station worked there, the confirming one too; the heading names the choice.
TEST_F(ConfirmationTest, TheChoiceDecidesTheListsAndTheirCalls) {
    // Albania has one card among three contacts, Japan a LoTW confirmation only, and Germany one
    // of each kind. DL3C is unconfirmed but never listed, because Germany is confirmed under every
    // choice.
    ASSERT_TRUE(Analyze(
        Record({{"CALL", "ZA1A"}, {"COUNTRY", "Albania"}, {"BAND", "20M"}, {"MODE", "CW"}}) +
        Record({{"CALL", "ZA1B"},
                {"COUNTRY", "Albania"},
                {"BAND", "20M"},
                {"MODE", "CW"},
                {"QSL_RCVD", "Y"}}) +
        Record({{"CALL", "ZA1C"}, {"COUNTRY", "Albania"}, {"BAND", "40M"}, {"MODE", "CW"}}) +
        Record({{"CALL", "JA1X"},
                {"COUNTRY", "Japan"},
                {"BAND", "20M"},
                {"MODE", "CW"},
                {"LOTW_QSL_RCVD", "Y"}}) +
        Record({{"CALL", "DL1A"},
                {"COUNTRY", "Germany"},
                {"BAND", "20M"},
                {"MODE", "CW"},
                {"QSL_RCVD", "Y"}}) +
        Record({{"CALL", "DL2B"},
                {"COUNTRY", "Germany"},
                {"BAND", "20M"},
                {"MODE", "CW"},
                {"LOTW_QSL_RCVD", "V"}}) +
        Record({{"CALL", "DL3C"}, {"COUNTRY", "Germany"}, {"BAND", "20M"}, {"MODE", "CW"}})));

    const ResultLists both = DX(ConfirmedBy::Any);
    EXPECT_EQ(both.AnalysisTypeLabel, "DX Analysis, Mixed, Any Mode");
    EXPECT_EQ(both.Confirmed,
              (std::vector<std::string>{"Albania", "Fed. Rep. of Germany", "Japan"}));
    // One confirming contact settles an entity, so the unconfirmed ZA1A, ZA1C and DL3C put nothing
    // here.
    EXPECT_TRUE(both.Unconfirmed.empty());

    const ResultLists lotw = DX(ConfirmedBy::Lotw);
    EXPECT_EQ(lotw.AnalysisTypeLabel, "DX Analysis, Mixed, Any Mode, LoTW only");
    EXPECT_EQ(lotw.Confirmed, (std::vector<std::string>{"Fed. Rep. of Germany", "Japan"}));
    // ZA1B is listed although its card came, because a card does not count under this choice.
    EXPECT_EQ(lotw.Unconfirmed, std::vector<std::string>{"Albania  (ZA1A, ZA1B, ZA1C)"});
    EXPECT_EQ(lotw.Details,
              std::vector<std::string>{"Albania:\tZA1A, 20M, CW, , \tZA1B, 20M, CW, , "
                                       "\tZA1C, 40M, CW, , "});
    // Band 6 and mode 1 are 20M and CW, as the card heading below shows, so ZA1C on 40M drops out.
    EXPECT_EQ(DX(ConfirmedBy::Lotw, 6, 1).Unconfirmed,
              std::vector<std::string>{"Albania  (ZA1A, ZA1B)"});

    const ResultLists card = DX(ConfirmedBy::Card, 6, 1);
    EXPECT_EQ(card.AnalysisTypeLabel, "DX Analysis, 20M, CW, Card only");
    // Germany stays through DL1A's card, while Japan, confirmed by LoTW alone, moves to the other
    // list.
    EXPECT_EQ(card.Confirmed, (std::vector<std::string>{"Albania", "Fed. Rep. of Germany"}));
    EXPECT_EQ(card.Unconfirmed, std::vector<std::string>{"Japan  (JA1X)"});
    // On 40M only the unconfirmed contact stands, whatever counts.
    EXPECT_EQ(DX(ConfirmedBy::Card, 4, 1).Unconfirmed, std::vector<std::string>{"Albania  (ZA1C)"});

    // The summary counts by the same choice.
    const AwardSummary summary = BuildAwardSummary(Result(), AnalysisKind::DX, ConfirmedBy::Lotw);
    EXPECT_EQ(summary.By, ConfirmedBy::Lotw);
    // Two confirmed (Germany and Japan), three worked with Albania, and 340 - 3 = 337 of the
    // built-in list's entities not worked.
    EXPECT_EQ(summary.Cells[0][any], (SummaryCounts{2, 3, 337}));
}

TEST(ConfirmedBy, NamesAndLabels) {
    // Each name must parse back to its own choice, so a new choice belongs in this list too.
    for (const ConfirmedBy by : {ConfirmedBy::Any, ConfirmedBy::Lotw, ConfirmedBy::Card})
        EXPECT_EQ(ParseConfirmedBy(ConfirmedByName(by)), by);
    // The spelling used in headings is not the parsed name, and letter case is not forgiven.
    EXPECT_EQ(ParseConfirmedBy("LoTW"), std::nullopt);
    // Empty text is no choice at all, rather than a default of Any.
    EXPECT_EQ(ParseConfirmedBy(""), std::nullopt);
    // An empty label leaves the heading without a suffix, as in "DX Analysis, Mixed, Any Mode".
    EXPECT_EQ(ConfirmedByLabel(ConfirmedBy::Any), "");
}

}  // namespace
}  // namespace zelvora
