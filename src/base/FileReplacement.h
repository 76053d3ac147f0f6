// A file's new content written beside it and put in its place only when complete, so the file
// is always either wholly old or wholly new.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/TextWriter.h"

namespace zelvora {

class FileReplacement {
  public:
    explicit FileReplacement(std::string target);
    // Removes the temporary file unless it was committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Creates the temporary file beside the target, exclusively and under a unique name such
    // as "CountryIDs.txt.a1B2c3.tmp"; errno on failure, else 0. A target that is a symbolic
    // link is replaced where the link points, so the link stays. A target that is a folder
    // (EISDIR) or no regular file (EINVAL) is refused: renaming over a pipe or a device would
    // take it away from whoever put it there.
    int Create();
    // Appends the bytes to the temporary file; errno of this or an earlier failed write, which
    // Commit then returns as well, else 0.
    int Write(std::string_view bytes);
    // A descriptor of the temporary file for a writer to own; -1 on failure.
    int Reopen() const;
    // Renames the temporary file over the target once it is on disk: a failed write, fsync or
    // close, or the rename itself, returns errno and leaves the target as it was; else 0.
    int Commit();

  private:
    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    int writeError_ = 0;
};

// Writes path through a FileReplacement, with the lines `fill` gives a TextWriter: errno of
// the first failure (the file then as it was), else 0.
int ReplaceTextFile(const std::string& path, const std::function<void(TextWriter&)>& fill);

}  // namespace zelvora
