#include "reference/CallSignLookup.h"

#include <algorithm>

#include "base/LineReader.h"
#include "base/Strings.h"

namespace zelvora {

namespace {

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool AllDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool HasDigit(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What portable operators add after their call without leaving their entity: portable,
// mobile, low power, an alternative location, a lighthouse, a rover, a call area ("W1ABC/4").
// "R" is also a prefix of Russia, but nobody signs "/R" to say they are there.
bool IsIgnoredSuffix(std::string_view part) {
    return part == "P" || part == "M" || part == "QRP" || part == "A" || part == "LH" ||
           part == "R" || (part.size() == 1 && AllDigits(part));
}

// Maritime and aeronautical mobile stations are in no entity.
bool IsAtSeaOrAirborne(std::string_view part) {
    return part == "MM" || part == "AM";
}

// A location after the call is short: "VP9", "KH6", "F", "DL". Longer words ("/YOTA", "/JOTA")
// are event tags, not places.
bool LooksLikeLocation(std::string_view part) {
    return part.size() <= 4 && (part.size() <= 2 || HasDigit(part));
}

}  // namespace

void CallSignLookup::Clear() {
    exact_.Clear();
    prefixes_.Clear();
    longestPrefix_ = 0;
    version_.clear();
}

// A row: primary prefix, name, DXCC code, continent, CQ zone, ITU zone, latitude, longitude,
// time offset, then the prefixes and "=CALL" exact calls separated by blanks and ended by ";".
// The fields are taken from the end, so a name holding a comma still reads.
bool CallSignLookup::AddRow(std::string_view row) {
    row = TrimBlanks(row);
    if (row.empty() || row.back() != ';') return false;
    row.remove_suffix(1);

    std::size_t commas[8];
    std::size_t end = row.size();
    for (std::size_t& comma : commas) {
        if (end == 0) return false;
        comma = row.rfind(',', end - 1);
        if (comma == std::string_view::npos) return false;
        end = comma;
    }
    // The primary prefix and the name stand before the code.
    if (commas[7] == 0 || row.rfind(',', commas[7] - 1) == std::string_view::npos) return false;
    const std::string_view code = TrimBlanks(row.substr(commas[7] + 1, commas[6] - commas[7] - 1));
    if (!AllDigits(code) || code.size() > 6) return false;
    int dxcc = 0;
    for (char c : code) dxcc = dxcc * 10 + (c - '0');

    std::string_view aliases = row.substr(commas[0] + 1);
    bool any = false;
    std::string key;
    while (!aliases.empty()) {
        const std::size_t blank = aliases.find(' ');
        std::string_view token = aliases.substr(0, blank);
        aliases = blank == std::string_view::npos ? std::string_view() : aliases.substr(blank + 1);
        const bool exact = !token.empty() && token.front() == '=';
        if (exact) token.remove_prefix(1);
        // Zone, position, continent and time overrides follow the prefix and do not matter here.
        token = token.substr(0, token.find_first_of("([<{~"));
        if (token.empty()) continue;
        AssignUpper(key, token);
        if (exact && key.size() == 11 && key.compare(0, 3, "VER") == 0 &&
            AllDigits(std::string_view(key).substr(3))) {
            version_ = key.substr(3);
            continue;
        }
        if (exact) {
            exact_.Add(key, dxcc);
        } else if (key.size() <= kLongestPrefix) {
            longestPrefix_ = std::max(longestPrefix_, key.size());
            prefixes_.Add(key, dxcc);
        } else {
            continue;
        }
        any = true;
    }
    return any;
}

void CallSignLookup::LoadText(std::string_view text) {
    Clear();
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        AddRow(text.substr(0, lf));
        text = lf == std::string_view::npos ? std::string_view() : text.substr(lf + 1);
    }
}

bool CallSignLookup::Load(const std::string& path) {
    Clear();
    LineReader in(path, 1 << 16);
    if (!in.IsOpen()) return false;
    std::string_view line;
    while (in.ReadLine(line)) AddRow(line);
    if (in.ReadError() != 0 || Empty()) {
        Clear();
        return false;
    }
    return true;
}

int CallSignLookup::Exact(std::string_view call) const {
    return exact_.Find(call);
}

int CallSignLookup::LongestPrefix(std::string_view text) const {
    for (std::size_t n = std::min(text.size(), longestPrefix_); n > 0; --n) {
        if (const int code = prefixes_.Find(text.substr(0, n)); code >= 0) return code;
    }
    return -1;
}

// A station's own call by its prefix. KG4 calls are Guantanamo Bay only with a two-letter
// suffix ("KG4AB"); with one or three letters they are ordinary calls of the US fourth call
// area, although the prefix file gives all of KG4 to Guantanamo.
int CallSignLookup::HomeCall(std::string_view call) const {
    constexpr int GuantanamoBay = 105;
    constexpr int UnitedStates = 291;
    const int dxcc = LongestPrefix(call);
    if (dxcc == GuantanamoBay && call.starts_with("KG4") && call.size() != 5 &&
        LongestPrefix(call.substr(0, 3)) == GuantanamoBay)
        return UnitedStates;
    return dxcc;
}

// The parts of a call without its ignored suffixes. The longest part is the station's own
// call; a part before it names the place ("DL/W1ABC", "VP2V/K1ABC"), and so does a short
// prefix after it ("W1ABC/VP9").
int CallSignLookup::PlaceParts(const std::vector<std::string_view>& parts) const {
    std::size_t home = 0;
    for (std::size_t i = 1; i < parts.size(); ++i)
        if (parts[i].size() >= parts[home].size()) home = i;
    if (home > 0)
        if (const int place = LongestPrefix(parts[0]); place >= 0) return place;
    for (std::size_t i = home + 1; i < parts.size(); ++i)
        if (LooksLikeLocation(parts[i]))
            if (const int place = LongestPrefix(parts[i]); place >= 0) return place;
    if (const int exact = Exact(parts[home]); exact >= 0) return exact;
    return HomeCall(parts[home]);
}

int CallSignLookup::DxccOf(std::string_view call) const {
    std::string mapped;
    const std::string text = UpperCase(std::string(ComparedCall(TrimBlanks(call), mapped)));
    if (text.empty() || Empty()) return -1;
    if (const int exact = Exact(text); exact >= 0) return exact;
    if (text.find('/') == std::string::npos) return HomeCall(text);

    std::vector<std::string_view> parts;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        if (slash != 0) parts.push_back(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    while (parts.size() > 1 && (IsIgnoredSuffix(parts.back()) || IsAtSeaOrAirborne(parts.back()))) {
        if (IsAtSeaOrAirborne(parts.back())) return -1;
        parts.pop_back();
    }
    if (parts.empty()) return -1;
    return PlaceParts(parts);
}

std::vector<std::string> PrefixFileCandidates(const std::string& dir,
                                              const std::string& systemFile) {
    std::vector<std::string> files{dir.empty() ? std::string(PrefixFileName)
                                               : dir + "/" + PrefixFileName};
    if (!systemFile.empty()) files.push_back(systemFile);
    return files;
}

std::string LoadPrefixFile(CallSignLookup& lookup, const std::vector<std::string>& candidates) {
    for (const std::string& file : candidates)
        if (lookup.Load(file)) return file;
    return {};
}

}  // namespace zelvora
