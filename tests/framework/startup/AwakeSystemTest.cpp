/*
 * Boots a two-scene world in a headless engine and lets AwakeSystem run with recording steps in
 * place of the real ones. Each step writes its frame number and name to a journal owned by the
 * fixture, so one comparison checks both order and timing. Loading scene 0 starts the sequence,
 * and the callback of scene 1 records its end. The language test needs no scenes and calls
 * CheckLanguage directly.
 */
#include "framework/startup/AwakeSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "support/HeadlessEngine.h"

namespace {

// Start-up steps that note when each ran; ads and preload take a few frames.
class RecordingSteps : public StartupSteps {
 public:
  // Keeps the raw journal pointer, so the vector must outlive these steps.
  RecordingSteps(std::vector<std::string>* journal, int adsFrames, int preloadFrames)
      : journal_(journal), adsFrames_(adsFrames), preloadFrames_(preloadFrames) {}
  void ApplyScreenRatio() override { Note("ApplyScreenRatio"); }
  void InitializeResources() override { Note("InitializeResources"); }
  void InitializePlayerData() override { Note("InitializePlayerData"); }
  void MoveLoadingBar(float from, float to) override {
    // std::to_string prints six decimals, so 0.05 gives "0.050000" and is cut to "0.05", while 0.1
    // is cut to "0.1".
    Note("MoveLoadingBar " + std::to_string(from).substr(0, 4) + " " + std::to_string(to).substr(0, 3));
  }
  engine::Sequence InitAds() override {
    Note("InitAds begins");
    co_await engine::WaitFrames(adsFrames_);
    Note("InitAds ends");
  }
  engine::Sequence PreLoadAnimate() override {
    Note("PreLoadAnimate begins");
    co_await engine::WaitFrames(preloadFrames_);
    Note("PreLoadAnimate ends");
  }

 private:
  void Note(const std::string& what) {
    journal_->push_back(std::to_string(engine::Time::frameCount()) + " " + what);
  }
  std::vector<std::string>* journal_;
  int adsFrames_, preloadFrames_;
};

class AwakeSystemTest : public ::testing::Test {
 protected:
  // The loading flag is static and would leak between tests, so it is cleared on both sides.
  void SetUp() override { PlayerPrefsSystem::SetIsLoading(false); }
  void TearDown() override {
    PlayerPrefsSystem::SetIsLoading(false);
    engine::SystemLanguageInfo::SetOverride(std::nullopt);
  }

  engine::Engine engine{test::HeadlessConfig()};
  std::vector<std::string> journal;
  // Stays -1 until the main scene's callback has run.
  int mainSceneLoadedAtFrame = -1;

  void Boot(int adsFrames, int preloadFrames) {
    engine.world().RegisterScene(0, "Startup", [this, adsFrames, preloadFrames] {
      engine::GameObject::Create("AwakeSystem")
          ->AddComponent<AwakeSystem>(std::make_unique<RecordingSteps>(&journal, adsFrames, preloadFrames));
    });
    engine.world().RegisterScene(1, "Main", [this] {
      mainSceneLoadedAtFrame = static_cast<int>(engine::Time::frameCount());
      // Carries no frame number, so the expected journal does not pin the frame in which the scene
      // opens.
      journal.push_back("main scene, loading flag " + std::to_string(PlayerPrefsSystem::IsLoading()));
    });
    engine.world().LoadSceneNow(0);
  }
};

// Both waits begin in frame 3: preload takes 1 frame and ends in 4, ads take 3 and end in 6. The
// scene opens after the later one, with the loading flag still set.
TEST_F(AwakeSystemTest, RunsTheStepsInOrderAndOpensTheMainScene) {
  Boot(/*adsFrames=*/3, /*preloadFrames=*/1);
  test::RunFrames(engine, 12);
  const std::vector<std::string> expected = {
      "1 ApplyScreenRatio",        "2 InitializeResources", "2 InitializePlayerData",
      "2 MoveLoadingBar 0.05 0.1", "3 InitAds begins",      "3 PreLoadAnimate begins",
      "4 PreLoadAnimate ends",     "6 InitAds ends",        "main scene, loading flag 1",
  };
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(engine.world().ActiveSceneIndex(), AwakeSystem::MainSceneBuildIndex);
  EXPECT_EQ(engine::Time::targetFrameRate(), 45);
}

// Preload begins in frame 3 and takes 6 frames, so it ends in frame 9. After 8 frames scene 0 must
// still be active, although ads are long done.
TEST_F(AwakeSystemTest, WaitsForTheSlowerOfAdsAndPreload) {
  Boot(/*adsFrames=*/1, /*preloadFrames=*/6);
  test::RunFrames(engine, 8);
  EXPECT_EQ(engine.world().ActiveSceneIndex(), 0) << "preload still running";
  test::RunFrames(engine, 6);
  EXPECT_EQ(engine.world().ActiveSceneIndex(), 1);
  EXPECT_GT(mainSceneLoadedAtFrame, 9);
}

TEST_F(AwakeSystemTest, CheckLanguageMapsTheDeviceLanguageAndOverwritesTheStoredOne) {
  struct Case {
    const char* locale;
    eLanguage expected;
  };
  const Case cases[] = {
      {"zh_TW.UTF-8", eLanguage::ZH_TW}, {"zh_HK", eLanguage::ZH_TW},   {"zh", eLanguage::ZH_TW},
      {"zh_CN.UTF-8", eLanguage::ZH_CH}, {"zh-Hans", eLanguage::ZH_CH}, {"ja_JP", eLanguage::JA},
      {"en_US", eLanguage::EN},          {"fr_FR", eLanguage::EN},      {"de", eLanguage::EN},
  };
  for (const Case& c : cases) {
    // Stores a language that differs from the expected one, so a CheckLanguage that wrote nothing
    // would fail: EN before the ja_JP case, JA before the others.
    PlayerPrefsSystem::SetNowLanguage(eLanguage::JA == c.expected ? eLanguage::EN : eLanguage::JA);
    engine::SystemLanguageInfo::SetOverride(engine::SystemLanguageInfo::FromLocale(c.locale));
    AwakeSystem::CheckLanguage();
    EXPECT_EQ(PlayerPrefsSystem::NowLanguage(), c.expected) << c.locale;
  }
}

}  // namespace
