// Command line of zelvora-report.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Confirmation.h"
#include "reference/ReferenceTables.h"

namespace zelvora::report {

struct ReportOptions {
    std::string logFile;
    bool was = false;
    std::string band = "Mixed";
    int mode = AnyMode;  // a ModeClass
    bool moreBands = false;
    std::optional<std::string> countryFile;
    bool callLookup = true;                 // place contacts without country by call sign
    std::optional<std::string> prefixFile;  // instead of ./cty.csv or the system file
    bool json = false;
    bool summary = false;
    bool awards = false;
    ConfirmedBy confirmedBy = ConfirmedBy::Any;
    std::optional<std::string> compareWith;  // an earlier log: what changed since
};

struct ParseResult {
    std::optional<ReportOptions> options;
    std::string error;  // usage error when options is empty
    bool help = false;
    bool version = false;
};

ParseResult ParseReportOptions(const std::vector<std::string>& args);

extern const char* const UsageText;

}  // namespace zelvora::report
