// What the main canvas's buttons do (the click sound first, then the
// action), the 2X reward with its start-or-extend rule and the boost limit,
// the attention markers and their refresh from the stored times.

#include <functional>

#include "engine/time/GameClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "tests/game/screen/CanvasMainTestSupport.h"

namespace canvasmaintest {
namespace {

// Drives the canvas that the fixture builds from its template: buttons are pressed or members
// called, then the recorded route calls, the marker colours and the stored times are read back.
// Routes only write down what was asked for, so a test clears the list before the step it checks
// and compares the whole list, order included. Each test gets its own canvas and recorder. The
// player data and the loading flag are static and outlive a test, so times are stored before they
// are read and the flag is put back at the end.
engine::UI::Button* ButtonOn(engine::RectTransform* rect) {
  return rect->gameObject()->GetComponent<engine::UI::Button>();
}

TEST_F(CanvasMainTest, EachButtonClicksThenOpensItsPopupAndClearsItsMarker) {
  struct Case {
    const char* name;
    engine::UI::Button* (*button)(CanvasMain&);
    const char* popup;
    engine::Ref<engine::UI::Image> CanvasMain::*marker;  // cleared by the tap; nullptr: none
  };
  // Shop and album are referenced through their rects, so those rows look the button up on the
  // same object. A nullptr marker means the row skips the marker steps.
  const std::vector<Case> cases = {
      {"gacha button opens the gacha menu", [](CanvasMain& c) { return c.ButtonGacha.Get(); }, "popup:IAP",
       &CanvasMain::ImageTipsFreeGacha},
      {"shop button opens the cat shop", [](CanvasMain& c) { return ButtonOn(c.RectShop.Get()); },
       "popup:Shop", &CanvasMain::ImageTipsNewCat},
      {"album", [](CanvasMain& c) { return ButtonOn(c.RectAlbum.Get()); }, "popup:Album",
       &CanvasMain::ImageTipsAlbum},
      {"ad wheel", [](CanvasMain& c) { return c.OpenIAP.Get(); }, "popup:DailyWheelNew", nullptr},
      {"power-up state", [](CanvasMain& c) { return c.ButtonState.Get(); }, "popup:State",
       &CanvasMain::ImageTipsPowerUp},
      {"starter pack", [](CanvasMain& c) { return c.ButtonNoobPack.Get(); }, "popup:NoobPack", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::UI::Button* button = c.button(*canvas);
    // Stops the test here, because a rect without a button would give a null pointer that the next
    // loop dereferences.
    ASSERT_NE(button, nullptr);
    // Buttons only click while shown, as in the game.
    for (engine::Transform* at = button->transform(); at; at = at->parent())
      at->gameObject()->SetActive(true);
    // Makes the marker visible first, so that the zero alpha read later can only come from the
    // tap.
    if (c.marker) (canvas->*(c.marker))->SetColor(engine::Color::White());
    routes->calls.clear();

    button->Press();
    // Comparing the whole list proves three things at once: the sound comes first, the right popup
    // follows, and nothing else was asked for.
    EXPECT_EQ(routes->calls, (std::vector<std::string>{"sound:ButtonYes", c.popup}));
    if (c.marker) {
      EXPECT_EQ(Alpha((canvas->*(c.marker)).Get()), 0);
    }
  }
}

TEST_F(CanvasMainTest, The2XButtonAsksForAVideoAndGrantsNothingUntilTheReward) {
  engine::UI::Button* button = canvas->Button2X.Get();
  for (engine::Transform* at = button->transform(); at; at = at->parent()) at->gameObject()->SetActive(true);
  button->Press();
  EXPECT_EQ(routes->calls, (std::vector<std::string>{"sound:ButtonYes", "video"}));
  // The fixture stores a default DateTime as the boost's end, which lies far before now; it must
  // still do so after the press.
  EXPECT_LT(PlayerDataSystem::Instance()->GetSpeedUpEndTime(), engine::GameClock().Now()) << "no reward yet";

  // The index below needs exactly one stored callback; a failed count ends the test before it is
  // used.
  ASSERT_EQ(routes->rewards.size(), 1u);
  routes->calls.clear();
  // Plays the part of a finished video by calling the stored callback directly. The stored end is
  // in the past, so this reward starts a boost, which is why the popup and the start follow the
  // sound.
  routes->rewards[0]();
  EXPECT_EQ(routes->calls, (std::vector<std::string>{"sound:WheelReward", "popup:SpeedUp", "speedup"}));
}

// The added time counts from now if the stored end has passed, otherwise from the stored end, and
// the result is cut at the limit. A boost with 300 s left ends at 300 + 600 = 900 s; one with 1200
// s left would reach 1800 and is held at 1500. One that ended a second ago gets 600 s, not 599.
TEST_F(CanvasMainTest, AddingSpeedUpStartsANewBoostOrExtendsTheRunningOneUpToTheLimit) {
  // The same now is used for storing and for the call, so the "ends right now" row hits the
  // boundary exactly. There the call returns false: an end equal to now still counts as running.
  const engine::DateTime now = engine::GameClock().Now();
  struct Case {
    const char* name;
    double storedFromNow;  // where the stored end lies, seconds from now
    // The expected return value: true for a new boost, false for an extension, even one that the
    // limit leaves without any gain.
    bool started;
    double endFromNow;
  };
  const std::vector<Case> cases = {
      {"ended long ago", -86400, true, kAddSeconds},
      {"ended a second ago", -1, true, kAddSeconds},
      {"ends right now", 0, false, kAddSeconds},
      {"running", 300, false, 300 + kAddSeconds},
      {"running close to the limit", 1200, false, kLimitSeconds},
      {"at the limit", kLimitSeconds, false, kLimitSeconds},
  };
  PlayerDataSystem& data = *PlayerDataSystem::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    data.SetSpeedUpEndTime(now.AddSeconds(c.storedFromNow));
    EXPECT_EQ(CanvasMain::AddSpeedUpTime(data, now, kAddSeconds), c.started);
    EXPECT_NEAR((data.GetSpeedUpEndTime() - now).TotalSeconds(), c.endFromNow, 1e-3);
  }
}

// Rewards build on each other here, so the steps must stay in order. The ends are 600, then 1200,
// then 1800 cut to 1500 s from now. Only the first reward shows the popup and starts the boost;
// the later ones play the sound and move the end.
TEST_F(CanvasMainTest, ASecondRewardDuringTheBoostOnlyExtendsItAndAThirdIsCapped) {
  const engine::DateTime now = engine::GameClock().Now();
  PlayerDataSystem& data = *PlayerDataSystem::Instance();
  struct Step {
    std::vector<std::string> calls;
    double endFromNow;
  };
  const std::vector<Step> steps = {
      {{"sound:WheelReward", "popup:SpeedUp", "speedup"}, kAddSeconds},
      {{"sound:WheelReward"}, 2 * kAddSeconds},
      {{"sound:WheelReward"}, kLimitSeconds},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    // Without this, the second step would also see the calls of the first.
    routes->calls.clear();
    canvas->Reward2X();
    EXPECT_EQ(routes->calls, steps[i].calls);
    EXPECT_NEAR((data.GetSpeedUpEndTime() - now).TotalSeconds(), steps[i].endFromNow, 1e-3);
  }
}

TEST_F(CanvasMainTest, AMarkerIsShownWhiteAndHiddenTransparentAndStaysActive) {
  struct Case {
    const char* name;
    void (CanvasMain::*show)(bool);
    engine::Ref<engine::UI::Image> CanvasMain::*marker;
  };
  // Two markers serve two callers each: the decoration call must act on the album's image and the
  // item call on the power-up's.
  const std::vector<Case> cases = {
      {"new cat", &CanvasMain::ShowTipsNewCat, &CanvasMain::ImageTipsNewCat},
      {"free gacha", &CanvasMain::ShowTipsFreeGacha, &CanvasMain::ImageTipsFreeGacha},
      {"album", &CanvasMain::ShowTipsAlbum, &CanvasMain::ImageTipsAlbum},
      {"new decoration is the album's", &CanvasMain::ShowTipsNewDecoration, &CanvasMain::ImageTipsAlbum},
      {"power-up", &CanvasMain::ShowTipsPowerUp, &CanvasMain::ImageTipsPowerUp},
      {"power-up item is the power-up's", &CanvasMain::ShowTipsLevelUpPowerUpItem,
       &CanvasMain::ImageTipsPowerUp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::UI::Image* marker = (canvas->*(c.marker)).Get();
    // A colour that matches neither state, so showing and hiding both have to write all four
    // channels rather than just the alpha.
    marker->SetColor({0.2f, 0.4f, 0.6f, 0.5f});
    std::invoke(c.show, canvas, true);
    EXPECT_EQ(marker->color(), engine::Color::White());
    std::invoke(c.show, canvas, false);
    EXPECT_EQ(marker->color(), (engine::Color{1, 1, 1, 0}));
    // Hiding works through the alpha alone. Code that looks at activeSelf would therefore take a
    // hidden marker for a shown one.
    EXPECT_TRUE(marker->gameObject()->activeSelf());
  }
}

// A timed marker shows when its stored time is not after now, so an offset of 0 already counts as
// due, while 3600 s ahead stays hidden.
TEST_F(CanvasMainTest, InitializeHidesTheFeatureMarkersAndShowsTheTimedOnesWhoseTimeHasCome) {
  const engine::DateTime now = engine::GameClock().Now();
  struct Case {
    const char* name;
    double gachaFromNow, giftFromNow;
    float gachaAlpha, giftAlpha;
  };
  const std::vector<Case> cases = {
      {"both due", -10, -10, 1, 1},
      {"gacha due, gift later", -10, 3600, 1, 0},
      {"gift due now", 3600, 0, 0, 1},
  };
  PlayerDataSystem& data = *PlayerDataSystem::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous row left behind, so a timed marker that is visible afterwards was
    // shown by this row's Initialize.
    for (auto* marker : {canvas->ImageTipsAlbum.Get(), canvas->ImageTipsPowerUp.Get(),
                         canvas->ImageTipsFreeGacha.Get(), canvas->ImageTipsNewCat.Get()})
      marker->SetColor({1, 1, 1, 0});
    // The album and power-up markers start visible, otherwise the check that Initialize hides them
    // would pass without it doing anything.
    canvas->ImageTipsAlbum->SetColor(engine::Color::White());
    canvas->ImageTipsPowerUp->SetColor(engine::Color::White());
    // Both times must be stored before Initialize, which decides from them.
    data.SetFreeGachaTargetTime(now.AddSeconds(c.gachaFromNow));
    data.SetGiftTargetTime(now.AddSeconds(c.giftFromNow));

    canvas->Initialize();
    EXPECT_EQ(Alpha(canvas->ImageTipsAlbum.Get()), 0);
    EXPECT_EQ(Alpha(canvas->ImageTipsPowerUp.Get()), 0);
    EXPECT_EQ(Alpha(canvas->ImageTipsFreeGacha.Get()), c.gachaAlpha);
    EXPECT_EQ(Alpha(canvas->ImageTipsNewCat.Get()), c.giftAlpha);
  }
}

// Both times are due in both passes, so the flag alone decides: with false the markers stay hidden
// after the pause, with true they appear.
TEST_F(CanvasMainTest, ReturningFromPauseRefreshesTheTimedMarkersOnceStartUpHasRun) {
  const engine::DateTime now = engine::GameClock().Now();
  PlayerDataSystem& data = *PlayerDataSystem::Instance();
  // The flag is static and would carry over into other tests, so its value is kept here and put
  // back after the loop.
  const bool wasLoading = PlayerPrefsSystem::IsLoading();
  for (const bool loading : {false, true}) {
    SCOPED_TRACE(loading);
    PlayerPrefsSystem::SetIsLoading(loading);
    canvas->ShowTipsFreeGacha(false);
    canvas->ShowTipsNewCat(false);
    data.SetFreeGachaTargetTime(now.AddSeconds(-1));
    data.SetGiftTargetTime(now.AddSeconds(-1));
    // The pause and the return each get a frame of their own before the markers are read.
    engine.SetPaused(true);
    engine.RunFrame();
    engine.SetPaused(false);
    engine.RunFrame();
    EXPECT_EQ(Alpha(canvas->ImageTipsFreeGacha.Get()), loading ? 1 : 0);
    EXPECT_EQ(Alpha(canvas->ImageTipsNewCat.Get()), loading ? 1 : 0);
  }
  PlayerPrefsSystem::SetIsLoading(wasLoading);
}

TEST_F(CanvasMainTest, ShowAndHideCallsSwitchTheirObjects) {
  struct Case {
    const char* name;
    // Lambdas give the rows one shape, since the starter pack is held as a game object and the
    // others as components.
    void (*set)(CanvasMain&, bool);
    engine::GameObject* (*object)(CanvasMain&);
  };
  const std::vector<Case> cases = {
      {"state button", [](CanvasMain& c, bool on) { c.ActiveState(on); },
       [](CanvasMain& c) { return c.ButtonState->gameObject(); }},
      {"ad wheel button", [](CanvasMain& c, bool on) { c.ActiveIAP(on); },
       [](CanvasMain& c) { return c.OpenIAP->gameObject(); }},
      {"starter pack", [](CanvasMain& c, bool on) { c.ShowNoobPackGroup(on); },
       [](CanvasMain& c) { return c.NoobPackGroup.Get(); }},
      {"5x marker", [](CanvasMain& c, bool on) { c.Show5XTips(on); },
       [](CanvasMain& c) { return c.Image5XTips->gameObject(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Switching on and then off makes the result independent of the state the object starts in.
    c.set(*canvas, true);
    EXPECT_TRUE(c.object(*canvas)->activeSelf());
    c.set(*canvas, false);
    EXPECT_FALSE(c.object(*canvas)->activeSelf());
  }
}

TEST_F(CanvasMainTest, ShareModeMovesTheCanvasBehindTheFieldAndBack) {
  auto* drawn = root->GetComponent<engine::Canvas>();
  // The canvas component sits on the root object; without it the layer checks below would
  // dereference null.
  ASSERT_NE(drawn, nullptr);
  canvas->ChangeToShareMode(true);
  EXPECT_EQ(drawn->sortingLayerName(), "BackGround");
  canvas->ChangeToShareMode(false);
  EXPECT_EQ(drawn->sortingLayerName(), "MainUI");
}

TEST_F(CanvasMainTest, TheCanvasTakesTheReferenceResolutionItIsGiven) {
  canvas->SetRResolution({1150, 2300});
  EXPECT_EQ(canvas->CanvasScaler->referenceResolution(), (engine::Vector2{1150, 2300}));
}

}  // namespace
}  // namespace canvasmaintest
