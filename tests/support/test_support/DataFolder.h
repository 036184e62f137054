#pragma once
// A persistent-data folder of the running test's own, removed afterwards: code that writes files
// there (the SDK's settings and configuration cache) never touches the player's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/data/Files.h"

namespace TestSupport {

class DataFolder {
 public:
  explicit DataFolder(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    Make(prefix + "_" + info->test_suite_name() + "_" + info->name());
  }
  // Outside a test (a benchmark): the folder is the process's own.
  struct ForProcess {};
  DataFolder(const std::string& prefix, ForProcess) { Make(prefix); }
  ~DataFolder() {
    Engine::Files::SetPersistentDataPath("");
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  void Make(const std::string& name) {
    path_ = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    Engine::Files::SetPersistentDataPath(path_.string());
  }

  std::filesystem::path path_;
};

}  // namespace TestSupport
