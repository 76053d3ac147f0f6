#include "reference/Lookups.h"

#include <array>

#include "base/Strings.h"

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
std::array<UpperRow, N> UpperRows(const std::array<NameRewrite, N>& table) {
    std::array<UpperRow, N> rows;
    for (std::size_t i = 0; i < N; ++i)
        rows[i] = {UpperCase(std::string(table[i].OldValue)),
                   UpperCase(std::string(table[i].NewValue))};
    return rows;
}

}  // namespace

int FindCountryRow(const ReferenceData& ref, std::string text, std::string& equivalent) {
    if (const int found = ref.FindCountryUpper(text); found >= 0) {
        equivalent = std::move(text);
        return found;
    }
    static const auto equivalents = UpperRows(Equivalent);
    static const auto substitutes = UpperRows(Substitute);
    for (const UpperRow& row : equivalents)
        if (text == row.OldValue) text = row.NewValue;
    equivalent = text;
    for (const UpperRow& row : substitutes) ReplaceAll(text, row.OldValue, row.NewValue);
    return ref.FindCountryUpper(text);
}

int GetStateNum(const std::string& StateStr) {
    if (StateStr.size() != 2) return -1;  // every abbreviation has two letters
    // The row of each pair of capitals; the last row wins should a pair stand twice.
    static const std::array<signed char, 26 * 26> kRows = [] {
        std::array<signed char, 26 * 26> rows;
        rows.fill(-1);
        const auto at = [](std::string_view abbr) {
            return static_cast<std::size_t>((abbr[0] - 'A') * 26 + (abbr[1] - 'A'));
        };
        for (int i = 0; i < NumOfStates; ++i)
            rows[at(StateAbbr[static_cast<std::size_t>(i)])] = static_cast<signed char>(i);
        // ARRL's WAS counts the District of Columbia as Maryland.
        rows[at("DC")] = rows[at("MD")];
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

}  // namespace zelvora
