// The main scene wires the interface hub whole and places the feed-ad panel:
// the three top-bar group canvases and the gem group's touch receiver come
// from the main canvas, the silhouette materials are set, gems aim at the gem
// group, and a feed-ad control watches a panel on the popup canvas.

#include <gtest/gtest.h>

#include "content/ui/UISystem.h"
#include "engine/core/World.h"
#include "services/ads/AdFeedDrawControl.h"
#include "tests/support/GameFieldFixture.h"

namespace {

class MainSceneWiringTest : public gamefield_test::GameFieldTest {
 protected:
  MainSceneWiringTest() {
    WriteContent();
    OpenMain();
  }
};

TEST_F(MainSceneWiringTest, TheHubHasItsGroupsMaterialsAndTheGemTarget) {
  UISystem* ui = UISystem::Instance();
  ASSERT_NE(ui->CanvasLevelGroup.Get(), nullptr);
  ASSERT_NE(ui->CanvasMoneyGroup.Get(), nullptr);
  ASSERT_NE(ui->CanvasGemGroup.Get(), nullptr);
  ASSERT_NE(ui->GraphicRaycasterGemGroup.Get(), nullptr);
  ASSERT_TRUE(ui->MaterialSingleColorBlack());
  ASSERT_TRUE(ui->MaterialSingleColorGray());
  EXPECT_EQ(ui->MaterialSingleColorBlack()->color().r, 0);

  const engine::Vector3 gems = ui->GemGroupPosition();
  EXPECT_FALSE(gems.x == 0 && gems.y == 0) << "gems aim at the gem group, not the origin";

  ui->OverrideCanvasGemGroup(true);
  EXPECT_TRUE(ui->CanvasGemGroup->overrideSorting());
  EXPECT_FALSE(ui->GraphicRaycasterGemGroup->enabled()) << "a raised gem group takes no touches";
  ui->OverrideCanvasGemGroup(false);
  EXPECT_TRUE(ui->GraphicRaycasterGemGroup->enabled());
  ui->OverrideCanvasLevelGroup(true);
  EXPECT_TRUE(ui->CanvasLevelGroup->overrideSorting());
  ui->OverrideCanvasLevelGroup(false);
}

TEST_F(MainSceneWiringTest, AFeedAdControlWatchesAHiddenPanelOnThePopupCanvas) {
  auto* feed = engine::World::Current().FindObjectOfType<AdFeedDrawControl>();
  ASSERT_NE(feed, nullptr);
  ASSERT_NE(feed->drawPanel.Get(), nullptr);
  ASSERT_NE(feed->canvas.Get(), nullptr);
  EXPECT_FALSE(feed->drawPanel->gameObject()->activeSelf()) << "hidden until a feed ad shows";
  EXPECT_TRUE(feed->enabled());
}

}  // namespace
