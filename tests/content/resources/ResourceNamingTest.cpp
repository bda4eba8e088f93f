// Bundle names, asset keys and bundle paths: the names are the file names
// of the shipped bundles and the halves of every cache key, so each one is
// checked against the fixed list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/resources/ResourceStation.h"
#include "content/resources/eBundle.h"
#include "engine/platform/AppPaths.h"

namespace {

// Checks the fixed names and numbers of the bundles in both directions, then the keys and paths
// built from them. The position of a name in the list is the value of its enum member, so
// inserting or moving a member shows up as a mismatch at that value. The tests load no bundle;
// they only compare values and text.
TEST(eBundleTest, EveryMemberHasItsBundleNameAndValue) {
  const std::vector<std::string> names = {
      "None",           "bgm_stage1", "bgm_stage2",  "level", "sound",    "table",   "ui",
      "platform",       "connector",  "box",         "cat",   "cat1",     "cat1_ui", "catsprite",
      "catdecoration",  "itemsprite", "particle",    "plate", "material", "shader",  "background",
      "platformeditor", "element",    "achievement", "photo", "font",     "other"};
  ASSERT_EQ(static_cast<int>(names.size()), kBundleCount);
  for (int value = 0; value < kBundleCount; ++value) {
    SCOPED_TRACE(value);
    const auto bundle = static_cast<eBundle>(value);
    EXPECT_EQ(ToName(bundle), names[static_cast<std::size_t>(value)]);
    EXPECT_EQ(BundleFromName(names[static_cast<std::size_t>(value)]), bundle);
  }
  EXPECT_EQ(static_cast<int>(eBundle::catsprite), 13);
  EXPECT_EQ(static_cast<int>(eBundle::other), 26);
}

// The valid values run from 0 to 26, so 27 and -1 lie just outside each end. Both must be handled
// without reading past the name table.
TEST(eBundleTest, UnknownValuesAndNamesGiveNothing) {
  EXPECT_EQ(ToName(static_cast<eBundle>(kBundleCount)), "");
  EXPECT_EQ(ToName(static_cast<eBundle>(-1)), "");
  EXPECT_EQ(BundleFromName("Catsprite"), std::nullopt) << "names are case-sensitive, like the files";
  EXPECT_EQ(BundleFromName(""), std::nullopt);
}

// Bundle names and asset names may both contain underscores, as in cat1_ui_Cat1_1, so a key cannot
// be split back into its halves at the first underscore.
TEST(ResourceKeyTest, KeysJoinTheBundleNameAndTheAssetName) {
  struct Case {
    eBundle bundle;
    std::string name;
    std::string key;
  };
  const std::vector<Case> cases = {
      {eBundle::catsprite, "Cat1_1", "catsprite_Cat1_1"}, {eBundle::sound, "TapBox", "sound_TapBox"},
      {eBundle::cat1_ui, "Cat1_1", "cat1_ui_Cat1_1"},     {eBundle::plate, "stage_1_2", "plate_stage_1_2"},
      {eBundle::itemsprite, "", "itemsprite_"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResourceStation::Key(c.bundle, c.name), c.key);
}

TEST(ResourcePathTest, BundlesLieInTheAPKAssetsFolderOfTheContent) {
  // The content path is shared by the whole process, so it is saved here and put back at the end.
  const auto previous = engine::AppPaths::ContentPath();
  engine::AppPaths::SetContentPath("/opt/catmerge");
  EXPECT_EQ(ResourceStation::AssetsPath(), "/opt/catmerge/APKAssets/");
  // AssetsPath already ends with a slash, so the bundle name follows directly. The text and the
  // enum overload must give the same kind of path.
  EXPECT_EQ(ResourceStation::BundleFullPath("table"), "/opt/catmerge/APKAssets/table");
  EXPECT_EQ(ResourceStation::BundleFullPath(eBundle::cat1_ui), "/opt/catmerge/APKAssets/cat1_ui");
  engine::AppPaths::SetContentPath(previous);
}

}  // namespace
