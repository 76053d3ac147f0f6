// The entity rows of one analysis: the loaded country list's names in its order, then each
// deleted entity the log names, added as it is met. A row never moves, so a tally kept by row
// stays with its entity for the whole run.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "reference/CountryNames.h"
#include "reference/ReferenceData.h"

namespace zelvora {

struct EntityRow {
    std::string name;
    std::string upper;
    int dxcc = 0;          // the entity's code; 0 when the list names none for the row
    bool deleted = false;  // a deleted entity met in the log, not a row of the loaded list
};

class EntityRows {
  public:
    explicit EntityRows(const ReferenceData& ref);

    int Count() const { return static_cast<int>(rows_.size()); }
    const EntityRow& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }

    // The row of a DXCC code (1 to NumOfEntities), -1 for a code the list does not name. A
    // deleted entity gets a row of its own unless a loaded row bears its name.
    int RowOfCode(int code);
    // The row of a record's DXCC and COUNTRY texts, -1 when none: the DXCC value when there
    // is one, else the country name among the loaded rows (never a deleted entity's row), else
    // an entity name of the ADIF standard, else the name as CountryNames understands it.
    int RowOfRecord(const std::string& countryText, const std::string& dxccText);

    // Rows in the order of the lists: by upper-cased name, a deleted entity's row among them.
    std::vector<int> ListOrder() const;
    // Gives up the rows, for the result of the run.
    std::vector<EntityRow> Take() { return std::move(rows_); }

  private:
    static constexpr int kUnknown = -2;

    // A country text that the quick lookups missed: its row, or -1.
    int RowOfName(std::string upperText, const std::string& countryText);

    const ReferenceData& ref_;
    std::vector<EntityRow> rows_;
    // Made when the quick lookups first miss; most logs never need it.
    std::unique_ptr<CountryNames> names_;
    // The texts the quick lookups missed, upper-cased, and their rows: a log repeats its few
    // odd spellings.
    std::unordered_map<std::string, int> missed_;
    int loaded_ = 0;
    // The rows that DXCC codes led to during the run: a log names the same few hundred
    // entities again and again.
    std::array<int, NumOfEntities + 1> byCode_;
};

}  // namespace zelvora
