// Places a call sign in its DXCC entity from the amateur community's country file in its
// comma-separated form ("cty.csv"): one row per entity or sub-area, with its prefixes and the
// exact calls that do not follow them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "reference/CodeByText.h"

namespace zelvora {

inline constexpr const char* PrefixFileName = "cty.csv";
// Where Debian's hamradio-files package puts it.
inline constexpr const char* SystemPrefixFile = "/usr/share/hamradio-files/cty.csv";

// A call is placed by trying its first characters against the prefixes, longest first, so a
// lookup costs as much as the longest prefix. Real prefixes have a handful of characters
// ("VP2V", "KG4"); a longer word in a prefix file is none and is left out, however long the
// calls are.
inline constexpr std::size_t kLongestPrefix = 12;

class CallSignLookup {
  public:
    // Reads the file; false, and the lookup left empty, when it cannot be read or holds no
    // row of the expected form.
    bool Load(const std::string& path);
    // The rows of a whole file's text, lines ended by LF or CR LF.
    void LoadText(std::string_view text);
    void Clear();

    bool Empty() const { return prefixes_.Empty() && exact_.Empty(); }
    // Switched off, a loaded lookup places no contact but still tells how many it would.
    void SetPlacing(bool on) { placing_ = on; }
    bool Placing() const { return placing_ && !Empty(); }
    // The DXCC code of the entity the call belongs to, or -1 when it cannot be placed
    // (no prefix matches, or a maritime or aeronautical mobile station).
    int DxccOf(std::string_view call) const;
    // "20230502" from the file's version entry, or empty.
    const std::string& Version() const { return version_; }

  private:
    bool placing_ = true;
    bool AddRow(std::string_view row);
    int Exact(std::string_view call) const;
    int LongestPrefix(std::string_view text) const;
    int HomeCall(std::string_view call) const;
    int PlaceParts(const std::vector<std::string_view>& parts) const;

    CodeByText exact_;
    CodeByText prefixes_;
    std::size_t longestPrefix_ = 0;
    std::string version_;
};

// The files a program in folder dir tries, in order: dir's "cty.csv" (the bare name when dir
// is empty), so that a user can drop in a newer copy, then the system file when one is given.
std::vector<std::string> PrefixFileCandidates(const std::string& dir,
                                              const std::string& systemFile);

// Loads the first candidate that reads; returns its path, or empty with the lookup empty.
std::string LoadPrefixFile(CallSignLookup& lookup, const std::vector<std::string>& candidates);

}  // namespace zelvora
