// Assets other than templates: the decoders, the cache and its keys, which
// bundles stay open and which are opened per call (seen through the count
// of bundle opens), and missing bundles and assets that must not crash.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/content/resources/ResourceTestSupport.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using restest::ResourceTest;

// Gives each test a sprite bundle and a template bundle; tests that need sounds, music, fonts or
// damaged files add those bundles themselves.
class ResourceAssetsTest : public ResourceTest {
 protected:
  void SetUp() override {
    // Four files but three assets, since the .sprite.json belongs to Cat1_1. That picture is 4 by
    // 2, so swapped width and height would show.
    MakeBundle(eBundle::catsprite, {{"Cat1_1.png", PngBytes(4, 2)},
                                    {"Cat1_1.sprite.json", R"({"pivot": [0.5, 0], "pixelsPerUnit": 32})"},
                                    {"Cat1_2.png", PngBytes(2, 2)},
                                    {"Cat1_3.png", PngBytes(2, 2)}});
    MakeBundle(eBundle::cat, {{"Cat.json", restest::TemplateJson("Cat")}});
  }
};

TEST_F(ResourceAssetsTest, PicturesBecomeSpritesWithTheirSidecarSettings) {
  const SpritePtr sprite = ResourceStation::LoadAsset<SpritePtr>(eBundle::catsprite, "Cat1_1");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name(), "Cat1_1");
  EXPECT_EQ(sprite->rect().width, 4);
  EXPECT_EQ(sprite->rect().height, 2);
  // Pivot and pixels per unit come from the sidecar written in SetUp, while the size above comes
  // from the picture itself.
  EXPECT_EQ(sprite->pivot(), (engine::Vector2{0.5f, 0}));
  EXPECT_EQ(sprite->pixelsPerUnit(), 32);
  // LoadAsset files what it loads under bundle name, underscore, asset name; other tests rely on
  // the same key form.
  EXPECT_EQ(ResourceStation::GetFromReference<SpritePtr>("catsprite_Cat1_1"), sprite);
}

TEST_F(ResourceAssetsTest, EveryKindDecodesToItsType) {
  OpenDummyAudio();
  // Two kinds of file share one bundle and are asked for without extension, so the requested type
  // has to fit the file found under that name.
  MakeBundle(eBundle::sound, {{"TapBox.wav", restest::WavBytes()}, {"Notes.txt", "hello"}});
  const AudioClipPtr clip = ResourceStation::LoadAsset<AudioClipPtr>(eBundle::sound, "TapBox");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "TapBox");
  EXPECT_GT(clip->length(), 0);
  const TextAssetPtr text = ResourceStation::LoadAsset<TextAssetPtr>(eBundle::sound, "Notes");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "hello");
  // Asking for the template's file as a text asset returns its raw JSON instead of a parsed
  // template.
  const TextAssetPtr json = ResourceStation::LoadObject<TextAssetPtr>(eBundle::cat, "Cat");
  ASSERT_NE(json, nullptr);
  EXPECT_EQ(json->text(), restest::TemplateJson("Cat"));
}

// Clips from the two music bundles must be streamed, while one from the sound bundle must be held
// decoded, with a native object behind it.
TEST_F(ResourceAssetsTest, MusicStreamsAndEffectsAreDecoded) {
  OpenDummyAudio();
  MakeBundle(eBundle::bgm_stage1, {{"Stage1.wav", audiotest::MakeWavSeconds(1.0)}});
  MakeBundle(eBundle::bgm_stage2, {{"Stage2.wav", audiotest::MakeWavSeconds(1.0)}});
  MakeBundle(eBundle::sound, {{"TapBox.wav", restest::WavBytes()}});
  for (const auto& [bundle, name] :
       {std::pair{eBundle::bgm_stage1, "Stage1"}, std::pair{eBundle::bgm_stage2, "Stage2"}}) {
    const AudioClipPtr music = ResourceStation::LoadAsset<AudioClipPtr>(bundle, name);
    ASSERT_NE(music, nullptr) << name;
    EXPECT_TRUE(music->IsStreamed()) << name;
    // The length must be known for a streamed clip too; 2 ms of slack allows for rounding.
    EXPECT_NEAR(music->length(), 1.0, 0.002) << name;
  }
  const AudioClipPtr effect = ResourceStation::LoadAsset<AudioClipPtr>(eBundle::sound, "TapBox");
  ASSERT_NE(effect, nullptr);
  EXPECT_FALSE(effect->IsStreamed());
  EXPECT_NE(effect->Native(), nullptr);
}

