// Only regular files are read or written as text: a device, a pipe or a socket could block or
// never end, so it is refused at once. These are the checks an open by name goes through.
#pragma once

#include <sys/types.h>

namespace zelvora {

// A file already open, handed over to a reader or writer that closes it.
struct OpenFile {
    int fd;
};

// "a device", "a pipe", "a socket" or "a special file"; nullptr for a regular file or a folder.
const char* SpecialFileKind(mode_t mode);

// Files are opened without waiting, since a pipe without a writer would block the open itself;
// a regular file is read and written the usual, blocking way afterwards.
void MakeBlocking(int fd);

}  // namespace zelvora
