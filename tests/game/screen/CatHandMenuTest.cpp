// The cat hand menu: when it shows and how wide it opens as the tips unlock
// its buttons, the stay timer, the markers and the paw's sum of them, and
// where each button's tap goes.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/template/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/PlayerData.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "game/screen/CatHandMenu.h"
#include "game/screen/ScreenComponents.h"
#include "tests/content/resources/ResourceTestSupport.h"

namespace {

// Each test runs the menu instantiated from the shipped template and drives it by frames, not by
// wall time. SetTips hands the unlocked tips to the tutorial system, SwitchButton makes the menu
// read them, DoMenu opens or closes the strip, and frames then let the movement finish before
// positions are checked. Taps end in a recording route object, so no real popup opens. The
// tutorial system is one shared instance, so the fixture resets it both before and after each
// test.
constexpr int kFramesPerSecond = 45;
// Rounds up and adds two spare frames, so a wait never ends short of the time asked for: 0.3 s is
// 13.5 frames, which becomes 14 and then 16.
int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds * kFramesPerSecond)) + 2; }

class RecordingMenuRoutes : public CatHandMenuRoutes {
 public:
  // Sounds and targets share one list, so a test can check their order against each other and not
  // just that each happened.
  std::vector<std::string> calls;
  void PlaySound(SoundName sound) override { calls.push_back("sound:" + std::string(ToName(sound))); }
  void ShowPopup(eUI ui) override { calls.push_back("popup:" + std::string(ToName(ui))); }
  void ShowEditor() override { calls.push_back("editor"); }
  void ShareMainScreen() override { calls.push_back("share"); }
};

