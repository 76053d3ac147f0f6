// ADIF's own names of the DXCC entities ("UNITED STATES OF AMERICA", "VIET NAM",
// "CANARY IS."), which many exporters write as COUNTRY without a DXCC value.
#pragma once

#include <span>
#include <string_view>

namespace zelvora {

struct AdifEntity {
    int code;               // 1..522
    std::string_view name;  // upper case, as ADIF writes it
    bool deleted;
};

// ADIF 3.1.6's enumeration, current and deleted entities, in code order.
std::span<const AdifEntity> AdifEntityTable();

// The code of the entity whose ADIF name equals the upper-cased text, or -1. Two names serve
// a deleted and a current entity ("COMOROS", "PALESTINE"); the current one is meant.
int AdifEntityCode(const std::string& upperText);

}  // namespace zelvora
