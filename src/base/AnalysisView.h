// The seam between an analysis run and whatever shows it: a window, the terminal or a test.
#pragma once

#include <ctime>
#include <string>

namespace zelvora {

// The status line, the progress bar and the few window states an analysis run touches.
class AnalysisView {
  public:
    virtual ~AnalysisView() = default;

    // Sets the status line; the empty text clears it. Shown at once.
    virtual void UpdateStatus(const std::string& text) = 0;

    virtual void SetRecordsAnalyzed(const std::string& labelText) { (void)labelText; }
    virtual void SetCountryErrorsEnabled(bool enabled) { (void)enabled; }
    virtual void SetIgnoredCountriesEnabled(bool enabled) { (void)enabled; }
    // Opens the Country Errors window modally; returns when the user has closed it.
    virtual void ShowCountryErrors() {}

    // The country list was (re)loaded: the Country List window and its menu item follow it.
    virtual void CountryListLoaded() {}
    // The country file's modification time, for the date label.
    virtual void SetCountryListDate(std::time_t modified) { (void)modified; }
};

}  // namespace zelvora
