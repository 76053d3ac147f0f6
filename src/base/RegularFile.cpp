/*
 * Names the kinds of file that are refused as text, and returns a descriptor to blocking mode.
 */
#include "base/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace zelvora {

const char* SpecialFileKind(mode_t mode) {
    if (S_ISREG(mode) || S_ISDIR(mode)) return nullptr;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

void MakeBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    // The other status flags are kept; if they cannot be read, nothing is changed.
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

}  // namespace zelvora
