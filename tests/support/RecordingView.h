// An analysis view that records what a window would show.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "base/AnalysisView.h"

namespace zelvora::test {

class RecordingView : public AnalysisView {
  public:
    void UpdateStatus(const std::string& text) override { Statuses.push_back(text); }
    void SetRecordsAnalyzed(const std::string& labelText) override { RecordsLabel = labelText; }
    void SetCountryErrorsEnabled(bool enabled) override { CountryErrorsEnabled = enabled; }
    void SetIgnoredCountriesEnabled(bool enabled) override { IgnoredEnabled = enabled; }
    void ShowCountryErrors() override { ++CountryErrorWindows; }
    void CountryListLoaded() override { ++CountryListLoads; }
    void SetCountryListDate(std::time_t modified) override { CountryListDate = modified; }

    // The status line as it stands now.
    std::string StatusLine() const { return Statuses.empty() ? std::string() : Statuses.back(); }

    std::vector<std::string> Statuses;  // every text the status line was given, in order
    std::string RecordsLabel = "Records Analyzed: 0";
    std::optional<bool> CountryErrorsEnabled;
    std::optional<bool> IgnoredEnabled;
    int CountryErrorWindows = 0;
    int CountryListLoads = 0;
    std::optional<std::time_t> CountryListDate;
};

}  // namespace zelvora::test
