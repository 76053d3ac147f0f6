/*
 * Gives a test a fresh folder as working directory and TMPDIR, and puts both back before deleting
 * it.
 */
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace zelvora::test {

namespace {
std::string TestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "scratch";
    if (info != nullptr) name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/') c = '_';  // parameterised tests
    return name;
}
}  // namespace

ScratchFolder::ScratchFolder() : previous_(std::filesystem::current_path()) {
    std::string pattern = (previous_ / (TestName() + ".XXXXXX")).string();
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path_ = pattern;
    std::filesystem::current_path(path_);
    tmpDir_.emplace("TMPDIR", path_.string());
}

ScratchFolder::~ScratchFolder() {
    tmpDir_.reset();
    // Errors are dropped because a destructor must not throw; the process leaves the folder before
    // it is removed.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::File(const std::string& name) const {
    return (path_ / name).string();
}

}  // namespace zelvora::test
