// How a platform looks and what the platform editor does with it: the plate
// pictures of each plate kind, colours (and the pillar colour handed down to
// the connector below), the selection frame and wrench, taps while the editor
// is open or the tutorial points at a platform, and plate changes that
// re-evaluate the connectors.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/tables/eConnector.h"
#include "engine/input/EventTriggerListener.h"
#include "framework/utility/UsefullMethod.h"
#include "tests/game/field/platform/PlatformTestSupport.h"

namespace platform_test {
namespace {

class PlatformLookTest : public PlatformFieldTest {
 protected:
  void SetUp() override {
    WriteField({{4, 2, "PF_Circle"}, {4, 4, "PF_Hammock"}, {6, 2, "PF_Air"}});
    BuildTower();
  }
  Platform* At(float x, float y) { return Manager()->GetPlatform(x, y); }
  static void Tap(Platform* platform) {
    engine::EventTriggerListener::Get(platform->gameObject())->onClick(platform->gameObject());
  }
};

TEST_F(PlatformLookTest, EachPlateKindShowsItsPictures) {
  struct Case {
    float x, y;
    std::vector<std::string> plates;  // per "Plate" child
    std::string bright;
  };
  const std::vector<Case> cases = {
      {4, 4, {"stage_4", "stage_4_1"}, "bright_4"},  // Hammock: two pictures
      {4, 2, {"stage_1", ""}, "bright_1"},           // Circle: one
      {6, 2, {"", ""}, ""},                          // Air: none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    Platform* platform = At(c.x, c.y);
    ASSERT_EQ(platform->plateRenders.size(), c.plates.size());
    for (std::size_t k = 0; k < c.plates.size(); ++k)
      EXPECT_EQ(SpriteName(platform->plateRenders[k].Get()), c.plates[k]) << "plate " << k;
    EXPECT_EQ(SpriteName(platform->brightRender.Get()), c.bright);
    // The highlight waits for a dragged cat of the same kind.
    EXPECT_FALSE(platform->brightRender->gameObject()->activeSelf());
    platform->EnableBright(true);
    EXPECT_TRUE(platform->brightRender->gameObject()->activeSelf());
  }
}

TEST_F(PlatformLookTest, AColourChangeTintsThePlatesAndThePillarBelow) {
  Manager()->AddSelected(4, 4);
  Manager()->ChangeSelected("FF0000FF", "00FF00FF");
  Platform* platform = At(4, 4);
  for (const auto& renderer : platform->plateRenders)
    EXPECT_EQ(renderer->color(), UsefullMethod::HexToColor("FF0000FF"));
  EXPECT_EQ(PlayerDataSystem::Instance()->GetPlatformSaveState({4, 4})->ColorCode, "FF0000FF");
  EXPECT_TRUE(SavedTextHas("FF0000FF"));
  Connector* below = Manager()->FindConnector(4, 3);
  ASSERT_NE(below, nullptr);
  EXPECT_EQ(below->ColorHex(), "00FF00FF");
  EXPECT_EQ(below->spriteRenderer->color(), UsefullMethod::HexToColor("00FF00FF"));
}

TEST_F(PlatformLookTest, SelectingTogglesTheFrameAndTellsTheEditor) {
  std::vector<std::pair<bool, Platform*>> told;
  int cleared = 0;
  PlatformEditorHook::CountSelected = [&](bool isSelected, Platform* platform) {
    told.emplace_back(isSelected, platform);
  };
  PlatformEditorHook::ClearSelected = [&] { ++cleared; };
  Manager()->ShowAllWrench();
  EXPECT_TRUE(At(4, 2)->IsWrenchShown());

  struct Step {
    float x, y;
    std::string frame;  // after the toggle
    bool wrench;
  };
  const std::vector<Step> steps = {
      {4, 2, "frame_S", false},  // a platform stands straight above: the small frame
      {4, 4, "frame_L", false},  // nothing above: the large one
      {4, 2, "", true},          // selected again: off, wrench back
  };
  for (const Step& s : steps) {
    Manager()->AddSelected(s.x, s.y);
    EXPECT_EQ(SpriteName(At(s.x, s.y)->frameRenders.Get()), s.frame) << s.x << ", " << s.y;
    EXPECT_EQ(At(s.x, s.y)->IsWrenchShown(), s.wrench);
  }
  EXPECT_EQ(Manager()->Selecteds(), (std::vector<engine::Vector2>{{4, 4}}));
  ASSERT_EQ(told.size(), 3u);
  EXPECT_EQ(told[0], std::make_pair(true, At(4, 2)));
  EXPECT_EQ(told[1], std::make_pair(true, At(4, 4)));
  EXPECT_EQ(told[2], std::make_pair(false, At(4, 2)));

  Manager()->ClearSelected();
  EXPECT_TRUE(Manager()->Selecteds().empty());
  EXPECT_EQ(cleared, 1);
  for (const Platform* platform : Manager()->AllPlatforms()) {
    EXPECT_EQ(SpriteName(platform->frameRenders.Get()), "");
    EXPECT_FALSE(platform->IsWrenchShown());
  }
}

TEST_F(PlatformLookTest, TapsSelectOnlyWhileTheEditorIsOpen) {
  bool open = false;
  PlatformEditorHook::isOpen = [&] { return open; };
  Tap(At(4, 2));
  EXPECT_TRUE(Manager()->Selecteds().empty()) << "the editor is closed";
  open = true;
  Tap(At(4, 2));
  EXPECT_EQ(Manager()->Selecteds(), (std::vector<engine::Vector2>{{4, 2}}));
}

TEST_F(PlatformLookTest, TheTutorialsTapSelectsAndGivesBackTheNormalHandlers) {
  Manager()->ShowTutorialOnPlatform(eTutorialStep::e_1_7thPlatform, 4, 4);
  for (const Platform* platform : Manager()->AllPlatforms()) EXPECT_TRUE(platform->HasTutorialHandler());
  At(4, 2)->gameObject()->SetLayer(12);
  // The editor is closed, yet the tutorial's tap selects.
  Tap(At(4, 4));
  EXPECT_EQ(Manager()->Selecteds(), (std::vector<engine::Vector2>{{4, 4}}));
  for (const Platform* platform : Manager()->AllPlatforms()) {
    EXPECT_FALSE(platform->HasTutorialHandler());
    EXPECT_EQ(platform->gameObject()->layer(), 11);
  }
}

TEST_F(PlatformLookTest, APlateChangeRedrawsAndReEvaluatesTheConnectors) {
  // Shipped pillar table: Hammock over Circle is pillar 8, Circle over Circle pillar 5.
  ASSERT_EQ(Manager()->FindConnector(4, 3)->Type(), eConnector::Pillar_8);
  Manager()->AddSelected(4, 4);
  Manager()->ChangeSelected(1);
  Platform* changed = At(4, 4);
  EXPECT_EQ(changed->PlateID(), 1);
  EXPECT_EQ(SpriteName(changed->plateRenders[0].Get()), "stage_1");
  EXPECT_EQ(SpriteName(changed->plateRenders[1].Get()), "");
  EXPECT_EQ(Manager()->FindConnector(4, 3)->Type(), eConnector::Pillar_5);
  EXPECT_EQ(PlayerDataSystem::Instance()->GetPlatformSaveState({4, 4})->PlateID, 1);
  EXPECT_TRUE(SavedTextHas("\"4_4\""));
}

}  // namespace
}  // namespace platform_test
