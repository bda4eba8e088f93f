// The overlay's loading bar, its life across the scene change and its version label.

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "framework/prefs/PrefsDataManager.h"
#include "framework/prefs/PrefsDefine.h"
#include "tests/services/login/SceneLoaderFixture.h"

namespace login_test {
namespace {

using Orvane::Framework::Device::PrefsDataManager;
using Orvane::Framework::Device::PrefsDefine;

// Runs the overlay's bar in a headless engine frame by frame and compares two values: the end
// value, which is the running sum of all increments, and the slider value, which travels towards
// it. OpenStartup has to run before a test touches the overlay's widgets, but increments may be
// sent earlier, because LoadingBar keeps the sum outside the overlay. The later tests load scenes
// 0 and 1 to see when the overlay moves, stops or is replaced. Expected frame counts are seconds
// times this rate, so it must match the rate the engine runs at.
constexpr float kFrameRate = 45;

float BarValue(SceneLoader* loader) { return loader->slider->value(); }

TEST_F(SceneLoaderFixture, EachIncrementIsAnimatedOverItsDuration) {
  struct Case {
    float increment;
    float duration;
  };
  // The cases share one overlay and build on each other, so each one starts where the bar stopped
  // before. At 45 frames per second the durations round to 5, 23 and 45 frames: 0.1 s gives 4.5,
  // and lround rounds halves away from zero.
  const std::vector<Case> cases = {
      {SceneLoader::AwakeUpper, 0.1f}, {SceneLoader::Platform, 0.1f}, {0.2f, 0.5f}, {0.1f, 1.0f}};
  SceneLoader* overlay = OpenStartup();
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(overlay->slider);
  float expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("increment " + std::to_string(c.increment) + " over " + std::to_string(c.duration) + " s");
    const float before = BarValue(overlay);
    SceneLoader::Slider(c.increment, c.duration);
    expected += c.increment;
    EXPECT_FLOAT_EQ(overlay->endValue, expected);
    EXPECT_FLOAT_EQ(BarValue(overlay), before) << "the bar only starts moving in the next frame";
    bool sawMidway = false;
    // The condition also samples the bar: FramesUntil calls it before the first frame and after
    // each further one, so a value strictly between start and end is noticed on the way. The
    // midway margin of 1e-4 is wider than the arrival tolerance of 1e-5, so a bar that has
    // practically arrived does not count as midway.
    const int frames = FramesUntil([&] {
      const float value = BarValue(overlay);
      sawMidway = sawMidway || (value > before + 1e-4f && value < expected - 1e-4f);
      return std::fabs(value - expected) < 1e-5f;
    });
    ASSERT_GE(frames, 0) << "the bar never reached its end value";
    const int nominal = static_cast<int>(std::lround(c.duration * kFrameRate));
    // For 0.5 s the nominal count is 23, so 22 to 25 frames pass. The slack covers the start in
    // the next frame and the rounding of half frames.
    EXPECT_GE(frames, nominal - 1);
    EXPECT_LE(frames, nominal + 2);
    EXPECT_TRUE(sawMidway) << "the bar jumped instead of moving";
  }
  EXPECT_NEAR(LoadingBar::Progress(), expected, 1e-5) << "the sum is kept for the dump and the tests";
}

// Each step arrives one frame after the last, while the bar may still be moving. Every new move
// has to aim at the whole sum; aiming at the current bar value plus the step would lose the
// distance not yet travelled.
TEST_F(SceneLoaderFixture, IncrementsArrivingWhileTheBarMovesAddUp) {
  SceneLoader* overlay = OpenStartup();
  ASSERT_NE(overlay, nullptr);
  const std::vector<float> steps = {SceneLoader::AwakeUpper, SceneLoader::LoadAllCats, SceneLoader::PoolSpawn,
                                    SceneLoader::PreLoadCat, SceneLoader::PreLoadFont};
  float sum = 0;
  for (float step : steps) {
    SceneLoader::Slider(step, SceneLoader::SliderDuration);
    sum += step;
    Frame();
  }
  Frames(10);
  EXPECT_NEAR(BarValue(overlay), sum, 1e-5);
  EXPECT_NEAR(LoadingBar::Progress(), sum, 1e-5);
}

TEST_F(SceneLoaderFixture, MovesBeforeTheOverlayExistedStillCount) {
  // The content layer moves the bar straight through LoadingBar, possibly before the overlay is built.
  LoadingBar::Slider(0.3f, 0.1f);
  // This increment takes the other entry point, and both must feed one sum: 0.3 + 0.1 gives the
  // 0.4 that the new overlay picks up as its end value.
  SceneLoader::Slider(0.1f, 0.1f);
  SceneLoader* overlay = OpenStartup();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FLOAT_EQ(overlay->endValue, 0.4f);
  LoadingBar::Slider(0.05f, 0.1f);
  Frames(10);
  EXPECT_NEAR(BarValue(overlay), 0.45f, 1e-5);
}

// The sum runs to 0.8 + 0.4 = 1.2 while the slider stops at its maximum. Clamping applies to what
// is drawn and not to the stored sum.
TEST_F(SceneLoaderFixture, AnOverfullSumFillsTheBarWithoutBreakingIt) {
  SceneLoader* overlay = OpenStartup();
  ASSERT_NE(overlay, nullptr);
  SceneLoader::Slider(0.8f, 0.1f);
  SceneLoader::Slider(0.4f, 0.1f);
  Frames(10);
  EXPECT_FLOAT_EQ(BarValue(overlay), overlay->slider->maxValue());
  EXPECT_FLOAT_EQ(overlay->endValue, 1.2f) << "the end value keeps the plain sum";
}

TEST_F(SceneLoaderFixture, TheOverlaySurvivesTheSceneChangeAndThenBelongsToTheMainScene) {
  SceneLoader* overlay = OpenStartup();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->gameObject()->sceneIndex(), engine::GameObject::kDontDestroyScene);
  engine.world().LoadScene(1);
  Frames(2);
  // The fixture's reference is checked before the raw overlay pointer is used again, since that
  // pointer would dangle if the scene change had destroyed the object.
  ASSERT_TRUE(loader) << "the overlay was destroyed with the start-up scene";
  EXPECT_EQ(engine.world().ActiveSceneIndex(), 1);
  EXPECT_NE(engine.world().Find("MainMarker"), nullptr);
  EXPECT_EQ(overlay->gameObject()->sceneIndex(), 1);
  EXPECT_EQ(overlay->transform()->parent(), nullptr) << "it is a root of the main scene, drawn on its own";
  EXPECT_TRUE(SceneLoader::OverlayActive());

