#include "base/FileReplacement.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

#include "base/UniqueFile.h"

namespace zelvora {

namespace {

// The path a symbolic link leads to; the path itself for anything else or a dangling link.
std::string LinkTarget(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    return real ? std::string(real.get()) : path;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The rename itself reaches the disk with its folder; a folder that cannot be synced
// (some file systems refuse) leaves the new file in place all the same.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileReplacement::FileReplacement(std::string target) : target_(std::move(target)) {}

FileReplacement::~FileReplacement() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

int FileReplacement::Create() {
    target_ = LinkTarget(target_);
    struct stat info {};
    if (::stat(target_.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return EISDIR;
        if (!S_ISREG(info.st_mode)) return EINVAL;
    } else if (errno != ENOENT) {
        return errno;
    }
    std::string name = target_ + ".XXXXXX.tmp";
    const int fd = CreateUniqueFile(name, 4);
    if (fd < 0) return errno;
    fd_ = fd;
    temporary_ = std::move(name);
    return 0;
}

int FileReplacement::Write(std::string_view bytes) {
    if (fd_ < 0 && writeError_ == 0) writeError_ = EBADF;
    while (writeError_ == 0 && !bytes.empty()) {
        const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno != EINTR) writeError_ = errno;
            continue;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return writeError_;
}

int FileReplacement::Reopen() const {
    return DuplicateAtStart(fd_);
}

int FileReplacement::Commit() {
    if (temporary_.empty() || fd_ < 0) return EINVAL;
    if (writeError_ != 0) return writeError_;
    // A full disk may show only now: written data is in memory until the file is synced.
    if (::fsync(fd_) != 0) return errno;
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) return errno;
    // The new file keeps the rights of the one it replaces, not those of a private
    // temporary file; a writer may have put another file under the temporary name.
    struct stat old {};
    ::chmod(temporary_.c_str(),
            ::stat(target_.c_str(), &old) == 0 ? (old.st_mode & 07777) : mode_t{0644});
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return errno;
    temporary_.clear();
    SyncFolder(FolderOf(target_));
    return 0;
}

int ReplaceTextFile(const std::string& path, const std::function<void(TextWriter&)>& fill) {
    FileReplacement replacement(path);
    if (const int error = replacement.Create(); error != 0) return error;
    TextWriter out(OpenFile{replacement.Reopen()});
    if (!out.IsOpen()) return EBADF;
    fill(out);
    if (const int error = out.Close(); error != 0) return error;
    return replacement.Commit();
}

}  // namespace zelvora
