// Shared pieces of the engine tests: a recording view and dialog service, a scratch current
// folder per test, and small writers for inline log fixtures.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/AnalysisView.h"
#include "base/DialogService.h"
#include "engine/Session.h"

namespace zelvora::test {

struct Shown {
    MessageKind kind;
    std::string text;
};

class RecordingDialogs final : public DialogService {
  public:
    void ShowMessage(MessageKind kind, const std::string& text) override {
        messages.push_back({kind, text});
    }
    bool AskYesNo(const std::string& text) override {
        messages.push_back({MessageKind::Question, text});
        return yesAnswer;
    }
    std::optional<std::string> AskSaveFileName(const std::string&) override { return std::nullopt; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

    std::vector<std::string> Texts(MessageKind kind) const;

    std::vector<Shown> messages;
    std::vector<std::string> openedUrls;
    bool yesAnswer = false;
};

class RecordingView final : public AnalysisView {
  public:
    void UpdateStatus(const std::string& text) override { status.push_back(text); }
    void ProgressStart(int maximum) override {
        progressMaximum = maximum;
        progressVisible = true;
        ++progressStarts;
    }
    void ProgressStep() override { ++progressSteps; }
    void ProgressHide() override { progressVisible = false; }
    void SetRecordsAnalyzed(const std::string& labelText) override { recordsLabel = labelText; }
    void SetCountryErrorsEnabled(bool enabled) override { countryErrorsEnabled = enabled; }
    void SetIgnoredCountriesEnabled(bool enabled) override { ignoredEnabled = enabled; }
    void ShowCountryErrors() override { ++countryErrorWindows; }
    void CountryListLoaded() override { ++countryListLoads; }
    void SetCountryListDate(std::time_t modified) override { countryListDate = modified; }

    // The status line as it stands now.
    std::string StatusLine() const { return status.empty() ? std::string() : status.back(); }

    std::vector<std::string> status;
    int progressMaximum = -1;
    int progressStarts = 0;
    int progressSteps = 0;
    bool progressVisible = false;
    std::string recordsLabel = "Records Analyzed: 0";
    std::optional<bool> countryErrorsEnabled;
    std::optional<bool> ignoredEnabled;
    int countryErrorWindows = 0;
    int countryListLoads = 0;
    std::optional<std::time_t> countryListDate;
};

// Makes a fresh, empty folder the current folder and the temporary folder ($TMPDIR) for the
// life of the object.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
    std::optional<std::string> previousTmpDir_;
};

// The names of the analysis working files in the temporary folder.
std::vector<std::string> WorkingFiles();

void WriteFile(const std::string& name, const std::string& bytes);
std::string ReadWholeFile(const std::string& name);
bool Exists(const std::string& name);
// The names in the current folder, sorted: a file left behind shows up here.
std::vector<std::string> FolderNames();

// One ADIF field, "<NAME:len>value", the length counted in code points.
std::string Field(const std::string& name, const std::string& value);
// The fields of one record on one line, closed by "<EOR>" and a line end.
std::string Record(std::initializer_list<std::pair<std::string, std::string>> fields);

// A test that runs in its own scratch folder with a session holding the built-in list.
class EngineTest : public ::testing::Test {
  protected:
    EngineTest();

    // Writes the log and runs ReadFile on it.
    bool Analyze(const std::string& logText, const std::string& name = "log.adi");
    int Row(const std::string& countryName) const;  // position of a name in Country

    ScratchFolder folder;
    Session session;
    RecordingView view;
    RecordingDialogs dialogs;
};

}  // namespace zelvora::test
