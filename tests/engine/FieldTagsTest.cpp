/*
 * Checks, from a table of text heads, which ADIF field FieldAt recognises at the very start of a
 * text.
 */
#include <gtest/gtest.h>

#include "engine/FieldTags.h"

namespace zelvora {
namespace {

struct FieldCase {
    const char* head;
    Field field;
};

TEST(FieldAt, KnowsEachTagInAnyCaseAndNothingElse) {
    // A data tag needs its colon but not its closing bracket, so "<CaLl:" is known and "<CALL>" is
    // not; the end of a record needs the bracket. Longer names that begin or end with a known one
    // must not match.
    const FieldCase cases[] = {
        {"<CALL:4>K1AB", Call},
        {"<call:4>k1ab", Call},
        {"<CaLl:", Call},
        {"<BAND:3>20M", Band},
        {"<COUNTRY:5>Japan", Country},
        {"<COMMENT:1>x", Comment},
        {"<DXCC:3>291", Dxcc},
        {"<QSL_RCVD:1>Y", Qsl},
        {"<QSO_DATE:8:D>20", Date},
        {"<LOTW_QSL_RCVD:1", LotwQsl},
        {"<lotw_qsl_rcvd:", LotwQsl},
        {"<STATE:2>NY", StateField},
        {"<MODE:2>CW", ModeField},
        {"<TIME_ON:4>1234", Time},
        {"<EOR>", EndOfRecord},
        {"<eOr>\r\n<CALL:", EndOfRecord},
        {"<EOR", NoField},
        {"<EOH>", NoField},
        {"<CALL", NoField},
        {"<CALL>", NoField},
        {"<CALLSIGN:6>", NoField},
        {"<STATION_CALLSIGN:6>N0CALL", NoField},
        {"<QSL\x7FRCVD:1>Y", NoField},  // DEL is no "_" in another case
        {"<QSO_DATE_OFF:8>", NoField},
        {"< CALL:4>", NoField},
        {"<\xC3\x89OR>", NoField},
        {"CALL:4>K1AB", NoField},
        {"<", NoField},
    };
    // Prints the head on failure and carries on with the remaining cases.
    for (const FieldCase& c : cases) EXPECT_EQ(FieldAt(c.head), c.field) << c.head;
}

}  // namespace
}  // namespace zelvora
