// A file's new content written beside it and put in its place only when complete, so the file
// is always either wholly old or wholly new.
#pragma once

#include <string>

namespace zelvora {

class FileReplacement {
  public:
    explicit FileReplacement(std::string target);
    // Removes the temporary file unless it was committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Creates the temporary file beside the target, exclusively and under a unique name such
    // as "CountryIDs.txt.a1B2c3.tmp"; errno on failure, else 0.
    int Create();
    // A descriptor of the temporary file for a writer to own; -1 on failure.
    int Reopen() const;
    // Renames the temporary file over the target; errno on failure (the target then is as it
    // was), else 0.
    int Commit();

  private:
    std::string target_;
    std::string temporary_;
    int fd_ = -1;
};

}  // namespace zelvora