// The languages' two font names may be one file (the desktop build ships one font for all four).
TEST_F(ResourceAssetsTest, TwoFontNamesOfOneFileAreOneFont) {
  std::ifstream in(rendertest::kFontPath, std::ios::binary);
  if (!in) GTEST_SKIP() << "font " << rendertest::kFontPath << " not installed";
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  MakeBundle(eBundle::font, {{"ZCOOLKuaiLe-Regular.ttc", bytes}, {"sjis_sp_setofont.ttc", bytes}});
  // Taken before the loads, so fonts already held elsewhere do not count in the difference.
  const std::size_t before = engine::Font::HeldBytes();
  const FontPtr chinese = ResourceStation::LoadAsset<FontPtr>(eBundle::font, "ZCOOLKuaiLe-Regular");
  const FontPtr others = ResourceStation::LoadAsset<FontPtr>(eBundle::font, "sjis_sp_setofont");
  ASSERT_NE(chinese, nullptr);
  EXPECT_EQ(others, chinese);
  // The growth equals one file's size; a second copy under the other name would make it twice
  // bytes.size().
  EXPECT_EQ(engine::Font::HeldBytes() - before, bytes.size());
}

TEST_F(ResourceAssetsTest, ACachedAssetIsHandedOutWithoutOpeningItsBundle) {
  const SpritePtr first = ResourceStation::LoadAsset<SpritePtr>(eBundle::catsprite, "Cat1_1");
  // Read after the first load, which has to open the bundle; from here on the count must stand
  // still.
  const int opens = ResourceStation::BundleOpenCount();
  EXPECT_EQ(ResourceStation::LoadAsset<SpritePtr>(eBundle::catsprite, "Cat1_1"), first);
  EXPECT_EQ(ResourceStation::BundleOpenCount(), opens);
}

TEST_F(ResourceAssetsTest, LoadAssetsWithEverythingCachedOpensNoBundle) {
  ResourceStation::LoadAsset<SpritePtr>(eBundle::catsprite, "Cat1_1");
  ResourceStation::LoadAsset<SpritePtr>(eBundle::catsprite, "Cat1_2");
  const int opens = ResourceStation::BundleOpenCount();
  // Asked for in the reverse of the loading order, so the result shows that the request sets the
  // order, not the cache.
  const auto sprites = ResourceStation::LoadAssets<SpritePtr>(eBundle::catsprite, {"Cat1_2", "Cat1_1"});
  EXPECT_EQ(ResourceStation::BundleOpenCount(), opens);
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0]->name(), "Cat1_2");
  EXPECT_EQ(sprites[1]->name(), "Cat1_1");
}

TEST_F(ResourceAssetsTest, LoadAssetsOpensTheBundleOnceForAllMissingOnesAndKeepsTheOrder) {
  // Caches one of the four names, so the call below mixes a cached asset, two still to be loaded
  // and one that does not exist.
  ResourceStation::LoadAsset<SpritePtr>(eBundle::catsprite, "Cat1_2");
  const int opens = ResourceStation::BundleOpenCount();
  const auto sprites =
      ResourceStation::LoadAssets<SpritePtr>(eBundle::catsprite, {"Cat1_3", "Nope", "Cat1_2", "Cat1_1"});
  // Three names are not in the cache, yet the bundle is opened once for all of them, not once per
  // name.
  EXPECT_EQ(ResourceStation::BundleOpenCount(), opens + 1);
  ASSERT_EQ(sprites.size(), 4u);
  EXPECT_EQ(sprites[0]->name(), "Cat1_3");
  EXPECT_EQ(sprites[1], nullptr) << "a missing one keeps its place, empty";
  EXPECT_EQ(sprites[2]->name(), "Cat1_2");
  EXPECT_EQ(sprites[3]->name(), "Cat1_1");
  EXPECT_NE(ResourceStation::GetFromReference<SpritePtr>("catsprite_Cat1_3"), nullptr) << "filed";
  // A failed name leaves no entry at all, not even an empty one.
  EXPECT_EQ(ResourceStation::Assets.count("catsprite_Nope"), 0u);
  EXPECT_EQ(ResourceStation::AssetBundleTemp.count(eBundle::catsprite), 0u) << "closed at the end";
}

