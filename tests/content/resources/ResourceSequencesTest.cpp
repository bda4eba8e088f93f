// The station's timed loads: a whole sprite bundle filed one asset per frame
// after a frame's pause, and a whole bundle filed at once with a step of the
// loading bar. Frames, not clock time, are counted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/content/resources/ResourceTestSupport.h"

namespace {

using restest::ResourceTest;

// Starts the station's loading sequences on a bundle of three sprites and watches the cache grow
// as frames are run by hand. Starting a sequence runs it up to its first wait, so what is filed
// before any RunFrame call shows whether it pauses before or after loading.
class ResourceSequencesTest : public ResourceTest {
 protected:
  void SetUp() override {
    MakeBundle(eBundle::catsprite,
               {{"A.png", PngBytes(2, 2)}, {"B.png", PngBytes(2, 2)}, {"C.png", PngBytes(2, 2)}});
  }
  // Gives the keys in the order Assets iterates them, which says nothing about when each was
  // filed; the frame test therefore records that order itself.
  static std::vector<std::string> Filed() {
    std::vector<std::string> keys;
    for (const auto& [key, asset] : ResourceStation::Assets) keys.push_back(key);
    return keys;
  }
};

TEST_F(ResourceSequencesTest, PreLoadAllAssetFilesOneAssetPerFrameInLoadOrder) {
  const auto handle = Start(ResourceStation::PreLoadAllAsset(eBundle::catsprite));
  EXPECT_TRUE(ResourceStation::Assets.empty()) << "it waits a frame before loading";
  std::vector<std::string> order;
  std::size_t seen = 0;
  // The limit of 20 frames makes a sequence that never ends fail the test instead of hanging it.
  for (int frame = 0; frame < 20 && !handle.IsDone(); ++frame) {
    engine.RunFrame();
    const std::size_t now = ResourceStation::Assets.size();
    EXPECT_LE(now, seen + 1) << "at most one asset a frame (frame " << frame << ")";
    for (const char* key : {"catsprite_A", "catsprite_B", "catsprite_C"}) {
      // Notes a key in the first frame in which it appears, so the vector ends up in filing order.
      if (ResourceStation::Assets.count(key) && std::find(order.begin(), order.end(), key) == order.end())
        order.push_back(key);
    }
    seen = now;
  }
  EXPECT_TRUE(handle.IsDone());
  EXPECT_EQ(order, (std::vector<std::string>{"catsprite_A", "catsprite_B", "catsprite_C"}));
  EXPECT_EQ(LoadingBar::Progress(), 0) << "the sprite batch moves no bar";
}

TEST_F(ResourceSequencesTest, ASpriteAskedForBeforeTheBatchFilesItIsLoadedOnDemandAndKept) {
  const auto handle = Start(ResourceStation::PreLoadAllAsset(eBundle::catsprite));
  engine.RunFrame();
  // C is last in load order and at most one asset is filed per frame, so after one frame it cannot
  // be there yet. This call files it, and the batch later finds the key taken.
  const SpritePtr early = ResourceStation::LoadAsset<SpritePtr>(eBundle::catsprite, "C");
  ASSERT_NE(early, nullptr);
  ASSERT_TRUE(RunUntilDone(handle));
  EXPECT_EQ(ResourceStation::GetFromReference<SpritePtr>("catsprite_C"), early)
      << "the batch does not replace what play already uses";
}

TEST_F(ResourceSequencesTest, SliderLoadAllAssetFilesEverythingAtOnceAndMovesTheBar) {
  std::vector<std::pair<float, float>> moves;
  const engine::Delegate<void(float, float)> listener(
      [&moves](float increment, float duration) { moves.emplace_back(increment, duration); });
  LoadingBar::Moved().Add(listener);
  const auto handle = Start(ResourceStation::SliderLoadAllAsset(eBundle::catsprite));
  // No frame has run yet, so the whole bundle was filed within Start.
  EXPECT_EQ(Filed(), (std::vector<std::string>{"catsprite_A", "catsprite_B", "catsprite_C"}));
  // The bar moves once for the bundle, not once for each of its three assets.
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_FLOAT_EQ(moves[0].first, 0.05f);
  EXPECT_FLOAT_EQ(moves[0].second, 0.1f);
  EXPECT_FALSE(handle.IsDone()) << "it ends a frame later";
  engine.RunFrame();
  EXPECT_TRUE(handle.IsDone());
  LoadingBar::Moved().Remove(listener);
}

}  // namespace
