// The frame the side-by-side drawing benchmark measures (bench/SideBySideDrawBench.cpp): the main scene
// with a full tower at a phone's 1080 x 1920, drawn by our rasteriser and by the platform's own software
// renderer, must give the same picture but for rounding (see bench/SideBySide.h), so that the benchmark
// compares equal work.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "bench/FullTower.h"
#include "bench/SideBySide.h"
#include "engine/platform/AppPaths.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "game/field/cat/Cat.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
// Pixels outside what rounding explains: a few stray edge texels (a shrunk outline, a highlight over
// another; about 240 today), far fewer than one missing cat makes (about 2500).
constexpr int kMostDiffering = kWidth * kHeight / 4000;

class MainSceneDrawnAlikeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(engine::AppPaths::ExecutableDir() / "APKAssets"))
      GTEST_SKIP() << "the bundles are not built";
    scene = std::make_unique<bench::FullTower>();
    ASSERT_TRUE(scene->ready());
    ours = engine::RenderTarget::CreateOffscreen(kWidth, kHeight);
    sdl = engine::RenderTarget::CreateOnPlatformSoftwareRenderer(kWidth, kHeight);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(sdl, nullptr);
  }

  static std::shared_ptr<engine::Image> Draw(engine::RenderTarget& target) {
    engine::RenderSystem::Current()->Render(target);
    return target.ReadPixels();
  }

  std::unique_ptr<bench::FullTower> scene;
  std::unique_ptr<engine::RenderTarget> ours, sdl;
};

TEST_F(MainSceneDrawnAlikeTest, OurRasteriserDrawsTheFullTowerAsThePlatformsSoftwareRendererDoes) {
  ASSERT_EQ(scene->platforms(), 46);
  // Drawn as in the frames after the first few, when the art shown small comes from its drawn-size copies.
  for (std::uint64_t frame = 0; frame < engine::Texture::kFramesBeforeCopy; ++frame) Draw(*ours);
  const auto a = Draw(*ours), b = Draw(*sdl);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(ours->drawCalls(), sdl->drawCalls()) << "both were given the same draw list";
  EXPECT_GT(ours->drawCalls(), 2 * 46) << "platforms, cats and the HUD";

  const bench::FrameDifference d = bench::Compare(*a, *b, bench::kRoundingTolerance);
  EXPECT_EQ(d.pixels, kWidth * kHeight);
  EXPECT_LE(d.differing, kMostDiffering)
      << d.differing << " pixels differ beyond rounding, by up to " << d.largest << " (" << d.shifted
      << " more lie within their neighbourhood)";
  if (HasFailure()) {
    a->SavePng("MainSceneDrawnAlike-ours.png");
    b->SavePng("MainSceneDrawnAlike-sdl.png");
  }
}

// The comparison sees a fault of the size of one cat: the frame drawn without the first platform's cat is
// not taken for the full one.
TEST_F(MainSceneDrawnAlikeTest, TheComparisonSeesOneCatMissing) {
  const auto full = Draw(*sdl);
  ASSERT_NE(full, nullptr);
  ::Cat* cat = PlatformManager::Instance()->AllPlatforms().front()->Cat();
  ASSERT_NE(cat, nullptr);
  cat->gameObject()->SetActive(false);
  const auto without = Draw(*ours);
  ASSERT_NE(without, nullptr);
  const bench::FrameDifference d = bench::Compare(*without, *full, bench::kRoundingTolerance);
  EXPECT_GT(d.differing, kMostDiffering) << d.differing;
}

}  // namespace
