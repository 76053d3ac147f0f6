// The seam between the program and whatever answers its dialogs: a window, the terminal or a
// test.
#pragma once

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

}  // namespace zelvora
