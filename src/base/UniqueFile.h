// A new file under a name no other file has, and second descriptors of it: what the working
// file and a file being replaced share.
#pragma once

#include <string>

namespace zelvora {

// Creates the file `path` names, with "XXXXXX" just before its last `suffixLength`
// characters, exclusively (an existing name, a planted link included, is never opened) and
// readable by its owner alone; `path` then holds the name made. The descriptor, or -1 with
// errno set.
int CreateUniqueFile(std::string& path, int suffixLength);

// A second descriptor of the open file `fd`, at its start, for a reader or writer to own;
// -1 on failure.
int DuplicateAtStart(int fd);

}  // namespace zelvora
