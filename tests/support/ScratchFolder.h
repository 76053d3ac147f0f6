// A fresh folder, made the current folder and the temporary folder ($TMPDIR) for the life of
// the object; the previous ones come back and the folder goes afterwards.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "support/ScopedEnv.h"

namespace zelvora::test {

class ScratchFolder {
  public:
    // Made inside the current folder and named after the running test, so a folder a crash
    // left behind says which test it was.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Path() / name.
    std::string File(const std::string& name) const;

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
    std::optional<ScopedEnv> tmpDir_;
};

}  // namespace zelvora::test
