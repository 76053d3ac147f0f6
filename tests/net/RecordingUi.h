// A dialog service and status line that record what the user would see and give scripted
// answers.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/AnalysisView.h"
#include "base/DialogService.h"

namespace zelvora::testing {

// The defaulted comparison lets a test compare a whole list of messages at once.
struct Message {
    MessageKind Kind;
    std::string Text;
    bool operator==(const Message&) const = default;
};

// Lets GoogleTest print the kind and the text when a comparison fails; the kind appears as its
// number.
inline std::ostream& operator<<(std::ostream& out, const Message& message) {
    return out << "kind " << static_cast<int>(message.Kind) << " \"" << message.Text << '"';
}

class RecordingUi : public DialogService, public AnalysisView {
  public:
    std::vector<Message> Messages;
    std::vector<std::string> Questions;
    std::deque<bool> Answers;  // to the Yes/No questions, in order
    std::vector<std::string> SavePresets;
    std::optional<std::string> SaveAnswer;  // nothing: the user cancels
    std::vector<std::string> OpenedUrls;
    std::vector<std::string> Statuses;

    void ShowMessage(MessageKind kind, const std::string& text) override {
        Messages.push_back({kind, text});
    }
    bool AskYesNo(const std::string& text) override {
        // Recorded before an answer is looked up, so an unexpected question is in the list too.
        Questions.push_back(text);
        // A question beyond the scripted answers fails the test but does not stop it; the caller
        // goes on with No.
        if (Answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text;
            return false;
        }
        const bool answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    std::optional<std::string> AskSaveFileName(const std::string& presetName) override {
        SavePresets.push_back(presetName);
        // The same answer is given every time; unlike Answers, it is not used up.
        return SaveAnswer;
    }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
    void UpdateStatus(const std::string& text) override { Statuses.push_back(text); }
};

}  // namespace zelvora::testing
