/*
 * Gives a fuzz process its own current folder, removed at normal exit, and writes each input there
 * under a relative name.
 */
#include "FuzzSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace zelvora::fuzz {

namespace {
std::string scratchFolder;

void RemoveScratchFolder() {
    std::error_code ignored;
    if (!scratchFolder.empty()) std::filesystem::remove_all(scratchFolder, ignored);
}
}  // namespace

void EnterScratchFolder() {
    if (!scratchFolder.empty()) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "zelvora-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so chdir and the stored path both use the real name.
    if (::mkdtemp(pattern.data()) == nullptr || ::chdir(pattern.c_str()) != 0) {
        std::perror("zelvora fuzz: scratch folder");
        std::exit(1);
    }
    scratchFolder = pattern;
    std::atexit(RemoveScratchFolder);
}

void WriteInput(const char* path, const std::uint8_t* data, std::size_t size) {
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail("the input file cannot be written");
    std::size_t done = 0;
    while (done < size) {
        // A write may take fewer bytes than asked, so the next one resumes at done; empty input
        // leaves an empty file.
        const ssize_t put = ::write(fd, data + done, size - done);
        if (put <= 0) Fail("the input file cannot be written");
        done += static_cast<std::size_t>(put);
    }
    ::close(fd);
}

}  // namespace zelvora::fuzz
