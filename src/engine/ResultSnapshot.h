// A small record of what one analysis of a log found, kept in the data folder so that the next
// analysis of the same log can say what changed: for every slot worked or confirmed, the sources
// that confirm it and the contacts that made it so.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnalysisResult.h"
#include "engine/Confirmation.h"

namespace zelvora {

struct SnapshotContact {
    std::string call;
    std::string date;  // "2024-03-15"
    std::string time;  // "12:34"
    bool operator==(const SnapshotContact&) const = default;
};

struct SnapshotSlot {
    AnalysisKind kind = AnalysisKind::DX;
    // DX: the entity's DXCC code, or its name when the country list gives it none; WAS: the
    // state's two letters. Row numbers differ between runs, these do not.
    std::string key;
    std::string name;
    std::string band;  // as the analysis names it: "Mixed", "20M"
    std::string mode;  // "Any Mode", "CW", "Voice", "Digital"
    bool worked = false;
    unsigned sources = NoSource;  // ConfirmationSource bits
    SnapshotContact first;        // the first contact with a call counted here
    SnapshotContact lotw;         // the first that LoTW confirmed, empty when none
    SnapshotContact card;         // the first that a card confirmed, empty when none
    bool operator==(const SnapshotSlot&) const = default;

    // Worked and confirmed by one of the sources `by` counts, as the lists place it.
    bool Confirmed(ConfirmedBy by) const { return worked && (sources & SourcesOf(by)) != 0; }
    // The band and mode "Mixed" and "Any Mode": the entity or the state itself.
    bool WholeRow() const;
};

struct ResultSnapshot {
    std::string logPath;
    std::vector<std::string> bands;     // the band list the contacts were counted by
    std::vector<SnapshotSlot> records;  // in list order: rows, then bands, then modes
};

// Every slot the result holds a contact in.
ResultSnapshot SnapshotOf(const AnalysisResult& result, std::string logPath);

// The record's file name for a log's full path: "LastAnalysis-" + 16 hex digits of its hash +
// ".txt", so that any log name makes a safe file name.
std::string SnapshotFileName(std::string_view logPath);

// The record in `file` when it is one of this version for `logPath`; none when it is missing,
// unreadable, of another version or for another log: the caller goes on as after a first
// analysis.
std::optional<ResultSnapshot> ReadSnapshot(const std::string& file, std::string_view logPath);

// Replaces `file` with the record, whole or not at all; errno of a failure, else 0.
int WriteSnapshot(const std::string& file, const ResultSnapshot& snapshot);

// What the user is told when WriteSnapshot failed: the lists stand, only the next What's New
// compares with an older record.
std::string RecordNotSavedText(int errorNumber, const std::string& file);

}  // namespace zelvora
