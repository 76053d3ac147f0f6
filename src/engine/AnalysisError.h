// Why an analysis gave no result, as the user is told it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zelvora {

struct AnalysisError {
    enum class Kind { Failed, Cancelled };
    Kind kind = Kind::Failed;
    std::string message;  // empty for a cancelled run
    long long line = 0;   // the log's line (from 1) the cause stands on; 0 when none does
};

// Told how far a run has read, in bytes of the log; returns false to stop the run. It is
// called from the thread that runs the analysis.
using ProgressHook = std::function<bool(std::uint64_t bytesRead, std::uint64_t bytesTotal)>;

}  // namespace zelvora
