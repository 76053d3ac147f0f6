// The fields of the record in hand, as the log reader prepared them.
#pragma once

#include <string>

namespace zelvora {

struct CurrentRecord {
    std::string TempCall;
    std::string TempBand;  // upper-cased
    std::string TempCountry;
    std::string TempDXCC;
    std::string TempQSL;
    std::string TempLOTWQSL;
    std::string TempState;
    std::string TempMode;
    std::string TempComment;
    std::string TempDate;       // "2024/03/15"
    std::string TempTime;       // "12:34"
    bool PlacedByCall = false;  // the entity came from the call sign, not from the log

    void Clear() {
        for (std::string* field :
             {&TempCall, &TempBand, &TempCountry, &TempDXCC, &TempQSL, &TempLOTWQSL, &TempState,
              &TempMode, &TempComment, &TempDate, &TempTime})
            field->clear();
        PlacedByCall = false;
    }
};

}  // namespace zelvora
