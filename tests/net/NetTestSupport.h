// Scratch folders and file helpers shared by the network tests.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "HttpsTestServer.h"

namespace zelvora::testing {

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Names in the folder, sorted; a temporary file left behind shows up here.
inline std::vector<std::string> FolderEntries(const std::string& folder = ".") {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A file of an earlier day, so that a rewrite shows in its date.
inline std::filesystem::file_time_type MakeOldFile(const std::string& path,
                                                   const std::string& bytes) {
    WriteBytes(path, bytes);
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
        ASSERT_TRUE(folder_.isValid());
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    }
    void TearDown() override { QDir::setCurrent(previous_); }

  private:
    QTemporaryDir folder_;
    QString previous_;
};

}  // namespace zelvora::testing