// Runs each way of loading twice and compares the opens: 1 means the bundle stayed open after the
// first call, 2 means it was closed and opened again.
TEST_F(ResourceAssetsTest, TemplateBundlesStayOpenAndEveryOtherLoadOpensPerCall) {
  struct Case {
    const char* name;
    std::function<void()> load;
    eBundle bundle;
    int opensForTwoLoads;
    bool keptOpen;
  };
  const std::vector<Case> cases = {
      {"LoadObject (one template at a time)", [] { ResourceStation::LoadObject(eBundle::cat, "Cat"); },
       eBundle::cat, 1, true},
      {"LoadObject<T>", [] { ResourceStation::LoadObject<SpritePtr>(eBundle::catsprite, "Cat1_1"); },
       eBundle::catsprite, 2, false},
      {"LoadAllAsset", [] { ResourceStation::LoadAllAsset(eBundle::catsprite); }, eBundle::catsprite, 2,
       false},
      {"LoadAssets<T> of names not cached",
       [] {
         // Without emptying the cache the second run would be served from it and the count would
         // stop at 1 instead of 2.
         ResourceStation::Assets.clear();
         ResourceStation::LoadAssets<SpritePtr>(eBundle::catsprite, {"Cat1_1", "Cat1_2"});
       },
       eBundle::catsprite, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case with no open bundles and a count of zero, so the expected numbers are
    // totals and not differences.
    ResourceStation::ResetForTests();
    c.load();
    c.load();
    EXPECT_EQ(ResourceStation::BundleOpenCount(), c.opensForTwoLoads);
    EXPECT_EQ(ResourceStation::AssetBundleTemp.count(c.bundle), c.keptOpen ? 1u : 0u);
  }
}

TEST_F(ResourceAssetsTest, APerCallLoadOfABundleOpenForGoodUsesTheOpenOne) {
  // The untyped LoadObject must come first: it is the call that leaves the cat bundle open for the
  // typed one to find.
  ASSERT_TRUE(ResourceStation::LoadObject(eBundle::cat, "Cat"));
  const TextAssetPtr text = ResourceStation::LoadObject<TextAssetPtr>(eBundle::cat, "Cat");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(ResourceStation::BundleOpenCount(), 1);
  // Checks the bundle itself and not just its entry, since an entry could remain in the map while
  // its bundle had been closed.
  EXPECT_TRUE(ResourceStation::AssetBundleTemp.at(eBundle::cat)->IsLoaded()) << "not closed by the call";
}

TEST_F(ResourceAssetsTest, LoadAllAssetGivesEveryAssetInLoadOrderWithoutFilingThem) {
  const auto assets = ResourceStation::LoadAllAsset(eBundle::catsprite);
  std::vector<std::string> names;
  for (const auto& loaded : assets) names.push_back(loaded.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Cat1_1", "Cat1_2", "Cat1_3"})) << "sidecars are no assets";
  ASSERT_FALSE(assets.empty());
  // any_cast throws if another type is held, so this also proves that a picture arrives as a
  // SpritePtr.
  EXPECT_NE(std::any_cast<SpritePtr>(assets[0].asset), nullptr);
  // LoadAllAsset hands its results to the caller and leaves the cache alone, unlike LoadAsset and
  // LoadAssets.
  EXPECT_TRUE(ResourceStation::Assets.empty());
}

// Filing under a key already taken changes nothing, so whoever holds the first asset keeps sharing
// it with later lookups. Sprites and templates are filed by separate calls, and the rule is
// checked for both.
TEST_F(ResourceAssetsTest, TheFirstFiledEntryOfAKeyStays) {
  struct Case {
    const char* name;
    std::function<void()> fileTwice;
    std::function<bool()> firstStayed;
  };
  // Loaded with LoadObject, which files nothing, so the test alone decides what goes into the
  // cache. The lambdas below capture these locals by reference and must run while they are alive.
  const auto first = ResourceStation::LoadObject<SpritePtr>(eBundle::catsprite, "Cat1_1");
  const auto second = ResourceStation::LoadObject<SpritePtr>(eBundle::catsprite, "Cat1_2");
  const auto catTemplate =
      std::make_shared<const engine::TemplateData>(engine::Template::Parse(restest::TemplateJson("A"), "A"));
  const auto otherTemplate =
      std::make_shared<const engine::TemplateData>(engine::Template::Parse(restest::TemplateJson("B"), "B"));
  const std::vector<Case> cases = {
      {"AddAsset",
       [&] {
         ResourceStation::AddAsset("catsprite_X", first);
         ResourceStation::AddAsset("catsprite_X", second);
       },
       [&] { return ResourceStation::GetFromReference<SpritePtr>("catsprite_X") == first; }},
      {"AddTemplate",
       [&] {
         ResourceStation::AddTemplate("cat_X", catTemplate);
         ResourceStation::AddTemplate("cat_X", otherTemplate);
       },
       [&] { return ResourceStation::GetFromReference("cat_X") == catTemplate; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.fileTwice();
    EXPECT_TRUE(c.firstStayed());
  }
}

// A lookup with the wrong type gives null and a warning that names the key, instead of a failed
// cast; an unknown key gives null too.
TEST_F(ResourceAssetsTest, AnAssetOfAnotherTypeIsNotHandedOut) {
  ResourceStation::LoadAsset<SpritePtr>(eBundle::catsprite, "Cat1_1");
  EXPECT_EQ(ResourceStation::GetFromReference<FontPtr>("catsprite_Cat1_1"), nullptr);
  EXPECT_TRUE(Logged(engine::LogType::Warning, {"catsprite_Cat1_1"}));
  EXPECT_EQ(ResourceStation::GetFromReference<SpritePtr>("catsprite_Unknown"), nullptr);
}

TEST_F(ResourceAssetsTest, MissingBundlesAndAssetsFileNothingAndAreLogged) {
  struct Case {
    const char* name;
    eBundle bundle;
    std::string asset;
    engine::LogType type;
    std::string logged;
  };
  // Each row fails at a different step: the bundle exists but lacks the name, the bundle was never
  // made, the bundle value has no file, or the file is there but cannot be decoded. A missing
  // asset is a warning, the other three are errors.
  const std::vector<Case> cases = {
      {"asset missing", eBundle::catsprite, "Cat9_9", engine::LogType::Warning, "Cat9_9"},
      {"bundle missing", eBundle::photo, "UI_picture_1", engine::LogType::Error, "photo"},
      {"bundle None", eBundle::None, "x", engine::LogType::Error, "has no file"},
      {"damaged picture", eBundle::catdecoration, "Broken", engine::LogType::Error, "Broken"},
  };
  MakeBundle(eBundle::catdecoration, {{"Broken.png", "not a picture"}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ResourceStation::LoadAsset<SpritePtr>(c.bundle, c.asset), nullptr);
    // Counts the key instead of looking the asset up, because a null filed under it would look the
    // same as no entry.
    EXPECT_EQ(ResourceStation::Assets.count(ResourceStation::Key(c.bundle, c.asset)), 0u);
    EXPECT_TRUE(Logged(c.type, {c.logged}));
    // Nothing can be listed from an absent bundle, nor from one whose sole picture is damaged. The
    // catsprite bundle is exempt because its three good pictures do load.
    EXPECT_TRUE(ResourceStation::LoadAllAsset(c.bundle).empty() || c.bundle == eBundle::catsprite);
  }
}

// ClipFor takes the bundle as text, here "bgm_stage1", and shares the cache and key form of the
// other loads.
TEST_F(ResourceAssetsTest, ClipsForTheMusicSystemComeFromTheCache) {
  OpenDummyAudio();
  MakeBundle(eBundle::bgm_stage1, {{"Stage1.wav", restest::WavBytes()}});
  const AudioClipPtr clip = ResourceStation::ClipFor("bgm_stage1", "Stage1");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(ResourceStation::GetFromReference<AudioClipPtr>("bgm_stage1_Stage1"), clip);
  EXPECT_EQ(ResourceStation::ClipFor("bgm_stage1", "Stage1"), clip);
  // Two ClipFor calls cost a single open, the second being answered from the cache.
  EXPECT_EQ(ResourceStation::BundleOpenCount(), 1);
  // A bundle name that matches nothing gives no clip and a warning naming it.
  EXPECT_EQ(ResourceStation::ClipFor("bgm_stage9", "Stage9"), nullptr);
  EXPECT_TRUE(Logged(engine::LogType::Warning, {"bgm_stage9"}));
}

}  // namespace
