/*
 * Holds the parts of the recording dialogs that need no template: printing a message and taking
 * scripted answers from the front.
 */
#include "support/RecordingDialogs.h"

#include <gtest/gtest.h>

namespace zelvora::test {

void PrintTo(const ShownMessage& message, std::ostream* out) {
    // Indexed by the enum's number, so the words must keep the order of MessageKind.
    static const char* const kinds[] = {"Information", "Warning", "Error", "Question"};
    std::string text;
    for (char c : message.Text) text += c == '\r' ? std::string("\\r") : std::string(1, c);
    *out << kinds[static_cast<int>(message.Kind)] << " \"" << text << "\"";
}

bool NextYesNo(std::deque<bool>& script, std::optional<bool> unscripted, const std::string& text) {
    if (script.empty()) {
        // Marks the test as failed without stopping it, so the caller still gets No.
        if (!unscripted) ADD_FAILURE() << "unexpected question: " << text;
        return unscripted.value_or(false);
    }
    const bool answer = script.front();
    script.pop_front();
    return answer;
}

std::optional<std::string> NextFileName(std::deque<std::optional<std::string>>& script) {
    if (script.empty()) return std::nullopt;
    auto answer = std::move(script.front());
    script.pop_front();
    return answer;
}

}  // namespace zelvora::test
