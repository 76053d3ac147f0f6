// The local copy of a user's Logbook of the World report, "LoTW-<user>.adi": what the next
// download asks for, and the answers merged into it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/AdifRecords.h"

namespace zelvora {

// The copy's file name for a LoTW user name. The name is kept to letters, digits, "-" and "_"
// (anything else becomes "_"), so no user name can reach outside the folder: "../x" gives
// "LoTW-___x.adi".
std::string LotwCopyFileName(const std::string& user);

// The same contact, as LoTW and the copy hold it: call, band, mode, date, time to the minute
// and own call, without letter case. Empty for a record without a call.
std::string LotwQsoKey(const AdifRecord& record);

// The "since" values of the next download, as the last answers' headers gave them
// ("2024-05-01 12:34:56"). Empty: ask for everything.
struct LotwSince {
    std::string LastQsoRx;  // APP_LoTW_LASTQSORX, for new contacts
    std::string LastQsl;    // APP_LoTW_LASTQSL, for new confirmations
};

// The values the copy's header holds; empty ones when the file is missing or holds none.
LotwSince ReadLotwSince(const std::string& copyPath);

// Called now and then with the bytes read of the bytes to read; false stops the merge.
using MergeProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

struct LotwMergeResult {
    std::string Error;  // as the user is told it; empty on success
    bool Stopped = false;
    std::uint64_t Records = 0;
    std::uint64_t Added = 0;
    std::uint64_t Updated = 0;
};

// Writes the copy anew from `base` (the stored copy, or the first whole answer) and the
// `updates` (later, small answers, held in memory): a base record whose contact an update
// holds takes the update's values, the other updates are added at the end, a later update
// over an earlier one. The copy starts as a LoTW report does and keeps the newest "since"
// values of everything read. `target` is replaced only when the whole new copy is on disk;
// it may be `base` itself.
LotwMergeResult MergeLotwCopy(const std::string& base, const std::vector<std::string>& updates,
                              const std::string& target, const std::string& user,
                              const MergeProgress& progress = {});

}  // namespace zelvora
