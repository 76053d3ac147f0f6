// What the engine needs of whatever shows it: a window, the terminal or a test.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace zelvora {

enum class MessageKind { Information, Warning, Error, Question };

// Every user-facing dialog goes through this one service, so tests can answer them.
class DialogService {
public:
    virtual ~DialogService() = default;

    // A modal box with one OK button.
    virtual void ShowMessage(MessageKind kind, const std::string& text) = 0;
    // A question box with Yes and No; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // The open-file dialog for an existing file; nothing when cancelled.
    virtual std::optional<std::string> AskOpenFileName(const std::string& title,
                                                       const std::string& filter,
                                                       const std::string& startFolder) {
        (void)title;
        (void)filter;
        (void)startFolder;
        return std::nullopt;
    }
    // The save-file dialog with a preset file name; nothing when cancelled.
    virtual std::optional<std::string> AskSaveFileName(const std::string& presetName) = 0;
    // Hands an address to the desktop's web browser.
    virtual void OpenUrl(const std::string& url) = 0;
};

// The status line, the progress bar and the few window states an analysis run touches.
class AnalysisView {
public:
    virtual ~AnalysisView() = default;

    // Sets the status line; the empty text clears it. Shown at once.
    virtual void UpdateStatus(const std::string& text) = 0;

    virtual void ProgressStart(int maximum) { (void)maximum; }
    virtual void ProgressStep() {}
    virtual void ProgressHide() {}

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
