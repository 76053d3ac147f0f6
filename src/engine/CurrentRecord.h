// The fields of the record in hand, as the log scanner prepared them.
#pragma once

#include <string>

namespace zelvora {

struct CurrentRecord {
    std::string Call;
    std::string Band;  // upper-cased
    std::string Country;
    std::string Dxcc;
    std::string Qsl;
    std::string LotwQsl;
    std::string State;
    std::string Mode;
    std::string Comment;
    std::string Date;  // "2024-03-15"
    std::string Time;  // "12:34"
    std::string CreditGranted;
    std::string PropMode;
    bool PlacedByCall = false;  // the entity came from the call sign, not from the log
    // A record of a Logbook of the World report: its log's header says so, or it has
    // APP_LoTW_ fields.
    bool LotwReport = false;

    void Clear() {
        for (std::string* field : {&Call, &Band, &Country, &Dxcc, &Qsl, &LotwQsl, &State, &Mode,
                                   &Comment, &Date, &Time, &CreditGranted, &PropMode})
            field->clear();
        PlacedByCall = false;
        LotwReport = false;
    }
};

}  // namespace zelvora
