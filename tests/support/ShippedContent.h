#pragma once
// The game's shipped content sources for tests that build their own bundles
// from them: the folder of bundle sources and a whole-file read (a file that
// cannot be read is reported as a test failure and reads empty).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace test {

inline std::filesystem::path ShippedBundles() {
  return std::filesystem::path(__FILE__).parent_path() / "../../assets/bundles";
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace test
