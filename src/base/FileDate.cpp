/*
 * Stamps a file with one time, in whole seconds, and hands a failure back as errno.
 */
#include "base/FileDate.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace zelvora {

int SetFileDate(const std::string& path, std::time_t when) {
    const timespec times[2] = {{when, 0}, {when, 0}};
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0 ? 0 : errno;
}

}  // namespace zelvora