std::string ShippedTemplate() {
  const auto path =
      std::filesystem::path(__FILE__).parent_path() / "../../../assets/bundles/ui/CatHandMenu.json";
  std::ifstream in(path, std::ios::binary);
  // A fatal assertion cannot be used in a function that returns a value, so an unreadable file is
  // only reported here and the parse check in the constructor follows with whatever text was read.
  EXPECT_TRUE(in.good()) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CatHandMenuTest : public restest::ResourceTest {
 protected:
  CatHandMenuTest() {
    RegisterScreenComponents();
    TutorialSystem::Instance()->ResetForTests();
    const engine::TemplateData data = engine::Template::Parse(ShippedTemplate(), "CatHandMenu");
    EXPECT_TRUE(data.valid()) << data.error();
    engine::GameObject* root = engine::Template::Instantiate(data);
    // Constructors cannot use fatal assertions either, hence the null checks that let construction
    // finish after a failed load.
    menu = root ? root->GetComponent<CatHandMenu>() : nullptr;
    EXPECT_NE(menu, nullptr);
    routes = std::make_shared<RecordingMenuRoutes>();
    if (menu) {
      // The routes are in place before Initialize runs, so whatever the menu sends from then on is
      // recorded.
      menu->SetRoutes(routes);
      menu->Initialize();
    }
    engine.RunFrame();
  }
  ~CatHandMenuTest() override { TutorialSystem::Instance()->ResetForTests(); }

  static void SetTips(eFeatureTip tips) {
    // The record is new on every call and carries only the given tips, so a caller must list the
    // earlier levels again along with the one it adds.
    PlayerData record;
    record.FeatureTip = tips;
    TutorialSystem::Instance()->Initialize(record);
  }
  void Run(float seconds) { test::RunFrames(engine, FramesFor(seconds)); }
  float StripX() const { return menu->thisRectTransform->anchoredPosition().x; }
  bool Marker(const std::string& button) const {
    for (const auto& [name, visible] : menu->Markers())
      if (name == button) return visible;
    // An unknown name fails the test instead of just returning false; otherwise a misspelt button
    // would satisfy every EXPECT_FALSE.
    ADD_FAILURE() << "no marker on " << button;
    return false;
  }

  CatHandMenu* menu = nullptr;
  std::shared_ptr<RecordingMenuRoutes> routes;
};

TEST_F(CatHandMenuTest, TheTipsDecideWhetherItShowsHowWideItOpensAndWhichButtonsItHas) {
  struct Case {
    eFeatureTip tips;
    bool shown;
    float width;
    std::vector<std::string> buttons;
  };
  const eFeatureTip lv3 = eFeatureTip::Finished_T1 | eFeatureTip::CatLv2 | eFeatureTip::CatLv3;
  // The cases run in turn on one menu, each adding tips to the one before. The width grows by 140
  // a button: one more button takes 305 to 445, and three more take 445 to 865.
  const std::vector<Case> cases = {
      {eFeatureTip::Finished_T1 | eFeatureTip::CatLv2, false, 305, {"ButtonOption", "ButtonShare"}},
      {lv3, true, 305, {"ButtonOption", "ButtonShare"}},
      {lv3 | eFeatureTip::CatLv4, true, 445, {"ButtonOption", "ButtonShare", "ButtonAchievement"}},
      {lv3 | eFeatureTip::CatLv4 | eFeatureTip::CatLv5,
       true,
       865,
       {"ButtonOption", "ButtonShare", "ButtonAchievement", "ButtonDailyWheel", "ButtonEditor",
        "ButtonDaily"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << " shown " << c.shown);
    SetTips(c.tips);
    menu->SwitchButton();
    // Long enough for the appearance to play out, overshoot included, before the resting position
    // is read.
    Run(1.2f);
    EXPECT_EQ(menu->Shown(), c.shown);
    EXPECT_FLOAT_EQ(menu->MENU_TARGET_X, c.width);
    EXPECT_EQ(menu->ShownButtons(), c.buttons);
    if (!c.shown) continue;
    // The appearance settles the menu at rest; the paw opens the strip to the width.
    EXPECT_FLOAT_EQ(menu->menuRoot->anchoredPosition().x, CatHandMenu::ORGL_POS_X);
    menu->DoMenu();
    Run(0.3f);
    EXPECT_FLOAT_EQ(StripX(), c.width);
    // The second tap closes the strip again, which also leaves it shut for the next case.
    menu->DoMenu();
    Run(0.3f);
    EXPECT_FLOAT_EQ(StripX(), 0);
  }
}

TEST_F(CatHandMenuTest, TheAppearancePlaysOnceWhenTheThirdLevelIsReached) {
  // CatLv2 is left out on purpose of the set, showing that the CatLv3 tip is enough for the menu
  // to appear.
  SetTips(eFeatureTip::Finished_T1 | eFeatureTip::CatLv3);
  menu->SwitchButton();
  test::RunFrames(engine, 2);
  // It starts from its hidden place and overshoots before it settles.
  EXPECT_LT(menu->menuRoot->anchoredPosition().x, 0);
  // With the two frames above this makes 38 frames, about 0.84 s, where the menu is still more
  // than 20 units past its resting place at 0.
  Run(0.75f);
  EXPECT_GT(menu->menuRoot->anchoredPosition().x, 20);
  Run(0.5f);
  EXPECT_FLOAT_EQ(menu->menuRoot->anchoredPosition().x, 0);
  // A later check while it shows plays nothing again.
  menu->SwitchButton();
  test::RunFrames(engine, 2);
  EXPECT_FLOAT_EQ(menu->menuRoot->anchoredPosition().x, 0);
}

TEST_F(CatHandMenuTest, TheStripClosesByItselfAfterTenSecondsAndAPawTapCancelsThatTimer) {
  SetTips(eFeatureTip::Finished_T1 | eFeatureTip::CatLv3);
  menu->SwitchButton();
  Run(1.2f);
  menu->DoMenu();
  // The wait is 430 frames, about 9.6 s, so the strip must still be open; the 0.8 s that follows
  // brings the total past ten seconds.
  Run(9.5f);
  EXPECT_TRUE(menu->IsMenuShow);
  Run(0.8f);
  EXPECT_FALSE(menu->IsMenuShow);
  EXPECT_FLOAT_EQ(StripX(), 0);

  // Closed by hand at 9 s and opened again: the first timer must not close the second opening.
  menu->DoMenu();
  Run(9);
  menu->DoMenu();
  EXPECT_FALSE(menu->IsMenuShow);
  // The first timer would run out one second into this opening. Still open after 5 s means it was
  // cancelled, and closed after about 10.5 s means the new opening has a full timer of its own.
  menu->DoMenu();
  Run(5);
  EXPECT_TRUE(menu->IsMenuShow);
  Run(5.5f);
  EXPECT_FALSE(menu->IsMenuShow);
}

TEST_F(CatHandMenuTest, ThePawMarkerIsTheSumOfTheButtonMarkersAndHidesWhileTheStripIsOpen) {
  EXPECT_FALSE(Marker("ButtonPaw"));
  menu->TipsAchievement(true);
  menu->TipsDaily(true);
  EXPECT_TRUE(Marker("ButtonPaw"));
  EXPECT_TRUE(Marker("ButtonAchievement"));
  // One of the two lit markers goes out and the paw must stay lit; only when the last one goes
  // does it follow.
  menu->TipsAchievement(false);
  EXPECT_TRUE(Marker("ButtonPaw"));
  menu->TipsDaily(false);
  EXPECT_FALSE(Marker("ButtonPaw"));

  menu->TipsPlace(true);
  // Opening hides the paw's marker without clearing the button's own, so closing the strip brings
  // the paw's back.
  menu->DoMenu();
  EXPECT_FALSE(Marker("ButtonPaw"));
  EXPECT_TRUE(Marker("ButtonEditor"));
  menu->DoMenu();
  EXPECT_TRUE(Marker("ButtonPaw"));
}

TEST_F(CatHandMenuTest, EachButtonSoundsClosesTheStripClearsItsMarkerAndOpensItsTarget) {
  SetTips(eFeatureTip::Finished_T1 | eFeatureTip::CatLv3 | eFeatureTip::CatLv4 | eFeatureTip::CatLv5);
  menu->SwitchButton();
  Run(1.2f);
  struct Case {
    engine::UI::Button* button;
    const char* marker;  // "" for a button without one
    const char* target;
  };
  const std::vector<Case> cases = {
      {menu->Option.Get(), "", "popup:Option"},
      {menu->Achievement.Get(), "ButtonAchievement", "popup:Achievement"},
      {menu->Share.Get(), "", "share"},
      {menu->DailyWheel.Get(), "ButtonDailyWheel", "popup:DailyWheel"},
      {menu->Place.Get(), "ButtonEditor", "editor"},
      {menu->Daily.Get(), "ButtonDaily", "popup:Daily"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    ASSERT_NE(c.button, nullptr);
    // Every marker is lit again in each round because the previous tap cleared one, and a marker
    // that was already dark would prove nothing.
    menu->TipsAchievement(true);
    menu->TipsDailyWheel(true);
    menu->TipsPlace(true);
    menu->TipsDaily(true);
    menu->DoMenu();
    // Emptied after the strip is opened, so that only the calls caused by the button itself are
    // compared.
    routes->calls.clear();
    c.button->onClick().Invoke();
    EXPECT_EQ(routes->calls,
              (std::vector<std::string>{"sound:ButtonYes", "sound:Touch", std::string(c.target)}));
    EXPECT_FALSE(menu->IsMenuShow);
    // Tests the first character, which is the terminator for a button without a marker.
    if (*c.marker) {
      EXPECT_FALSE(Marker(c.marker));
    }
  }
}

TEST_F(CatHandMenuTest, AReadyAchievementLightsItsMarkerOnlyOnceAchievementsAreUnlocked) {
  SetTips(eFeatureTip::Finished_T1 | eFeatureTip::CatLv3);
  menu->TipAchievementFinish();
  EXPECT_FALSE(Marker("ButtonAchievement"));
  SetTips(eFeatureTip::Finished_T1 | eFeatureTip::CatLv3 | eFeatureTip::CatLv4);
  // The finish is reported a second time after the unlock; the test does not expect the earlier,
  // locked report to light anything later.
  menu->TipAchievementFinish();
  EXPECT_TRUE(Marker("ButtonAchievement"));
  EXPECT_TRUE(Marker("ButtonPaw"));
}

}  // namespace
