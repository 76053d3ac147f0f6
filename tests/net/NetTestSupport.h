// The fixture and helpers shared by the network tests.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "support/Files.h"
#include "support/HttpsTestServer.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"
#include "support/ScopedEnv.h"
#include "support/ScratchFolder.h"

namespace zelvora::test {

// No question is expected here that a test did not script: one fails the test.
struct StrictDialogs : RecordingDialogs {
    StrictDialogs() { UnscriptedAnswer = std::nullopt; }
};

// A file of an earlier day, so that a rewrite shows in its date.
inline std::filesystem::file_time_type MakeOldFile(const std::string& path,
                                                   const std::string& bytes) {
    WriteFile(path, bytes);
    const auto old = std::filesystem::last_write_time(path) - std::chrono::hours(24 * 400);
    std::filesystem::last_write_time(path, old);
    return std::filesystem::last_write_time(path);
}

// Every test runs in an empty current folder of its own, as the program runs in its own.
class NetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(HttpsTestServer::SetupError().isEmpty())
            << HttpsTestServer::SetupError().toStdString();
    }

  private:
    ScratchFolder folder_;
};

}  // namespace zelvora::test
