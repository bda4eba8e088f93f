// Bad bundle files and damaged entries: no bundle or an empty result, a
// console line that names the file, the bundle and the asset, never a crash.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "tests/engine/assets/BundleTestSupport.h"

namespace {

using engine::AssetBundle;
using engine::LogType;

// Covers archives that cannot be opened, entries that cannot be read and names that are not there.
// They differ in the log: errors for the first two, a warning for the last. Paths and log checks
// come from the BundleTest base.
class AssetBundleFailureTest : public bundletest::BundleTest {
 protected:
  // A sound bundle whose entries are stored as they are, so their bytes can be found and damaged.
  std::filesystem::path MakeSoundBundle() {
    const auto path = BundlePath("sound");
    // The payloads differ in their first word, so a search for the Merge text finds bytes of that
    // entry alone.
    bundletest::WriteRawZip(path, {{"Merge.wav", "MERGE-SOUND-SAMPLES-0123456789"},
                                   {"TapBox.wav", "TAPBOX-SOUND-SAMPLES-0123456789"}});
    return path;
  }
};

// prepare receives the bytes of a sound archive as well, so a case can damage a copy and leave the
// original for the next one.
struct OpenFailureCase {
  const char* name;
  // Prepares the file (or not) at the given path.
  std::function<void(const std::filesystem::path&, const std::string& goodArchive)> prepare;
};

TEST_F(AssetBundleFailureTest, UnusableFilesGiveNoBundleAndAnErrorNamingTheFile) {
  const auto good = BundlePath("good");
  MakeBundle("good", {{"Cat1_1.png", std::string(300, 'p')}, {"CatTable.json", std::string(400, '{')}});
  const std::string goodArchive = bundletest::ReadBytes(good);
  // Proves the starting point: a failure further down then comes from the damage and not from how
  // the archive was built.
  ASSERT_NE(AssetBundle::LoadFromFile(good), nullptr) << "the untouched archive opens";

  using bundletest::WriteBytes;
  const std::vector<OpenFailureCase> cases = {
      {"missing", [](const auto&, const auto&) {}},
      {"empty", [](const auto& p, const auto&) { WriteBytes(p, ""); }},
      {"text", [](const auto& p, const auto&) { WriteBytes(p, "this is not a zip archive at all\n"); }},
      {"zip-signature-then-garbage",
       [](const auto& p, const auto&) {
         // A valid local file header signature followed by filler, so a look at the first four
         // bytes is not enough to turn the file away.
         WriteBytes(p, std::string("PK\3\4", 4) + std::string(200, '\x7f'));
       }},
      {"truncated-to-half", [](const auto& p, const auto& a) { WriteBytes(p, a.substr(0, a.size() / 2)); }},
      {"truncated-by-one-byte",
       [](const auto& p, const auto& a) { WriteBytes(p, a.substr(0, a.size() - 1)); }},
      {"truncated-to-ten-bytes", [](const auto& p, const auto& a) { WriteBytes(p, a.substr(0, 10)); }},
      {"front-cut-off", [](const auto& p, const auto& a) { WriteBytes(p, a.substr(100)); }},
      {"directory-disagrees-with-entry",
       [](const auto& p, const auto& a) {
         // The first central directory record claims one byte more than its entry holds.
         std::string bytes = a;
         const auto central = bytes.find(std::string("PK\1\2", 4));
         // In a central directory record the compressed size sits at offset 20 and the
         // uncompressed size at 24, low byte first. Both grow by one while the entry's own header
         // stays as written, so the two disagree.
         bytes[central + 20] = static_cast<char>(bytes[central + 20] + 1);
         bytes[central + 24] = static_cast<char>(bytes[central + 24] + 1);
         WriteBytes(p, bytes);
       }},
      {"a-folder", [](const auto& p, const auto&) { std::filesystem::create_directories(p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The case name is also the file name, so no case finds a file left by another; "missing"
    // depends on that.
    const auto path = BundlePath(c.name);
    c.prepare(path, goodArchive);
    // Errors pile up over the loop, so each case is measured against the count before it: one new
    // line, no more.
    const std::size_t errorsBefore = CountLines(LogType::Error);
    EXPECT_EQ(AssetBundle::LoadFromFile(path), nullptr);
    EXPECT_EQ(CountLines(LogType::Error), errorsBefore + 1) << AllLines();
    EXPECT_TRUE(Logged(LogType::Error, {"AssetBundle", path.string()})) << AllLines();
  }
}

TEST_F(AssetBundleFailureTest, ADamagedEntryGivesNothingWhileTheOthersStillLoad) {
  const auto path = MakeSoundBundle();
  bundletest::CorruptFirst(path, "MERGE-SOUND-SAMPLES");
  const auto bundle = AssetBundle::LoadFromFile(path);
  ASSERT_NE(bundle, nullptr) << "the archive's directory is intact: " << AllLines();

  // Damage inside an entry's data does not stop the archive from opening; it shows when that entry
  // is read.
  EXPECT_FALSE(bundle->LoadAsset("Merge").has_value());
  EXPECT_TRUE(Logged(LogType::Error, {"sound", "\"Merge\"", "Merge.wav", "damaged"})) << AllLines();
  // Asking again does not crash and says so again.
  EXPECT_FALSE(bundle->LoadAsset("Merge").has_value());
  // The failure is reported per request: two calls, two lines.
  EXPECT_EQ(CountLines(LogType::Error), 2u) << AllLines();

  const auto tap = bundle->LoadAsset("TapBox");
  ASSERT_TRUE(tap.has_value());
  EXPECT_EQ(tap->Text(), "TAPBOX-SOUND-SAMPLES-0123456789");

  const auto all = bundle->LoadAllAssets();
  // The damaged entry is left out without spoiling the rest, and the size is asserted before
  // all[0] is read.
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].Name(), "TapBox");
}

TEST_F(AssetBundleFailureTest, AMissingAssetIsAWarningNamingBundleAndAsset) {
  const auto bundle = AssetBundle::LoadFromFile(MakeSoundBundle());
  ASSERT_NE(bundle, nullptr);
  EXPECT_FALSE(bundle->LoadAsset("Coin").has_value());
  // The archive itself is sound, so this is logged as a warning and not as an error.
  EXPECT_TRUE(Logged(LogType::Warning, {"AssetBundle sound", "\"Coin\""})) << AllLines();
}

}  // namespace
