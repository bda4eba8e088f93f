#pragma once
// Test helpers for asset bundles: a temporary content folder whose
// APKAssets/ receives bundles made at test time, console capture, and a raw
// zip maker that keeps the entry order and compression it is given (to test
// archives the bundle builder would never write).

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/BundleWriter.h"
#include "engine/platform/AppPaths.h"
#include "support/ConsoleCapture.h"
#include "tests/engine/platform/TempFolder.h"

namespace bundletest {

struct File {
  std::string path;
  std::string bytes;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Flips one byte inside the first occurrence of `marker` in the file, so that entry's checksum fails.
inline void CorruptFirst(const std::filesystem::path& path, std::string_view marker) {
  std::string bytes = ReadBytes(path);
  const auto at = bytes.find(marker);
  ASSERT_NE(at, std::string::npos) << "marker " << marker << " is not stored as-is in " << path;
  bytes[at + marker.size() / 2] ^= 0x5a;
  WriteBytes(path, bytes);
}

// Writes an archive with libzip directly, entries in the order given, stored uncompressed (so tests can
// find and damage their bytes).
inline void WriteRawZip(const std::filesystem::path& path, const std::vector<File>& files) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(archive, nullptr);
  for (const auto& file : files) {
    zip_source_t* source = zip_source_buffer(archive, file.bytes.data(), file.bytes.size(), 0);
    ASSERT_NE(source, nullptr);
    const zip_int64_t index = zip_file_add(archive, file.path.c_str(), source, 0);
    ASSERT_GE(index, 0);
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

// A content folder of its own for each test; bundles go to its APKAssets/.
class BundleTest : public ::testing::Test {
 protected:
  BundleTest() : previousContent_(engine::AppPaths::ContentPath()) {
    engine::AppPaths::SetContentPath(folder_.Path());
    std::filesystem::create_directories(engine::AppPaths::StreamingAssetsPath());
  }
  ~BundleTest() override { engine::AppPaths::SetContentPath(previousContent_); }

  static std::filesystem::path BundlePath(std::string_view name) {
    return engine::AppPaths::StreamingAssetsPath() / std::string(name);
  }

  // Makes a bundle with the bundle builder's writer.
  std::filesystem::path MakeBundle(std::string_view name, const std::vector<File>& files) {
    engine::BundleWriter writer;
    for (const auto& file : files) EXPECT_TRUE(writer.AddBytes(file.path, file.bytes)) << file.path;
    const auto path = BundlePath(name);
    EXPECT_TRUE(writer.Write(path));
    return path;
  }

  // True when some captured line of that type contains every part.
  bool Logged(engine::LogType type, const std::vector<std::string>& parts) const {
    return std::any_of(console_.Lines().begin(), console_.Lines().end(), [&](const auto& line) {
      return line.type == type && std::all_of(parts.begin(), parts.end(), [&](const std::string& part) {
               return line.text.find(part) != std::string::npos;
             });
    });
  }
  std::size_t CountLines(engine::LogType type) const {
    return static_cast<std::size_t>(std::count_if(console_.Lines().begin(), console_.Lines().end(),
                                                  [&](const auto& line) { return line.type == type; }));
  }
  std::string AllLines() const {
    std::string text;
    for (const auto& line : console_.Lines()) text += line.text + "\n";
    return text;
  }

  catmerge_test::TempFolder folder_{"bundles"};
  test::ConsoleCapture console_;

 private:
  std::filesystem::path previousContent_;
};

}  // namespace bundletest
