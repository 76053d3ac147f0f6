#include "reference/Lookups.h"

#include <array>

#include "base/Strings.h"
#include "reference/AdifEntityNames.h"

namespace zelvora {

int ParseDxccCode(const std::string& text) {
    if (text.empty() || text.size() > 6) return -1;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return (n >= 1 && n <= NumOfEntities) ? n : -1;
}

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t hit = text.find(from); hit != std::string::npos;
         hit = text.find(from, start)) {
        out.append(text, start, hit - start);
        out += to;
        start = hit + from.size();
    }
    if (start == 0) return;
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

struct UpperRow {
    std::string OldValue;
    std::string NewValue;
};

// The rewrite tables upper-cased once: a name that misses the first pass would otherwise
// upper-case all 35 rows again for every record.
template <std::size_t N>
std::array<UpperRow, N> UpperRows(const std::array<Tvalues, N>& table) {
    std::array<UpperRow, N> rows;
    for (std::size_t i = 0; i < N; ++i)
        rows[i] = {UpperCase(std::string(table[i].OldValue)),
                   UpperCase(std::string(table[i].NewValue))};
    return rows;
}

}  // namespace

namespace {

// The name passes after the first look: the equivalences, then the substitutions. `equivalent`
// receives the text as it stood between the two.
int FindRewritten(const ReferenceData& ref, std::string text, std::string& equivalent) {
    if (const int found = ref.FindCountryUpper(text); found >= 0) return found;

    static const auto equivalents = UpperRows(Equivalent);
    static const auto substitutes = UpperRows(Substitute);
    for (const UpperRow& row : equivalents)
        if (text == row.OldValue) text = row.NewValue;
    equivalent = text;
    for (const UpperRow& row : substitutes) ReplaceAll(text, row.OldValue, row.NewValue);
    return ref.FindCountryUpper(text);
}

int RowOfEntity(ReferenceData& ref, int code, const RowInsertion& insertRow) {
    const Tentity& entity = ref.Entities[static_cast<std::size_t>(code)];
    if (entity.Name.empty()) return -1;
    if (entity.Deleted) AddtoCountryList(ref, entity.Name, insertRow);
    std::string unused;
    return FindRewritten(ref, UpperCase(entity.Name), unused);
}

}  // namespace

int GetCountryNumByCode(ReferenceData& ref, int code, const RowInsertion& insertRow,
                        CountryRowMemo* rows) {
    if (code < 1 || code > NumOfEntities) return -1;
    if (rows == nullptr) return RowOfEntity(ref, code, insertRow);
    if (const int known = rows->Row(code); known != CountryRowMemo::kUnknown) return known;
    const int before = ref.NumOfCountries();
    const int row = RowOfEntity(ref, code, insertRow);
    if (ref.NumOfCountries() != before) rows->Forget();
    rows->Remember(code, row);
    return row;
}

int GetCountryNum(ReferenceData& ref, const std::string& CountryStr, const std::string& DXCCStr,
                  const RowInsertion& insertRow, CountryRowMemo* rows) {
    if (!DXCCStr.empty()) return GetCountryNumByCode(ref, ParseDxccCode(DXCCStr), insertRow, rows);

    const std::string upper = UpperCase(CountryStr);
    std::string equivalent;
    const int found = FindRewritten(ref, upper, equivalent);
    if (found >= 0) return found;

    // Many exporters write ADIF's own entity names, which the equivalences also lead to
    // ("USA" -> "UNITED STATES OF AMERICA"): such a name stands for its entity code.
    int code = AdifEntityCode(equivalent);
    if (code < 0 && equivalent != upper) code = AdifEntityCode(upper);
    if (code < 0) return -1;
    return GetCountryNumByCode(ref, code, insertRow, rows);
}

int GetStateNum(const std::string& StateStr) {
    if (StateStr.size() != 2) return -1;  // every abbreviation has two letters
    // The row of each pair of capitals; the last row wins should a pair stand twice.
    static const std::array<signed char, 26 * 26> kRows = [] {
        std::array<signed char, 26 * 26> rows;
        rows.fill(-1);
        for (int i = 0; i < NumOfStates; ++i) {
            const std::string_view abbr = StateAbbr[static_cast<std::size_t>(i)];
            rows[static_cast<std::size_t>((abbr[0] - 'A') * 26 + (abbr[1] - 'A'))] =
                static_cast<signed char>(i);
        }
        return rows;
    }();
    const char first = FoldAscii(StateStr[0]);
    const char second = FoldAscii(StateStr[1]);
    if (first < 'A' || first > 'Z' || second < 'A' || second > 'Z') return -1;
    return kRows[static_cast<std::size_t>((first - 'A') * 26 + (second - 'A'))];
}

int GetBandNum(const ReferenceData& ref, const std::string& BandStr) {
    // ADIF names the 137 kHz band "2190m"; the extended list calls it "2200M".
    const std::string_view wanted =
        EqualsUpper(BandStr, "2190M") ? std::string_view("2200M") : std::string_view(BandStr);
    return ref.BandIndex(wanted);
}

int GetModeNum(const std::string& ModeStr) {
    // By length first: the comparisons then have constant sizes and need no library call.
    const std::string_view mode = ModeStr;
    switch (mode.size()) {
        case 0:
            return AnyMode;
        case 2:
            if (mode == "CW") return CwMode;
            if (mode == "AM" || mode == "FM") return VoiceMode;
            break;
        case 3:
            if (mode == "SSB" || mode == "LSB" || mode == "USB") return VoiceMode;
            break;
        default:
            break;
    }
    return DigitalMode;
}

void AddtoCountryList(ReferenceData& ref, const std::string& NewCountry,
                      const RowInsertion& insertRow) {
    const std::string key = UpperCase(NewCountry);
    if (ref.FindCountryUpper(key) >= 0) return;  // the name is there already
    int insertionPoint = 0;
    for (int i = 0; i < ref.NumOfCountries(); ++i) {
        const std::string& existing = ref.CountryUpper(i);
        if (key == existing) return;
        if (key > existing) insertionPoint = i + 1;
    }
    if (ref.NumOfCountries() >= MaxCountries) return;  // nothing is written past the table
    if (insertRow) insertRow(insertionPoint);
    ref.InsertCountry(insertionPoint, NewCountry);
}

}  // namespace zelvora
