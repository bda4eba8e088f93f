// The preloading: what each piece files and builds, the delay of the
// sprite batch, the cat seam, the font by language, and the loading bar's
// increments, which together with the start-up and the platform tower make
// a full bar.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/prefs/PlayerPrefsSystem.h"
#include "tests/content/preload/PreloadTestSupport.h"

namespace {

using preloadtest::PreloadTest;

// The start-up sequence's own step and the platform tower's, which other parts of the game make.
constexpr float kStartupStep = 0.05f;
// The preloading itself never makes this step, so the bar stands at 0.75 until the test adds it by
// hand.
constexpr float kTowerStep = 0.25f;

// Inherits a content folder with small bundles, rebuilt before each test, and a teardown that
// clears the cat callback. Tests start a sequence, run frames until it ends and then look at the
// bar, the asset cache or the pool.
class PreLoadSystemTest : public PreloadTest {};

// The sum is 0.05 for the start-up, 0.4 for PreLoadAnimate, 0.3 for PreLoad (three bundles at
// 0.05, the font at 0.1, the cat at 0.05) and 0.25 for the tower.
TEST_F(PreLoadSystemTest, TheIncrementsOfTheWholeStartAddUpToOne) {
  std::vector<float> durations;
  // Kept in a named variable because Remove needs the same delegate again. It writes to a local
  // vector, so it must be removed before the test returns.
  const engine::Delegate<void(float, float)> listener(
      [&durations](float, float duration) { durations.push_back(duration); });
  LoadingBar::Moved().Add(listener);

  LoadingBar::Slider(kStartupStep, 0.1f);
  ASSERT_TRUE(RunUntilDone(Start(PreLoadSystem::PreLoadAnimate())));
  // The scene changes between the two stages, and the bar has to carry its progress across.
  ChangeScene();
  ASSERT_TRUE(RunUntilAllDone(PreLoadSystem::PreLoad()));
  EXPECT_NEAR(LoadingBar::Progress(), 1.0 - kTowerStep, 1e-6) << "everything but the tower";
  LoadingBar::Slider(kTowerStep, 0.1f);
  EXPECT_NEAR(LoadingBar::Progress(), 1.0, 1e-6);

  // start-up, two steps for each of the two template bundles, three bundles, the font, the cat, the tower
  EXPECT_EQ(durations.size(), 11u);
  for (float duration : durations) EXPECT_FLOAT_EQ(duration, 0.1f);
  LoadingBar::Moved().Remove(listener);
}

// PreLoadAnimate counts 0.4 because it covers two template bundles at 0.2 each. The font step is
// expected although the fixture's font file holds no real font, so the step does not depend on
// decoding.
TEST_F(PreLoadSystemTest, EachPieceMovesTheBarByItsShare) {
  struct Case {
    const char* name;
    std::function<engine::Sequence()> piece;
    double increment;
  };
  const std::vector<Case> cases = {
      {"PreLoadAnimate", [] { return PreLoadSystem::PreLoadAnimate(); }, 0.4},
      {"PrePoolSpawn", [] { return ResourceStation::PrePoolSpawn(eBundle::cat1, nullptr); }, 0.2},
      {"SliderLoadAllAsset", [] { return ResourceStation::SliderLoadAllAsset(eBundle::sound); }, 0.05},
      {"PreLoadFont", [] { return PreLoadSystem::PreLoadFont(); }, 0.1},
      {"PreLoadCat", [] { return PreLoadSystem::PreLoadCat(); }, 0.05},
      {"PreLoadParticle", [] { return PreLoadSystem::PreLoadParticle(); }, 0},
      {"DelayPreload", [] { return PreLoadSystem::DelayPreload(PreLoadSystem::kSpriteDelay); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cache, pool and bar start afresh for each case; otherwise the progress would include the
    // shares of the earlier pieces.
    ResourceStation::ResetForTests();
    LoadingBar::Reset();
    ASSERT_TRUE(RunUntilDone(Start(c.piece())));
    EXPECT_NEAR(LoadingBar::Progress(), c.increment, 1e-6);
  }
}

TEST_F(PreLoadSystemTest, PreLoadAnimateLeavesReadyCatsOfBothTemplateBundles) {
  const auto handle = Start(PreLoadSystem::PreLoadAnimate());
  ASSERT_TRUE(RunUntilDone(handle));
  const auto& pool = ResourceStation::Pool();
  // Both bundles hold a template called Cat1_1. The bundle name in the key keeps their pooled
  // objects apart.
  for (const char* key : {"cat1_Cat1_1", "cat1_Cat1_2", "cat1_ui_Cat1_1"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(pool.FreeCount(key), 1);
    EXPECT_TRUE(pool.KeepsAcrossScenes(key));
  }
}

TEST_F(PreLoadSystemTest, PreLoadFillsTheCachesAndThePool) {
  ASSERT_TRUE(RunUntilAllDone(PreLoadSystem::PreLoad()));
  for (const char* key :
       {"connector_stair", "connector_pillar_1", "plate_stage_1", "plate_frame_S", "catsprite_Cat1_1",
        "catdecoration_hat_1", "itemsprite_100", "photo_UI_picture_1"}) {
    SCOPED_TRACE(key);
    EXPECT_NE(ResourceStation::GetFromReference<SpritePtr>(key), nullptr);
  }
  EXPECT_NE(ResourceStation::GetFromReference<AudioClipPtr>("sound_TapBox"), nullptr);

  const auto& pool = ResourceStation::Pool();
  EXPECT_EQ(pool.FreeCount("cat_Cat"), 1) << "the cat went back to the pool";
  EXPECT_EQ(pool.SpawnedCount("cat_Cat"), 0);
  // Unlike the cat, the particle effect is still spawned when the preloading ends; it is parked at
  // kFarAway instead of being returned.
  ASSERT_EQ(pool.SpawnedCount("particle_ParticleFuseStar"), 1);
  const engine::GameObject* effect = engine.world().Find("ParticleFuseStar");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform()->position(), PreLoadSystem::kFarAway);
}

TEST_F(PreLoadSystemTest, TheSpriteBatchWaitsWhileTheRestIsFiledAtOnce) {
  const auto handles = PreLoadSystem::PreLoad();
  // No frame has run yet, so this sprite was filed during the PreLoad call itself.
  EXPECT_NE(ResourceStation::GetFromReference<SpritePtr>("connector_stair"), nullptr);
  // 11 frames at 45 frames per second are a quarter of a second: still inside the delay.
  for (int i = 0; i < 11; ++i) engine.RunFrame();
  EXPECT_EQ(ResourceStation::Assets.count("catsprite_Cat1_1"), 0u);
  EXPECT_EQ(ResourceStation::Assets.count("photo_UI_picture_1"), 0u);
  ASSERT_TRUE(RunUntilAllDone(handles));
  EXPECT_EQ(ResourceStation::Assets.count("catsprite_Cat1_1"), 1u);
}

TEST_F(PreLoadSystemTest, ThePooledCatIsSentOutThroughTheSeamWithItsID) {
  std::vector<std::string> ids;
  engine::GameObject* seen = nullptr;
  // The callback takes over the spawned cat and has to give it back with Despawn. It refers to
  // locals of this test, which is why the fixture's teardown replaces it with an empty one.
  PreLoadSystem::SetCatMoveOut(PreLoadSystem::CatMoveOut([&](engine::GameObject* cat, const std::string& id) {
    ids.push_back(id);
    seen = cat;
    ResourceStation::Pool().Despawn(cat);
  }));
  ASSERT_TRUE(RunUntilDone(Start(PreLoadSystem::PreLoadCat())));
  EXPECT_EQ(ids, (std::vector<std::string>{"Cat1_1"}));
  ASSERT_NE(seen, nullptr);
  // The pool reuses the returned object, so the same pointer comes back.
  EXPECT_EQ(ResourceStation::PoolSpawn(eBundle::cat, "Cat", nullptr), seen) << "the pool hands out that cat";
}

TEST_F(PreLoadSystemTest, TheFontOfTheCurrentLanguageIsCached) {
  const std::string fontBytes = preloadtest::SystemFontBytes();
  if (fontBytes.empty()) GTEST_SKIP() << "no system font installed";
  // Replaces the bundle from SetUp, whose bytes could never decode to a font.
  MakeFontBundle(fontBytes);
  struct Case {
    eLanguage language;
    std::string font;
    std::string other;
  };
  const std::vector<Case> cases = {
      {eLanguage::EN, "sjis_sp_setofont", "ZCOOLKuaiLe-Regular"},
      {eLanguage::ZH_CH, "ZCOOLKuaiLe-Regular", "sjis_sp_setofont"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.font);
    // Without the reset the English font would still be cached in the second case and the check
    // for the other font would fail.
    ResourceStation::ResetForTests();
    // The language must be set before the sequence starts, since it decides which font is loaded.
    PlayerPrefsSystem::SetNowLanguage(c.language);
    ASSERT_TRUE(RunUntilDone(Start(PreLoadSystem::PreLoadFont())));
    EXPECT_NE(ResourceStation::GetFromReference<FontPtr>("font_" + c.font), nullptr);
    EXPECT_EQ(ResourceStation::Assets.count("font_" + c.other), 0u);
  }
}

TEST_F(PreLoadSystemTest, WithoutAnyBundleEverythingEndsAndTheBarStillMoves) {
  std::filesystem::remove_all(engine::AppPaths::StreamingAssetsPath());
  ASSERT_TRUE(RunUntilDone(Start(PreLoadSystem::PreLoadAnimate())));
  ASSERT_TRUE(RunUntilAllDone(PreLoadSystem::PreLoad()));
  // PreLoadAnimate gives 0.4 and PreLoad 0.3. The start-up and tower steps are not made in this
  // test, so 0.7 is the full share.
  EXPECT_NEAR(LoadingBar::Progress(), 0.7, 1e-6) << "the bar does not hang on missing content";
  EXPECT_TRUE(ResourceStation::Assets.empty());
  EXPECT_TRUE(Logged(engine::LogType::Error, {"cat1_ui"}));
}

}  // namespace
