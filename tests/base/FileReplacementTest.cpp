// Files written whole or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/FileReplacement.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/ScratchFolder.h"

namespace zelvora {
namespace {

using test::FileSizeLimit;
using test::FolderNames;
using test::ReadWholeFile;
using test::ScratchFolder;
using test::WriteFile;

const std::string kOld = "7\tAlbania\r\n1\tCanada\r\n";

// More than the limit of the failing cases, in lines as the program writes them.
void ManyLines(TextWriter& out) {
    // Each line is 28 characters and CR LF, so the whole is 60000 bytes, far past the 4096 that
    // the cases allow.
    for (int i = 0; i < 2000; ++i) out.WriteLine("291\tUnited States of America");
}

TEST(FileReplacement, AFailureAtAnyStepLeavesTheTargetAsItWasAndNothingBesideIt) {
    struct Case {
        const char* name;
        std::function<void()> setUp;  // makes "target" whatever the case needs
        std::string path;
        std::function<int(const std::string&)> replace;
        int error;
    };
    const auto lines = [](const std::string& path) { return ReplaceTextFile(path, ManyLines); };
    const auto bytes = [](const std::string& path) {
        FileReplacement file(path);
        // An error here is returned before any write, which is how the pipe and the file used as a
        // folder report theirs.
        if (const int error = file.Create(); error != 0) return error;
        const std::string chunk(64 * 1024, 'x');
        const int written = file.Write(chunk);
        // Commit is called even after a failed write: it must give the same error again and must
        // not put the partial file in place.
        const int committed = file.Commit();
        EXPECT_EQ(written, committed) << "a failed write fails the commit";
        return committed;
    };
    const auto oldFile = [] { WriteFile("target", kOld); };
    // The path replaced is not always "target", but "target" is what must survive, so the last two
    // folder cases aim beside or below it.
    const Case cases[] = {
        {"lines past a file size limit", oldFile, "target", lines, EFBIG},
        {"bytes past a file size limit", oldFile, "target", bytes, EFBIG},
        {"target is a folder", [] { std::filesystem::create_directory("target"); }, "target", lines,
         EISDIR},
        {"target is a pipe", [] { ASSERT_EQ(::mkfifo("target", 0600), 0); }, "target", bytes,
         EINVAL},
        {"folder is missing", oldFile, "missing/target", lines, ENOENT},
        {"folder is a file", oldFile, "target/inner", bytes, ENOTDIR},
        {"never committed", oldFile, "target",
         [](const std::string& path) {
             FileReplacement file(path);
             EXPECT_EQ(file.Create(), 0);
             EXPECT_EQ(file.Write("1\tCanada\r\n"), 0);
             return ECANCELED;
         },
         ECANCELED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        c.setUp();
        // Taken before the replacement, since only the kind can be compared for a folder or a
        // pipe; reading a pipe without a writer would block.
        const std::filesystem::file_status before = std::filesystem::status("target");
        {
            const FileSizeLimit limit(4096);
            EXPECT_EQ(c.replace(c.path), c.error);
        }
        EXPECT_EQ(std::filesystem::status("target").type(), before.type());
        if (std::filesystem::is_regular_file("target")) {
            EXPECT_EQ(ReadWholeFile("target"), kOld);
        }
        // A temporary file left after the failure would show here as a second name.
        EXPECT_EQ(FolderNames(), std::vector<std::string>{"target"});
    }
}

TEST(FileReplacement, TheNewFileKeepsTheRightsAndTheLinkOfTheOld) {
    ScratchFolder folder;
    WriteFile("real", kOld);
    // 0640 differs from the 0644 expected of a new file below, so rights that were not carried
    // over would show.
    ASSERT_EQ(::chmod("real", 0640), 0);
    std::filesystem::create_symlink("real", "link");

    ASSERT_EQ(ReplaceTextFile("link", [](TextWriter& out) { out.WriteLine("1\tCanada"); }), 0);

    // Replacing the link itself would leave a plain file here and the old text in "real".
    EXPECT_TRUE(std::filesystem::is_symlink("link"));
    EXPECT_EQ(ReadWholeFile("real"), "1\tCanada\r\n");
    struct stat info {};
    ASSERT_EQ(::stat("real", &info), 0);
    // st_mode also holds the file's type; the mask leaves the permission bits.
    EXPECT_EQ(info.st_mode & 07777, 0640U);
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"link", "real"}));

    // A new file is readable by all, as a file made the usual way, not private as its
    // temporary file was.
    ASSERT_EQ(ReplaceTextFile("new", [](TextWriter& out) { out.WriteLine("x"); }), 0);
    ASSERT_EQ(::stat("new", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644U);
}

}  // namespace
}  // namespace zelvora
