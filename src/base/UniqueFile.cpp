/*
 * Makes a new file through mkostemps and second descriptors through fcntl, all closed on exec.
 */
#include "base/UniqueFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <vector>

namespace zelvora {

int CreateUniqueFile(std::string& path, int suffixLength) {
    // mkostemps writes the chosen name into its argument, so it gets a zero-ended copy, and path
    // changes only on success.
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    const int fd = ::mkostemps(name.data(), suffixLength, O_CLOEXEC);
    if (fd >= 0) path.assign(name.data());
    return fd;
}

int DuplicateAtStart(int fd) {
    if (fd < 0) return -1;
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy >= 0) ::lseek(copy, 0, SEEK_SET);  // the two share their position
    return copy;
}

}  // namespace zelvora
