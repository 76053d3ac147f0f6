// The analysis's working file: "ADIFFileReformat-<unique>.tmp" in the temporary folder.
#pragma once

#include <memory>
#include <string>

#include "base/RemoveOnSignal.h"

namespace zelvora {

inline constexpr const char* WorkingFilePrefix = "ADIFFileReformat-";
inline constexpr const char* WorkingFileSuffix = ".tmp";

// $TMPDIR when it is set and not empty, else "/tmp".
std::string TemporaryFolder();

// Created exclusively with a name no other file has (a link planted under any name is never
// followed), readable by its owner only, and removed when the object goes: after success, an
// error or an exception, and when SIGINT, SIGTERM or SIGHUP ends the process.
class WorkingFile {
  public:
    WorkingFile() = default;
    ~WorkingFile();
    WorkingFile(const WorkingFile&) = delete;
    WorkingFile& operator=(const WorkingFile&) = delete;

    // Creates the file in `folder`; errno on failure, else 0.
    int Create(const std::string& folder = TemporaryFolder());
    const std::string& Path() const { return path_; }
    const std::string& Folder() const { return folder_; }
    // A new descriptor of the file, at its start, for a reader or a writer to own.
    int Reopen() const;
    void Remove();

  private:
    int fd_ = -1;
    std::string path_;
    std::string folder_;
    std::unique_ptr<RemoveOnSignal> cover_;
};

}  // namespace zelvora
