// The dialog service of the tests: records every text the program shows and every question it
// asks, and answers from a script.
#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/DialogService.h"

namespace zelvora::test {

struct ShownMessage {
    MessageKind Kind;
    std::string Text;
    bool operator==(const ShownMessage&) const = default;
};

// Readable failures: the kind and the text with its CR characters shown.
void PrintTo(const ShownMessage& message, std::ostream* out);

struct OpenFileQuestion {
    std::string Title, Filter, StartFolder;
};

// The script's next answer to a Yes/No question; with the script used up, the unscripted
// answer, or a test failure where there is none.
bool NextYesNo(std::deque<bool>& script, std::optional<bool> unscripted, const std::string& text);
// The script's next file name; with the script used up, Cancel.
std::optional<std::string> NextFileName(std::deque<std::optional<std::string>>& script);

// Service is DialogService, or a service built on it that adds the windows' own dialogs.
template <class Service>
class RecordingDialogsFor : public Service {
  public:
    void ShowMessage(MessageKind kind, const std::string& text) override {
        Messages.push_back({kind, text});
    }
    bool AskYesNo(const std::string& text) override {
        Messages.push_back({MessageKind::Question, text});
        return NextYesNo(YesNoAnswers, UnscriptedAnswer, text);
    }
    std::optional<std::string> AskOpenFileName(const std::string& title, const std::string& filter,
                                               const std::string& startFolder) override {
        OpenFileQuestions.push_back({title, filter, startFolder});
        return NextFileName(OpenFileAnswers);
    }
    std::optional<std::string> AskSaveFileName(const std::string& presetName) override {
        SaveFileQuestions.push_back(presetName);
        return NextFileName(SaveFileAnswers);
    }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }

    // The texts of the messages of one kind.
    std::vector<std::string> TextsOf(MessageKind kind) const {
        std::vector<std::string> texts;
        for (const ShownMessage& message : Messages)
            if (message.Kind == kind) texts.push_back(message.Text);
        return texts;
    }
    std::vector<std::string> Questions() const { return TextsOf(MessageKind::Question); }
    // The messages shown with an OK button, the questions left out.
    std::vector<ShownMessage> Notices() const {
        std::vector<ShownMessage> shown;
        for (const ShownMessage& message : Messages)
            if (message.Kind != MessageKind::Question) shown.push_back(message);
        return shown;
    }

    // Everything shown with ShowMessage and every AskYesNo question (as Question), in order.
    std::vector<ShownMessage> Messages;
    std::vector<std::string> OpenedUrls;
    std::vector<OpenFileQuestion> OpenFileQuestions;
    std::vector<std::string> SaveFileQuestions;  // preset names

    // Scripted answers, taken from the front; a used-up file script answers Cancel.
    std::deque<bool> YesNoAnswers;
    std::deque<std::optional<std::string>> OpenFileAnswers;
    std::deque<std::optional<std::string>> SaveFileAnswers;
    // The answer to a question the script did not foresee: the cautious No, unless a test
    // wants such a question to fail it (nothing).
    std::optional<bool> UnscriptedAnswer = false;
};

using RecordingDialogs = RecordingDialogsFor<DialogService>;

}  // namespace zelvora::test
