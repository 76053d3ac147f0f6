// Shared pieces of the fuzz targets: a scratch current folder, quiet view and dialogs, and a
// check that stops the run when an invariant breaks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "base/AnalysisView.h"
#include "base/DialogService.h"

namespace zelvora::fuzz {

// Makes a fresh folder under the temporary folder the current one, so the target's input
// file never lands beside the corpus. Called once per process.
void EnterScratchFolder();

// Replaces the file's content by the bytes.
void WriteInput(const char* path, const std::uint8_t* data, std::size_t size);

[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

#define ZELVORA_FUZZ_CHECK(condition)                        \
    do {                                                     \
        if (!(condition)) ::zelvora::fuzz::Fail(#condition); \
    } while (false)

class QuietView final : public AnalysisView {
  public:
    void UpdateStatus(const std::string& text) override { status = text; }
    std::string status;
};

class QuietDialogs final : public DialogService {
  public:
    void ShowMessage(MessageKind kind, const std::string&) override {
        if (kind == MessageKind::Error) ++errors;
    }
    bool AskYesNo(const std::string&) override { return false; }
    std::optional<std::string> AskSaveFileName(const std::string&) override { return std::nullopt; }
    void OpenUrl(const std::string&) override {}
    int errors = 0;
};

}  // namespace zelvora::fuzz
