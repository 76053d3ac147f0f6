#include "base/FileReplacement.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "base/UniqueFile.h"

namespace zelvora {

FileReplacement::FileReplacement(std::string target) : target_(std::move(target)) {}

FileReplacement::~FileReplacement() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

int FileReplacement::Create() {
    std::string name = target_ + ".XXXXXX.tmp";
    const int fd = CreateUniqueFile(name, 4);
    if (fd < 0) return errno;
    fd_ = fd;
    temporary_ = std::move(name);
    return 0;
}

int FileReplacement::Reopen() const {
    return DuplicateAtStart(fd_);
}

int FileReplacement::Commit() {
    if (temporary_.empty()) return EINVAL;
    // The new file keeps the rights of the one it replaces, not those of a private
    // temporary file; a writer may have put another file under the temporary name.
    struct stat old {};
    ::chmod(temporary_.c_str(),
            ::stat(target_.c_str(), &old) == 0 ? (old.st_mode & 07777) : mode_t{0644});
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return errno;
    temporary_.clear();
    return 0;
}

}  // namespace zelvora
