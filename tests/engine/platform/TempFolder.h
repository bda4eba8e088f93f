#pragma once
// Test helper: a fresh folder under the system's temporary folder, named
// after the running test, removed again when the helper goes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace catmerge_test {

class TempFolder {
 public:
  explicit TempFolder(std::string_view tag) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "catmerge-" + std::string(tag) + "-" + std::to_string(::getpid());
    if (info) name += std::string("-") + info->test_suite_name() + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    root_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return root_; }

  // Writes the bytes to a file below the folder, creating its parent folders.
  std::filesystem::path Write(const std::filesystem::path& relative, std::string_view bytes) const {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace catmerge_test
