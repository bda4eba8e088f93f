// Two entries with the same asset name: the one whose entry path sorts first
// is the one a bundle gives, whatever order the archive lists them in, and
// opening such a bundle warns about the pair.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "tests/engine/assets/BundleTestSupport.h"

namespace {

using bundletest::File;
using engine::AssetBundle;
using engine::LogType;

class AssetBundleNamesTest : public bundletest::BundleTest {};

// winner and loser are entry paths, while name is the asset name both share; archiveOrder is the
// order in which the entries are written.
struct SharedNameCase {
  const char* label;
  std::vector<File> archiveOrder;
  const char* name;
  const char* winner;
  const char* loser;
};

TEST_F(AssetBundleNamesTest, TheEntryPathThatSortsFirstWinsWhateverTheArchiveOrder) {
  // Whole paths are compared, character by character: "a.json" comes before "a.png" because j
  // sorts before p, and "sub/z.txt" before "z.txt" because s sorts before z. Lying at the top
  // level gives no advantage.
  const std::vector<SharedNameCase> cases = {
      {"extensions, listed in order", {{"a.json", "json"}, {"a.png", "png"}}, "a", "a.json", "a.png"},
      {"extensions, listed reversed", {{"a.png", "png"}, {"a.json", "json"}}, "a", "a.json", "a.png"},
      {"folders", {{"b/x.png", "from b"}, {"a/x.png", "from a"}}, "x", "a/x.png", "b/x.png"},
      {"folder against top level", {{"z.txt", "top"}, {"sub/z.txt", "sub"}}, "z", "sub/z.txt", "z.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto path = BundlePath("shared");
    bundletest::WriteRawZip(path, c.archiveOrder);
    const auto bundle = AssetBundle::LoadFromFile(path);
    ASSERT_NE(bundle, nullptr);
    const auto asset = bundle->LoadAsset(c.name);
    ASSERT_TRUE(asset.has_value());
    EXPECT_EQ(asset->Path(), c.winner);
    // The loser disappears from the listings too: two entries, but one name and one asset.
    EXPECT_EQ(bundle->GetAllAssetNames(), std::vector<std::string>{c.name});
    EXPECT_EQ(bundle->LoadAllAssets().size(), 1u);
    EXPECT_TRUE(Logged(LogType::Warning, {"shared", c.winner, c.loser, std::string(c.winner) + " is used"}))
        << AllLines();
  }
}

TEST_F(AssetBundleNamesTest, ASidecarIsNotAnAssetAndDoesNotClashWithItsPicture) {
  // By the rule of dropping the last extension the second entry would be called "Cat.sprite". It
  // is skipped as a sidecar, so one name is left and there is no pair to warn about.
  const auto path = MakeBundle("catsprite", {{"Cat.png", "p"}, {"Cat.sprite.json", "{}"}});
  const auto bundle = AssetBundle::LoadFromFile(path);
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->GetAllAssetNames(), std::vector<std::string>{"Cat"});
  EXPECT_EQ(CountLines(LogType::Warning), 0u) << AllLines();
}

}  // namespace
