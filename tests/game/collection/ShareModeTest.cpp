// The main screen's share picture: at the capture the main canvas (top bar, menus, hand menu) draws
// nothing and takes no touches while the share logo shows; afterwards the main screen is back as it
// was and the logo is gone.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "content/ui/UIStation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/Graphic.h"
#include "game/collection/LogoShare.h"
#include "game/collection/ShareControl.h"
#include "game/screen/CanvasMain.h"
#include "tests/support/GameFieldFixture.h"

namespace {

// What the canvases would draw this frame, counted by owner.
struct Drawn {
  int mainScreen = 0;     // graphics of the main canvas drawn with some opacity
  int touchableMain = 0;  // of those or the transparent ones, the ones that would take a touch
  int logo = 0;           // graphics of the share logo drawn with some opacity
  std::string layer;      // the main canvas's sorting layer
};

class ShareModeTest : public gamefield_test::GameFieldTest {
 protected:
  ShareModeTest() : previousData_(engine::AppPaths::PersistentDataPath()) {
    engine::AppPaths::SetPersistentDataPath(folder_.Path());
    ShareControl::ResetForTests();
    WriteContent();
    OpenMain();
    // The main screen of a player past the tips: the top bar and the buttons are out.
    main_ = Game()->canvasMain.Get();
    if (!main_) return;
    main_->SlideOnTop(true);
    main_->DropAlbumBtn(true);
    main_->Roll2X(true);
    main_->DropGacha(true);
    main_->DropShop(true);
    test::RunFrames(engine, 120);
  }
  ~ShareModeTest() override {
    ShareControl::ResetForTests();
    engine::AppPaths::SetPersistentDataPath(previousData_);
  }

  Drawn WhatIsDrawn() const {
    Drawn drawn;
    const engine::Transform* logo =
        UIStation::IsExist(eUI::LogoShare) ? UIStation::Canvas<LogoShare>()->transform() : nullptr;
    for (const engine::UI::CanvasDrawItem& item : engine::UI::CanvasDrawOrder::Build()) {
      if (!item.visible) continue;
      const engine::Transform* at = item.graphic->transform();
      if (at->IsChildOf(main_->transform())) {
        if (item.alpha > 0) ++drawn.mainScreen;
        if (item.blocksRaycasts && item.raycaster && item.graphic->raycastTarget()) ++drawn.touchableMain;
      } else if (logo && at->IsChildOf(logo) && item.alpha > 0) {
        ++drawn.logo;
      }
    }
    drawn.layer = main_->gameObject()->GetComponent<engine::Canvas>()->sortingLayerName();
    return drawn;
  }

  CanvasMain* main_ = nullptr;

 private:
  std::filesystem::path previousData_;
};

TEST_F(ShareModeTest, TheMainScreenLeavesThePictureForTheLogoAndComesBackAfter) {
  ASSERT_NE(main_, nullptr);
  const Drawn before = WhatIsDrawn();
  ASSERT_GT(before.mainScreen, 0) << "the main screen draws something to hide";
  ASSERT_GT(before.touchableMain, 0);
  EXPECT_EQ(before.logo, 0);

  std::optional<Drawn> atCapture;
  ShareControl::SetCaptureForTests([&](const std::string& path) {
    atCapture = WhatIsDrawn();
    std::ofstream(path) << "picture";
    return true;
  });
  ASSERT_TRUE(ShareControl::MainShare());
  for (int frame = 0; frame < 20 && ShareControl::IsSharing(); ++frame) engine.RunFrame();
  ASSERT_FALSE(ShareControl::IsSharing());

  ASSERT_TRUE(atCapture.has_value()) << "the capture ran";
  EXPECT_EQ(atCapture->mainScreen, 0) << "nothing of the main screen is in the picture";
  EXPECT_EQ(atCapture->touchableMain, 0) << "nor can it be tapped while the picture is taken";
  EXPECT_GT(atCapture->logo, 0) << "the share logo is in the picture";
  EXPECT_EQ(atCapture->layer, "BackGround");
  EXPECT_EQ(ShareControl::LastOutcome().count, 1);

  const Drawn after = WhatIsDrawn();
  EXPECT_EQ(after.mainScreen, before.mainScreen);
  EXPECT_EQ(after.touchableMain, before.touchableMain);
  EXPECT_EQ(after.logo, 0);
  EXPECT_EQ(after.layer, "MainUI");
  EXPECT_FALSE(UIStation::Canvas<LogoShare>()->IsOpen());
}

}  // namespace
