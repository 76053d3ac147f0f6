#include "engine/EntityRows.h"

#include <algorithm>
#include <numeric>

#include "base/Strings.h"
#include "reference/AdifEntityNames.h"
#include "reference/Lookups.h"

namespace zelvora {

EntityRows::EntityRows(const ReferenceData& ref) : ref_(ref) {
    byCode_.fill(kUnknown);
    rows_.reserve(MaxCountries);
    for (int r = 0; r < ref.NumOfCountries(); ++r)
        rows_.push_back(
            {ref.Country()[static_cast<std::size_t>(r)], ref.CountryUpper(r), 0, false});
    loaded_ = Count();
    // A loaded row's code: the lowest current entity of that name.
    for (int code = NumOfEntities; code >= 1; --code) {
        const ListedEntity& entity = ref.Entities[static_cast<std::size_t>(code)];
        if (entity.Name.empty() || entity.Deleted) continue;
        const int row = ref.FindCountryUpper(UpperCase(entity.Name));
        if (row >= 0) rows_[static_cast<std::size_t>(row)].dxcc = code;
    }
}

int EntityRows::RowOfCode(int code) {
    if (code < 1 || code > NumOfEntities) return -1;
    int& known = byCode_[static_cast<std::size_t>(code)];
    if (known != kUnknown) return known;
    const ListedEntity& entity = ref_.Entities[static_cast<std::size_t>(code)];
    if (entity.Name.empty()) return known = -1;
    std::string upper = UpperCase(entity.Name);
    if (entity.Deleted && ref_.FindCountryUpper(upper) < 0) {
        for (int r = loaded_; r < Count(); ++r)
            if (rows_[static_cast<std::size_t>(r)].upper == upper) return known = r;
        // Nothing is written past the table: a full list leaves the name to the name passes.
        if (Count() < MaxCountries) {
            rows_.push_back({entity.Name, upper, code, true});
            return known = Count() - 1;
        }
    }
    std::string unused;
    return known = FindCountryRow(ref_, std::move(upper), unused);
}

int EntityRows::RowOfRecord(const std::string& countryText, const std::string& dxccText) {
    if (!dxccText.empty()) return RowOfCode(ParseDxccCode(dxccText));
    const std::string upper = UpperCase(countryText);
    std::string equivalent;
    const int found = FindCountryRow(ref_, upper, equivalent);
    if (found >= 0) return found;
    // Many exporters write ADIF's own entity names, which the equivalences also lead to
    // ("USA" -> "UNITED STATES OF AMERICA"): such a name stands for its entity code.
    int code = AdifEntityCode(equivalent);
    if (code < 0 && equivalent != upper) code = AdifEntityCode(upper);
    if (code >= 0) return RowOfCode(code);
    return RowOfName(upper, countryText);
}

int EntityRows::RowOfName(std::string upperText, const std::string& countryText) {
    if (const auto it = missed_.find(upperText); it != missed_.end()) return it->second;
    if (!names_) names_ = std::make_unique<CountryNames>(ref_);
    // A name of several entities is not guessed.
    const int code = names_->CodeOf(countryText);
    const int row = code > 0 ? RowOfCode(code) : -1;
    missed_.emplace(std::move(upperText), row);
    return row;
}

std::vector<int> EntityRows::ListOrder() const {
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    // The loaded list is sorted already; a deleted entity's name differs from every other.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return rows_[static_cast<std::size_t>(a)].upper < rows_[static_cast<std::size_t>(b)].upper;
    });
    return order;
}

}  // namespace zelvora
