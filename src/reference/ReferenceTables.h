// The program's fixed vocabulary: states, bands, mode classes and country-name rewrites.
#pragma once

#include <array>
#include <string_view>

namespace zelvora {

inline constexpr int NumOfEntities = 532;
inline constexpr int NumOfEquivalents = 37;
inline constexpr int NumOfSubstitutes = 5;
inline constexpr int BasicBands = 13;
inline constexpr int ExtraBands = 19;
inline constexpr int Modes = 4;
inline constexpr int NumOfStates = 50;
inline constexpr std::string_view LastUpdate = "2024-05-27";  // the built-in list's date
// The mode classes, in the order of Mode[]; the tallies and the Mode box index by these numbers.
enum ModeClass : int { AnyMode = 0, CwMode = 1, VoiceMode = 2, DigitalMode = 3 };
// Band 0 is "Mixed", every band together; mode class `any` is every mode together.
inline constexpr int mixed = 0;
inline constexpr int any = AnyMode;
// Places in the country list (positions 0..NumOfEntities).
inline constexpr int MaxCountries = NumOfEntities + 1;

struct NameRewrite {
    std::string_view OldValue;
    std::string_view NewValue;
    bool ReplaceFull;
};

extern const std::array<std::string_view, NumOfStates> State;
extern const std::array<std::string_view, NumOfStates> StateAbbr;
extern const std::array<std::string_view, BasicBands> BasicBand;
extern const std::array<std::string_view, ExtraBands> ExtraBand;
extern const std::array<std::string_view, Modes> Mode;
// Rows 1..37 and 1..5 are stored at 0..36 and 0..4.
extern const std::array<NameRewrite, NumOfEquivalents> Equivalent;
extern const std::array<NameRewrite, NumOfSubstitutes> Substitute;

}  // namespace zelvora
