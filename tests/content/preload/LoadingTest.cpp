// The touch-blocking overlay: it blocks for the first second and then lets
// touches through; ShowLoading shows or hides the mask.

#include <gtest/gtest.h>

#include <vector>

#include "content/preload/Loading.h"
#include "engine/core/GameObject.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateRegistry.h"
#include "support/HeadlessEngine.h"

namespace {

// Drives a Loading overlay in a headless engine and reads the outcome off its two images. The
// fixture wires a blocking image and a sign image into the component by hand; the tests then let
// frames pass, call ShowLoading or leave one image out. Time is counted in frames, so what a check
// sees depends on how many frames ran before it. The last test builds its overlay from template
// data and compares the references it ends up with.
constexpr engine::Color kTransparent{0, 0, 0, 0};

class LoadingTest : public ::testing::Test {
 protected:
  LoadingTest() {
    engine::GameObject* overlay = engine::GameObject::Create("Loading");
    block = engine::GameObject::Create("Block", overlay->transform())->AddComponent<engine::UI::Image>();
    sign = engine::GameObject::Create("Sign", overlay->transform())->AddComponent<engine::UI::Image>();
    // Turned off beforehand, so that a true value after the first frame has to come from the
    // Loading component.
    block->SetRaycastTarget(false);
    loading = overlay->AddComponent<Loading>();
    loading->ImageBlock = block;
    loading->ImageLoading = sign;
  }

  // Members are built before the constructor body runs, so the engine already exists when the
  // objects are created there.
  engine::Engine engine{test::HeadlessConfig()};  // 45 frames per second
  engine::UI::Image* block = nullptr;
  engine::UI::Image* sign = nullptr;
  Loading* loading = nullptr;
};

TEST_F(LoadingTest, BlocksTouchesForTheFirstSecond) {
  engine.RunFrame();
  EXPECT_TRUE(block->raycastTarget());
  EXPECT_EQ(sign->color(), kTransparent);
  // With the frame above this makes 41 frames, 41 / 45 or about 0.91 seconds; the next 10 bring it
  // to 51, about 1.13 seconds.
  test::RunFrames(engine, 40);  // under a second
  EXPECT_TRUE(block->raycastTarget());
  test::RunFrames(engine, 10);  // past it
  EXPECT_FALSE(block->raycastTarget());
}

TEST_F(LoadingTest, ShowLoadingShowsOrHidesTheMask) {
  struct Case {
    bool show;
    bool blocks;
    engine::Color blockColor;
    engine::Color signColor;
  };
  const std::vector<Case> cases = {
      {true, true, Loading::ColorShowMask, engine::Color::White()},
      {false, false, kTransparent, kTransparent},
  };
  engine.RunFrame();
  // The showing case runs first, so the hiding case has a visible mask to undo.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.show);
    loading->ShowLoading(c.show);
    EXPECT_EQ(block->raycastTarget(), c.blocks);
    EXPECT_EQ(block->color(), c.blockColor);
    EXPECT_EQ(sign->color(), c.signColor);
  }
  EXPECT_FLOAT_EQ(Loading::ColorShowMask.a * 255, 190);
}

TEST_F(LoadingTest, AMissingImageIsSkippedAndTheOtherStillServes) {
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  auto* onlyBlock = engine::GameObject::Create("Block", bare->transform())->AddComponent<engine::UI::Image>();
  Loading* halfBuilt = bare->AddComponent<Loading>();
  // ImageLoading stays unset, so the start, the timed release and ShowLoading all meet an empty
  // reference here.
  halfBuilt->ImageBlock = onlyBlock;
  engine.RunFrame();
  EXPECT_TRUE(onlyBlock->raycastTarget());
  halfBuilt->ShowLoading(true);
  EXPECT_EQ(onlyBlock->color(), Loading::ColorShowMask);
  test::RunFrames(engine, 50);
  EXPECT_FALSE(onlyBlock->raycastTarget());
}

TEST_F(LoadingTest, ATemplateFindsBothImagesByPath) {
  // The template names its component by the string "Loading", which can be resolved only once the
  // type is registered.
  Loading::RegisterTemplateType();
  const auto data = engine::Template::Parse(R"({"name": "Overlay",
      "components": [{"type": "Loading", "ImageBlock": "Block", "ImageLoading": "Sign"}],
      "children": [{"name": "Block", "components": [{"type": "Image"}]},
                   {"name": "Sign", "components": [{"type": "Image"}]}]})",
                                            "Overlay");
  engine::GameObject* overlay = engine::Template::Instantiate(data);
  ASSERT_NE(overlay, nullptr);
  const Loading* built = overlay->GetComponent<Loading>();
  ASSERT_NE(built, nullptr);
  // The fixture's own overlay has children called Block and Sign too, so this also shows that the
  // paths are resolved below the new overlay.
  EXPECT_EQ(built->ImageBlock.Get(),
            overlay->transform()->Find("Block")->gameObject()->GetComponent<engine::UI::Image>());
  EXPECT_EQ(built->ImageLoading.Get(),
            overlay->transform()->Find("Sign")->gameObject()->GetComponent<engine::UI::Image>());
  // The registry is shared by the whole process, so the entry is taken out again for the tests
  // that follow.
  engine::TemplateRegistry::Unregister("Loading");
}

}  // namespace
