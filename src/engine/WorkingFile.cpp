#include "WorkingFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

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
    std::vector<char> templ(name.begin(), name.end());
    templ.push_back('\0');

    // No signal may come between the file's creation and its cover.
    const SignalsHeld held;
    // O_EXCL under the hood: an existing name, a planted link included, is never opened.
    const int fd =
        ::mkostemps(templ.data(),
                    static_cast<int>(std::char_traits<char>::length(WorkingFileSuffix)), O_CLOEXEC);
    if (fd < 0) return errno;
    fd_ = fd;
    path_.assign(templ.data());
    cover_ = std::make_unique<RemoveOnSignal>(path_);
    return 0;
}

int WorkingFile::Reopen() const {
    if (fd_ < 0) return -1;
    const int fd = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (fd >= 0) ::lseek(fd, 0, SEEK_SET);  // the two share their position
    return fd;
}

void WorkingFile::Remove() {
    if (fd_ < 0) return;
    const SignalsHeld held;
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
    cover_.reset();
}

std::string WorkingFileErrorText(int errorNumber, const std::string& folder) {
    return "Error # " + std::to_string(errorNumber) + " writing the working file in " + folder +
           ": " + std::system_category().message(errorNumber);
}

}  // namespace zelvora
