// Loading assets from a bundle: by name without extension, all at once, the
// kind from the extension, shared bytes, and what stays usable after Unload.

#include "engine/assets/AssetBundle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/assets/BundleTestSupport.h"

namespace {

using bundletest::File;
using engine::AssetBundle;
using engine::AssetKind;
using engine::LogType;

class AssetBundleTest : public bundletest::BundleTest {
 protected:
  // Five entries, one each for image, audio, JSON, text and plain binary; one lies in a folder and
  // one has no extension. The sound holds zero bytes, so its length of 10 is given explicitly;
  // built from the literal alone it would end after "RIFF".
  std::shared_ptr<AssetBundle> OpenCatBundle() {
    MakeBundle("catsprite", {{"Cat1_1.png", "picture of cat one"},
                             {"TapBox.wav", std::string("RIFF\0\0wave", 10)},
                             {"CatTable.json", R"({"Cat1_1": {}})"},
                             {"deep/folder/Notes.txt", "a note"},
                             {"Blob", "no extension"}});
    return AssetBundle::LoadFromFile(BundlePath("catsprite"));
  }
};

// bytes is a std::string and not a const char* because the sound's content includes zero bytes.
struct ByNameCase {
  const char* name;
  const char* path;
  AssetKind kind;
  std::string bytes;
};

TEST_F(AssetBundleTest, FindsEachAssetByItsNameWithoutExtensionOrFolder) {
  const auto bundle = OpenCatBundle();
  ASSERT_NE(bundle, nullptr) << AllLines();
  EXPECT_EQ(bundle->Name(), "catsprite");
  EXPECT_TRUE(bundle->IsLoaded());

  const std::vector<ByNameCase> cases = {
      {"Cat1_1", "Cat1_1.png", AssetKind::Image, "picture of cat one"},
      {"TapBox", "TapBox.wav", AssetKind::Audio, std::string("RIFF\0\0wave", 10)},
      {"CatTable", "CatTable.json", AssetKind::Json, R"({"Cat1_1": {}})"},
      {"Notes", "deep/folder/Notes.txt", AssetKind::Text, "a note"},
      {"Blob", "Blob", AssetKind::Binary, "no extension"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto asset = bundle->LoadAsset(c.name);
    ASSERT_TRUE(asset.has_value());
    EXPECT_EQ(asset->Name(), c.name);
    EXPECT_EQ(asset->Path(), c.path);
    EXPECT_EQ(asset->Kind(), c.kind);
    EXPECT_EQ(asset->BundleName(), "catsprite");
    EXPECT_EQ(asset->Text(), c.bytes);
    EXPECT_EQ(asset->Size(), c.bytes.size());
    EXPECT_TRUE(bundle->Contains(c.name));
  }
  // Checked after the loop, so opening the bundle and the five lookups together must have logged
  // neither a warning nor an error.
  EXPECT_EQ(CountLines(LogType::Warning) + CountLines(LogType::Error), 0u) << AllLines();
}

TEST_F(AssetBundleTest, NamesAreExactAndCaseSensitive) {
  const auto bundle = OpenCatBundle();
  ASSERT_NE(bundle, nullptr);
  // Several of these come close to a real name: wrong case, the extension kept, a mere prefix,
  // part of the folder path. They must miss, because names are matched whole and not searched.
  for (const char* name : {"cat1_1", "CAT1_1", "Cat1_1.png", "Cat1", "folder/Notes", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(bundle->LoadAsset(name).has_value());
    EXPECT_FALSE(bundle->Contains(name));
    EXPECT_TRUE(Logged(LogType::Warning, {"catsprite", "no asset named \"" + std::string(name) + "\""}))
        << AllLines();
  }
}

TEST_F(AssetBundleTest, KindFollowsTheExtensionWhateverItsCase) {
  const std::vector<std::pair<std::string, AssetKind>> cases = {
      {"a.png", AssetKind::Image},  {"a.PNG", AssetKind::Image},      {"b.wav", AssetKind::Audio},
      {"b.Ogg", AssetKind::Audio},  {"c.ttf", AssetKind::Font},       {"c.ttc", AssetKind::Font},
      {"d.json", AssetKind::Json},  {"e.txt", AssetKind::Text},       {"e.xml", AssetKind::Text},
      {"f.bin", AssetKind::Binary}, {"f.png.bak", AssetKind::Binary}, {"noext", AssetKind::Binary},
  };
  for (const auto& [path, kind] : cases) {
    SCOPED_TRACE(path);
    // An Asset built without bytes is enough, because the kind is read from the path. The last
    // extension decides, so "f.png.bak" is Binary and not Image.
    EXPECT_EQ(engine::Asset("b", path, nullptr).Kind(), kind);
  }
}

TEST_F(AssetBundleTest, NameDropsOnlyTheLastExtension) {
  // The dot in the folder of "a.b/c" does not count as an extension, and a dot at the very end is
  // dropped with nothing after it, so "trail." becomes "trail".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"x.tar.gz", "x.tar"}, {"dir/y.png", "y"}, {"noext", "noext"}, {"a.b/c", "c"}, {"trail.", "trail"}};
  for (const auto& [path, name] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(engine::Asset("b", path, nullptr).Name(), name);
  }
}

TEST_F(AssetBundleTest, LoadAllGivesEveryAssetOnceInEntryPathOrderWithoutSidecars) {
  // The entries are given out of order, so that the sorted result below has to come from the
  // bundle's own ordering by path.
  MakeBundle("plate", {{"stage_2.png", "two"},
                       {"stage_1.png", "one"},
                       {"stage_1.sprite.json", R"({"pixelsPerUnit": 50})"},
                       {"frame_S.png", "S"}});
  const auto bundle = AssetBundle::LoadFromFile(BundlePath("plate"));
  ASSERT_NE(bundle, nullptr);
  const auto assets = bundle->LoadAllAssets();
  std::vector<std::string> names;
  for (const auto& asset : assets) names.push_back(asset.Name());
  EXPECT_EQ(names, (std::vector<std::string>{"frame_S", "stage_1", "stage_2"}));
  EXPECT_EQ(bundle->GetAllAssetNames(), names);
  // Asserted before assets[1] is read; that index is "stage_1", the one picture with a sidecar.
  ASSERT_EQ(assets.size(), 3u);
  EXPECT_EQ(assets[1].Text(), "one");
  // The sidecar is not listed as an asset, yet its 50 pixels per unit reach the picture it belongs
  // to.
  EXPECT_EQ(assets[1].Sprite().pixelsPerUnit, 50);
  EXPECT_FALSE(bundle->Contains("stage_1.sprite"));
}

TEST_F(AssetBundleTest, AnAssetIsReadOnceAndItsBytesAreShared) {
  const auto bundle = OpenCatBundle();
  ASSERT_NE(bundle, nullptr);
  const auto first = bundle->LoadAsset("CatTable");
  const auto again = bundle->LoadAsset("CatTable");
  const auto all = bundle->LoadAllAssets();
  ASSERT_TRUE(first && again);
  // Addresses are compared, not text: equal bytes in two separate buffers would fail here.
  EXPECT_EQ(first->Bytes().get(), again->Bytes().get());
  const auto inAll =
      std::find_if(all.begin(), all.end(), [](const auto& a) { return a.Name() == "CatTable"; });
  // Has to be an ASSERT, since the next line dereferences the iterator.
  ASSERT_NE(inAll, all.end());
  EXPECT_EQ(inAll->Bytes().get(), first->Bytes().get());
}

TEST_F(AssetBundleTest, BundlesAreFoundInTheStreamingAssetsFolder) {
  MakeBundle("table", {{"CatTable.json", "{}"}});
  // The path is spelled out instead of taken from BundlePath, so the test pins down where bundles
  // lie below the content folder.
  const auto bundle = AssetBundle::LoadFromFile(engine::AppPaths::ContentPath() / "APKAssets" / "table");
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->FilePath(), BundlePath("table"));
  EXPECT_TRUE(bundle->LoadAsset("CatTable").has_value());
}

TEST_F(AssetBundleTest, UnloadWithoutObjectsKeepsLoadedAssetsUsableButLoadsNothingMore) {
  const auto bundle = OpenCatBundle();
  ASSERT_NE(bundle, nullptr);
  // Both loads come before Unload. What they return holds its bytes itself and does not go back to
  // the archive, which is why the file can be removed below.
  const auto table = bundle->LoadAsset("CatTable");
  const auto all = bundle->LoadAllAssets();
  ASSERT_TRUE(table.has_value());

  bundle->Unload(false);
  // The archive is closed: even its file may go.
  std::filesystem::remove(BundlePath("catsprite"));
  EXPECT_FALSE(bundle->IsLoaded());
  EXPECT_EQ(table->Text(), R"({"Cat1_1": {}})");
  ASSERT_EQ(all.size(), 5u);
  for (const auto& asset : all) EXPECT_FALSE(asset.Bytes()->empty()) << asset.Name();

  // "CatTable" was loaded before, but an unloaded bundle does not hand it out again; the error
  // names the call that was refused.
  EXPECT_FALSE(bundle->LoadAsset("CatTable").has_value());
  EXPECT_TRUE(bundle->LoadAllAssets().empty());
  EXPECT_TRUE(Logged(LogType::Error, {"catsprite", "LoadAsset(\"CatTable\")", "unloaded"})) << AllLines();
  EXPECT_TRUE(Logged(LogType::Error, {"catsprite", "LoadAllAssets()", "unloaded"})) << AllLines();
  bundle->Unload(false);  // a second unload is harmless
  // The names stay known, for diagnostics.
  EXPECT_TRUE(bundle->Contains("CatTable"));
}

TEST_F(AssetBundleTest, UnloadWithObjectsLetsGoOfTheBundlesOwnCopies) {
  for (const bool unloadAll : {false, true}) {
    SCOPED_TRACE(unloadAll ? "Unload(true)" : "Unload(false)");
    const auto bundle = OpenCatBundle();
    ASSERT_NE(bundle, nullptr);
    // A weak pointer watches the bytes without keeping them alive, so it can tell whether somebody
    // else still does.
    std::weak_ptr<const std::string> bytes;
    std::string held;
    {
      // This scope ends the caller's own hold on the bytes before the check, while the bundle
      // lives on outside it. What can still keep them is the bundle's copy: Unload(false) leaves
      // it in place, Unload(true) drops it.
      const auto asset = bundle->LoadAsset("Notes");
      ASSERT_TRUE(asset.has_value());
      bytes = asset->Bytes();
      const auto keptByCaller = bundle->LoadAsset("TapBox");
      bundle->Unload(unloadAll);
      // What a caller holds is never taken back.
      held = keptByCaller->Text();
    }
    EXPECT_EQ(held, std::string("RIFF\0\0wave", 10));
    EXPECT_EQ(bytes.expired(), unloadAll);
  }
}

}  // namespace
