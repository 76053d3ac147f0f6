// The tags of the fields the analysis reads, and recognising one at the start of a text.
#pragma once

#include <string>
#include <string_view>

#include "engine/CurrentRecord.h"

namespace zelvora {

enum Field {
    Call,
    Band,
    Country,
    Dxcc,
    Qsl,
    LotwQsl,
    StateField,
    ModeField,
    Comment,
    Date,
    Time,
    FieldCount,
    EndOfRecord = FieldCount,  // "<EOR>"
    NoField
};

struct FieldTag {
    std::string_view text;
    std::string CurrentRecord::*target;
};

inline constexpr FieldTag kFieldTags[FieldCount] = {
    {"<CALL:", &CurrentRecord::TempCall},       {"<BAND:", &CurrentRecord::TempBand},
    {"<COUNTRY:", &CurrentRecord::TempCountry}, {"<DXCC:", &CurrentRecord::TempDXCC},
    {"<QSL_RCVD:", &CurrentRecord::TempQSL},    {"<LOTW_QSL_RCVD:", &CurrentRecord::TempLOTWQSL},
    {"<STATE:", &CurrentRecord::TempState},     {"<MODE:", &CurrentRecord::TempMode},
    {"<COMMENT:", &CurrentRecord::TempComment}, {"<QSO_DATE:", &CurrentRecord::TempDate},
    {"<TIME_ON:", &CurrentRecord::TempTime},
};

// The field whose tag `head` starts with, in any letter case; EndOfRecord for "<EOR>";
// NoField otherwise. No tag is the start of another, so a text starts with one at most.
Field FieldAt(std::string_view head);

}  // namespace zelvora