  // Leaving the main scene takes the overlay along; the start-up scene builds a new one.
  engine.world().LoadScene(0);
  Frames(2);
  EXPECT_FALSE(loader) << "the overlay outlived the main scene";
  // The new overlay is looked up in the world because the fixture's reference still belongs to the
  // old one.
  const SceneLoader* fresh = engine::World::Current().FindObjectOfType<SceneLoader>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->gameObject()->sceneIndex(), engine::GameObject::kDontDestroyScene);
}

TEST_F(SceneLoaderFixture, TheSceneChangeStopsTheBarWhereItIs) {
  SceneLoader* overlay = OpenStartup();
  ASSERT_NE(overlay, nullptr);
  SceneLoader::Slider(0.5f, 1.0f);
  // Ten of the 45 frames leave the bar well short of 0.5, so a stop can be told from an arrival.
  Frames(10);
  engine.world().LoadScene(1);
  Frame();
  const float stopped = BarValue(overlay);
  EXPECT_GT(stopped, 0);
  EXPECT_LT(stopped, 0.5f);
  // Sixty frames are more than the 35 the move had left, so a move that was still running would
  // show here.
  Frames(60);
  EXPECT_FLOAT_EQ(BarValue(overlay), stopped);
  // The next piece of work moves it on from there to the whole sum.
  SceneLoader::Slider(0.25f, 0.1f);
  Frames(10);
  EXPECT_NEAR(BarValue(overlay), 0.75f, 1e-5);
}

TEST_F(SceneLoaderFixture, TheOverlayIsOneFullScreenCanvasAboveTheGame) {
  SceneLoader* overlay = OpenStartup();
  ASSERT_NE(overlay, nullptr);
  const auto* canvas = overlay->gameObject()->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingLayerName(), "MainUI");
  // The popup canvas of the main scene sorts at 20 and the developer panel at 40.
  EXPECT_GT(canvas->sortingOrder(), 40);
  // Everything the login needs is in the template, hidden until the sequence shows it.
  for (const auto* hidden :
       {&overlay->gameLogin, &overlay->gameCheck, &overlay->gameConfirm, &overlay->gamePermissionTip}) {
    // The reference is asserted first because the next line calls through it, also for the failure
    // message.
    ASSERT_TRUE(*hidden);
    EXPECT_FALSE((*hidden)->activeSelf()) << (*hidden)->Name();
  }
  EXPECT_TRUE(overlay->toggle);
  EXPECT_FALSE(overlay->toggle->isOn());
  ASSERT_TRUE(overlay->slider);
  EXPECT_TRUE(overlay->slider->gameObject()->activeSelf());
}

TEST_F(SceneLoaderFixture, TheVersionLabelShowsTheAppVersionAndTheStoredBackendVersion) {
  struct Case {
    const char* name;
    int stored;  // -1: nothing stored
    std::string shownNumber;
  };
  // The order matters: the first case needs empty preferences, and the second stores a number that
  // stays there. With 37 stored, the label ends in " (37)".
  const std::vector<Case> cases = {{"first start", -1, "0"}, {"after an update record", 37, "37"}};
  const std::string appVersion = Orvane::Framework::Device::Device::Instance()->GetAppVersionName();
  ASSERT_FALSE(appVersion.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second case finds the overlay of the first. It is destroyed and a frame is run before
    // the scene loads, so that the lookup further down returns the newly built one.
    if (auto* old = engine::World::Current().FindObjectOfType<SceneLoader>()) {
      engine::GameObject::Destroy(old->gameObject());
      Frame();
    }
    // The number has to be stored before the scene builds the overlay whose label is read below.
    if (c.stored >= 0) PrefsDataManager::WriteData(PrefsDefine::AppVersion, c.stored);
    engine.world().LoadScene(0);
    Frames(2);
    const SceneLoader* overlay = engine::World::Current().FindObjectOfType<SceneLoader>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->version);
    EXPECT_EQ(overlay->version->text(), "v" + appVersion + " (" + c.shownNumber + ")");
  }
}

}  // namespace
}  // namespace login_test
