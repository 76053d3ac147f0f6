/*
 * Makes a uniquely named file, hands out further descriptors of it and unlinks it again. fd_ tells
 * whether a file is held: Create drops an earlier one first, and Remove does nothing at -1, so it
 * can run twice.
 */
#include "engine/WorkingFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "base/UniqueFile.h"

namespace zelvora {

std::string TemporaryFolder() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp != nullptr && *tmp != '\0' ? std::string(tmp) : std::string("/tmp");
}

WorkingFile::~WorkingFile() {
    Remove();
}

int WorkingFile::Create(const std::string& folder) {
    Remove();
    folder_ = folder;
    std::string name = folder;
    if (!name.empty() && name.back() != '/') name += '/';
    name += std::string(WorkingFilePrefix) + "XXXXXX" + WorkingFileSuffix;

    // No signal may come between the file's creation and its cover.
    const SignalsHeld held;
    const int fd =
        CreateUniqueFile(name, static_cast<int>(std::char_traits<char>::length(WorkingFileSuffix)));
    if (fd < 0) return errno;
    fd_ = fd;
    path_ = std::move(name);
    cover_ = std::make_unique<RemoveOnSignal>(path_);
    return 0;
}

int WorkingFile::Reopen() const {
    return DuplicateAtStart(fd_);
}

void WorkingFile::Remove() {
    if (fd_ < 0) return;
    // Held until the return, so no signal can find the cover still set for a name already
    // unlinked.
    const SignalsHeld held;
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
    cover_.reset();
}

}  // namespace zelvora
