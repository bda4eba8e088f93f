// How the main canvas reveals its features: the drop-in of the three button
// groups, the roll-in of the 2X offer behind the hair ball (and the ball's
// spin rule), the top bar's slide and its inset per screen class, the
// banner lift and the bonus cat.

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/ui/UIStation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "framework/event/AdEvent.h"
#include "framework/event/UIEventManager.h"
#include "tests/game/screen/CanvasMainTestSupport.h"

namespace canvasmaintest {
namespace {

using Orvane::Framework::Event::AdEvent;
using Orvane::Framework::Event::UIEventManager;

// The drop and show members are called through std::invoke: GCC 12's UBSan
// (the dev preset) miscompiles (canvas->*member)(...) on a fixture member.
struct DropCase {
  const char* name;
  // Called with true it drops the group in, with false it puts the group away.
  void (CanvasMain::*drop)(bool);
  engine::Ref<engine::RectTransform> CanvasMain::*rect;
  // The anchored height at which the landed group stands; the fall passes it by 30 units before
  // coming back up.
  float rest;
  // The anchored height where the fall starts and to which a hidden group returns.
  float hidden;
  engine::Ref<engine::UI::Image> CanvasMain::*marker;  // the marker that rides on the group, if any
};

// The table is built on the first call and then shared by reference between the tests that loop
// over it. The heights are plain numbers here, so changing a group's height in the canvas means
// changing it here too.
const std::vector<DropCase>& DropCases() {
  static const std::vector<DropCase> cases = {
      {"album", &CanvasMain::DropAlbumBtn, &CanvasMain::RectAlbum, 12, 375, nullptr},
      {"gacha", &CanvasMain::DropGacha, &CanvasMain::RectGacha, 19.73865f, 420,
       &CanvasMain::ImageTipsFreeGacha},
      {"shop", &CanvasMain::DropShop, &CanvasMain::RectShop, -185.26f, 215, &CanvasMain::ImageTipsNewCat},
  };
  return cases;
}

TEST_F(CanvasMainTest, AGroupDropsFromItsHiddenHeightPastItsRestSquashesAndSettles) {
  for (const auto& c : DropCases()) {
    SCOPED_TRACE(c.name);
    engine::RectTransform* rect = (canvas->*(c.rect)).Get();
    // Kept from before the drop, to show afterwards that the animation left the horizontal place
    // alone.
    const float x = Pos(rect).x;
    // Starts the marker visible, so the zero alpha right after the call shows that the drop itself
    // hides it.
    if (c.marker) (canvas->*(c.marker))->SetColor(engine::Color::White());
    routes->calls.clear();

    // Nothing has run a frame when the next checks are made: the group must be active and at its
    // hidden height as soon as the call returns.
    std::invoke(c.drop, canvas, true);
    EXPECT_TRUE(Active(rect));
    EXPECT_FLOAT_EQ(Pos(rect).y, c.hidden);
    if (c.marker) {
      EXPECT_EQ(Alpha((canvas->*(c.marker)).Get()), 0) << "hidden while it falls";
    }

    float lowest = c.hidden;
    float flattest = 1;
    // Frames are run one by one instead of through Run, because the lowest point and the flattest
    // scale exist only in passing. For 0.3 s this gives 14 frames, rounded up from 13.5, plus 2.
    for (int i = 0; i < FramesFor(0.3f); ++i) {
      engine.RunFrame();
      lowest = std::min(lowest, Pos(rect).y);
      flattest = std::min(flattest, rect->transform()->localScale().y);
    }
    // The tolerance is there because a frame need not fall exactly on the turning point. For the
    // album the target is 12 - 30 = -18, so anything from -24 to -12 passes.
    EXPECT_NEAR(lowest, c.rest - 30, 6) << "overshoots by 30 before settling";
    EXPECT_NEAR(flattest, 0.8f, 0.05f) << "squashes on landing";
    EXPECT_FLOAT_EQ(Pos(rect).y, c.rest);
    EXPECT_FLOAT_EQ(Pos(rect).x, x) << "only the height moves";
    EXPECT_FLOAT_EQ(rect->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(rect->transform()->localScale().y, 1);
    EXPECT_EQ(routes->Count("sound:BoxDrop"), 1);
    if (c.marker) {
      EXPECT_EQ(Alpha((canvas->*(c.marker)).Get()), 1) << "shown on the landed button";
    }
  }
}

TEST_F(CanvasMainTest, DroppingAShownGroupAgainPlaysNothing) {
  for (const auto& c : DropCases()) {
    SCOPED_TRACE(c.name);
    routes->calls.clear();
    std::invoke(c.drop, canvas, true);
    // The second call comes during the fall and the third after landing. Neither may restart the
    // drop, so one landing sound is counted in total.
    std::invoke(c.drop, canvas, true);
    Run(0.3f);
    std::invoke(c.drop, canvas, true);
    Run(0.3f);
    EXPECT_EQ(routes->Count("sound:BoxDrop"), 1);
    EXPECT_FLOAT_EQ(Pos((canvas->*(c.rect)).Get()).y, c.rest);
  }
}

TEST_F(CanvasMainTest, HidingAGroupPutsItAwayAtOnceAndOnlyWhenShown) {
  for (const auto& c : DropCases()) {
    SCOPED_TRACE(c.name);
    engine::RectTransform* rect = (canvas->*(c.rect)).Get();
    // The groups start hidden, so this first call checks that hiding a hidden group leaves it
    // hidden.
    std::invoke(c.drop, canvas, false);
    EXPECT_FALSE(Active(rect));
    std::invoke(c.drop, canvas, true);
    Run(0.3f);
    std::invoke(c.drop, canvas, false);
    EXPECT_FALSE(Active(rect));
    // No frame has run since the hiding call, so the group has to jump back to its starting height
    // instead of travelling there.
    EXPECT_FLOAT_EQ(Pos(rect).y, c.hidden);
    routes->calls.clear();
    // Dropping again after hiding must play the whole landing again, which the single new sound
    // shows.
    std::invoke(c.drop, canvas, true);
    Run(0.3f);
    EXPECT_EQ(routes->Count("sound:BoxDrop"), 1) << "a hidden group drops in again";
  }
}

// The curve is start + dist * (1 - (1 - time / interval)^3). Halfway, 1 - 0.5^3 = 0.875, so 10 +
// 20 * 0.875 = 27.5. The third argument is a distance and not an end value: -300 with 410 ends at
// 110.
TEST_F(CanvasMainTest, EaseOutCubicRisesFastAndLandsOnTheDistance) {
  struct Case {
    float time, start, dist, interval, expected;
  };
  const std::vector<Case> cases = {
      {0, 10, 20, 2, 10},       // at the start
      {2, 10, 20, 2, 30},       // at the end: start + dist
      {1, 10, 20, 2, 27.5f},    // halfway in time, 7/8 of the way
      {0.5f, 0, 1, 1, 0.875f},  // the same on the unit interval
      {0.1f, 0, 1, 1, 0.271f},  // 1 - 0.9^3
      {1, -300, 410, 1, 110},   // the hair ball's roll ends at rest
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    EXPECT_NEAR(CanvasMain::easeOutCubic(c.time, c.start, c.dist, c.interval), c.expected, 1e-4f);
  }
}

TEST_F(CanvasMainTest, TheHairBallSpinsAtFullSpeedThenHalfThenStopsAsItArrives) {
  struct Case {
    float t, speed;
  };
  const std::vector<Case> cases = {
      {0, 1},         // eased 0
      {0.1f, 0.73f},  // eased 0.271 -> 0.27
      {0.2f, 0.51f},  // eased 0.488 -> 0.49, just above half
      {0.25f, 0.5f},  // eased 0.578 -> 0.58: 0.42 spins at half
      {0.5f, 0.5f},   // eased 0.875 -> 0.88: 0.12 spins at half
      {0.8f, 0.5f},   // eased 0.992 -> 0.99: 0.01 still spins at half
      {0.85f, 0},     // eased 0.9966 -> 1.00: stopped
      {1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(CanvasMain::HairBallSpeed(c.t), c.speed, 1e-4f);
  }
}

TEST_F(CanvasMainTest, TheHairBallRollsInAndLeavesThe2XOfferWhereItStops) {
  engine::RectTransform* ball = canvas->HairBall.Get();
  auto* animator = ball->gameObject()->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);

  canvas->Roll2X(true);
  // These checks run before any frame, so the call itself must show the ball at its starting place
  // and keep the offer hidden.
  EXPECT_TRUE(Active(ball));
  EXPECT_FALSE(Active(canvas->Rect2XGroup.Get()));
  EXPECT_FLOAT_EQ(Pos(ball).x, CanvasMain::HAIRBALL_HIDE_X);
  EXPECT_TRUE(canvas->disposable.IsRunning());

  std::vector<float> xs;
  std::vector<float> speeds;
  // The bound of 200 samples is far above the 45 or so expected and ends the loop if the roll does
  // not finish.
  while (canvas->disposable.IsRunning() && xs.size() < 200) {
    engine.RunFrame();
    // The frame that ends the roll also puts the ball away, so a position is recorded only while
    // the ball is shown.
    if (Active(ball)) {
      xs.push_back(Pos(ball).x);
      speeds.push_back(animator->speed());
      EXPECT_TRUE(animator->IsInState("SpeedUp"));
    }
  }
  ASSERT_FALSE(xs.empty());
  // One second is 45 frames; the margin accepts 41 to 49.
  EXPECT_NEAR(static_cast<float>(xs.size()), 1.0f * kFramesPerSecond, 4) << "the roll takes one second";
  for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i], xs[i - 1]) << "rolls one way";
  // Exactly 1 means the first sample is still at the start of the curve. After a step of 1/45 s
  // the eased value would be about 0.07 and the speed 0.93.
  EXPECT_FLOAT_EQ(speeds.front(), 1) << "full speed at the start";
  EXPECT_NE(std::find(speeds.begin(), speeds.end(), 0.5f), speeds.end()) << "half speed on the way";
  EXPECT_FLOAT_EQ(speeds.back(), 0) << "stopped on arrival";

  EXPECT_TRUE(Active(canvas->Rect2XGroup.Get()));
  EXPECT_FALSE(Active(ball));
  EXPECT_FLOAT_EQ(Pos(ball).x, CanvasMain::HAIRBALL_REST_X);
  EXPECT_FLOAT_EQ(Pos(ball).y, Pos(canvas->Rect2XGroup.Get()).y);

  canvas->Roll2X(true);
  EXPECT_FALSE(Active(ball)) << "a shown offer does not roll again";

  canvas->Roll2X(false);
  EXPECT_FALSE(Active(canvas->Rect2XGroup.Get()));
  // Hiding the offer also returns the ball to its starting side, ready for the next roll.
  EXPECT_FLOAT_EQ(Pos(ball).x, CanvasMain::HAIRBALL_HIDE_X);
}

TEST_F(CanvasMainTest, TheTopBarSlidesInAndOutOnlyWhenItChangesState) {
  engine::RectTransform* bar = canvas->OnTop.Get();
  canvas->SlideOnTop(false);
  EXPECT_FALSE(Active(bar));

  canvas->SlideOnTop(true);
  EXPECT_TRUE(Active(bar));
  Run(0.5f);
  // Strictly between the two heights: the slide is under way but not finished, so the repeated
  // call below really lands in the middle of it.
  EXPECT_GT(Pos(bar).y, CanvasMain::ORGI_ONTOP_POS_Y);
  EXPECT_LT(Pos(bar).y, CanvasMain::HIDE_ONTOP_POS_Y);
  canvas->SlideOnTop(true);  // already shown: the slide goes on
  Run(0.6f);
  EXPECT_FLOAT_EQ(Pos(bar).y, CanvasMain::ORGI_ONTOP_POS_Y);

  canvas->SlideOnTop(false);
  // Hiding switches the bar off in the same call, while its height is checked only after 1.1 s of
  // frames.
  EXPECT_FALSE(Active(bar)) << "hidden at once";
  Run(1.1f);
  EXPECT_FLOAT_EQ(Pos(bar).y, CanvasMain::HIDE_ONTOP_POS_Y) << "and parked above the screen";
}

TEST_F(CanvasMainTest, TheTopBarIsInsetBySideForEachScreenClass) {
  struct Case {
    eDPI dpi;
    // An empty value means the screen class has no inset of its own and the bar keeps the offsets
    // it has.
    std::optional<float> inset;
  };
  const std::vector<Case> cases = {
      {eDPI::DPI_4_3, 600.0f},  {eDPI::DPI_16_10, 550.0f},  {eDPI::DPI_16_9, 500.0f},
      {eDPI::DPI_18_9, 520.0f}, {eDPI::DPI_195_90, 520.0f}, {eDPI::DPI_21_9, std::nullopt},
  };
  engine::RectTransform* bar = canvas->OnTop.Get();
  for (const auto& c : cases) {
    SCOPED_TRACE(ToName(c.dpi));
    EXPECT_EQ(CanvasMain::OnTopInset(c.dpi), c.inset);
    // 7 and -7 are markers matching no inset in the table. They must survive on 21:9 and be
    // replaced elsewhere, for instance by 600 and -600 on 4:3. The right side is negative because
    // that offset points inward.
    bar->SetOffsetMin({7, bar->offsetMin().y});
    bar->SetOffsetMax({-7, bar->offsetMax().y});
    const float bottom = bar->offsetMin().y;
    const float top = bar->offsetMax().y;
    canvas->RatioFixOnTop(c.dpi);
    const float expected = c.inset.value_or(7);
    EXPECT_FLOAT_EQ(bar->offsetMin().x, expected);
    EXPECT_FLOAT_EQ(bar->offsetMax().x, -expected);
    EXPECT_FLOAT_EQ(bar->offsetMin().y, bottom) << "vertical offsets stay";
    EXPECT_FLOAT_EQ(bar->offsetMax().y, top);
  }
}

TEST_F(CanvasMainTest, TheBottomMenuRisesAboveABannerWhileTheCanvasListens) {
  UIEventManager* bus = UIEventManager::Instance();
  engine::RectTransform* group = canvas->RectTransMenuGroup.Get();
  engine::RectTransform* container = canvas->RectTransMenuContainer.Get();

  // The event is handled inside the call, so both rects can be read without running a frame.
  bus->RaiseUIEvent(AdEvent::AD_Banner_Show);
  EXPECT_FLOAT_EQ(Pos(group).y, CanvasMain::BANNER_HEIGHT);
  EXPECT_FLOAT_EQ(Pos(container).y, CanvasMain::BANNER_HEIGHT);
  EXPECT_FLOAT_EQ(Pos(group).x, 0);
  bus->RaiseUIEvent(AdEvent::AD_Banner_Hide);
  EXPECT_FLOAT_EQ(Pos(group).y, 0);
  EXPECT_FLOAT_EQ(Pos(container).y, 0);

  canvas->SetEnabled(false);
  bus->RaiseUIEvent(AdEvent::AD_Banner_Show);
  EXPECT_FLOAT_EQ(Pos(group).y, 0) << "a disabled canvas does not follow the banner";

  // This is what the canvas gets when it asks its routes for the banner state. Events raised while
  // it was disabled are lost, so enabling must ask.
  routes->banner = true;  // the banner the canvas missed is still up
  canvas->SetEnabled(true);
  EXPECT_FLOAT_EQ(Pos(group).y, CanvasMain::BANNER_HEIGHT) << "enabling catches up with the banner";
  EXPECT_FLOAT_EQ(Pos(container).y, CanvasMain::BANNER_HEIGHT);

  canvas->SetEnabled(false);
  // With the banner gone, enabling must put the menu back on the edge.
  routes->banner = false;
  canvas->SetEnabled(true);
  EXPECT_FLOAT_EQ(Pos(group).y, 0);
  bus->RaiseUIEvent(AdEvent::AD_Banner_Show);
  EXPECT_FLOAT_EQ(Pos(group).y, CanvasMain::BANNER_HEIGHT) << "listening once, not twice, after re-enabling";
}

TEST_F(CanvasMainTest, TheFieldIsToldHowMuchOfTheScreenTheLiftedMenuLeavesOut) {
  UIEventManager* bus = UIEventManager::Instance();
  // Drops whatever was reported during set-up, so the counts below start from zero.
  routes->covers.clear();
  bus->RaiseUIEvent(AdEvent::AD_Banner_Show);
  // A 540 x 960 screen shows the 1080 x 1920 reference canvas at half size: 1920 units tall.
  ASSERT_EQ(routes->covers.size(), 1u);
  EXPECT_FLOAT_EQ(routes->covers.back(), CanvasMain::BANNER_HEIGHT / 1920);
  EXPECT_FLOAT_EQ(canvas->BannerCover(), routes->covers.back());

  // A wider reference makes canvas units smaller on this screen, so the same lift covers less of it.
  canvas->SetRResolution({1200, 1920});
  // A changed resolution has to be reported again while the menu is lifted, because the same lift
  // is now a different share of the screen.
  ASSERT_EQ(routes->covers.size(), 2u);
  EXPECT_LT(routes->covers.back(), CanvasMain::BANNER_HEIGHT / 1920);
  EXPECT_GT(routes->covers.back(), 0);

  bus->RaiseUIEvent(AdEvent::AD_Banner_Hide);
  ASSERT_EQ(routes->covers.size(), 3u);
  EXPECT_EQ(routes->covers.back(), 0);
  EXPECT_EQ(canvas->BannerCover(), 0);
  canvas->SetRResolution({1080, 1920});
  EXPECT_EQ(routes->covers.size(), 3u) << "nothing to refit while the menu stands on the edge";
}

TEST_F(CanvasMainTest, TheCanvasLeavesTheBusWhenDestroyed) {
  UIEventManager* bus = UIEventManager::Instance();
  bus->Clear();  // forget whatever other objects left on the bus
  // Clearing the bus also removed the canvas's own listeners. Switching it off and on registers
  // them again, so there is something to leave behind when it is destroyed.
  canvas->SetEnabled(false);
  canvas->SetEnabled(true);
  engine::GameObject::Destroy(root);
  engine.RunFrame();
  bus->CheckEventListener();  // logs every listener still registered
  // The check recognises the canvas's listeners by these names in the log, so renaming the
  // handlers means changing the names here as well.
  EXPECT_FALSE(Logged(engine::LogType::Error, {"OnBannerShow"}));
  EXPECT_FALSE(Logged(engine::LogType::Error, {"OnBannerHide"}));
}

TEST_F(CanvasMainTest, TheBonusCatIsMadeOnceUnderTheCanvas) {
  // The station's elements are static, so the test starts from an empty set and clears its own
  // entry at the end.
  UIStation::ResetForTests();
  // A bare template with a name and a rect is enough, since only the creation and the parent are
  // tested.
  UIStation::elements["NinjaCatAnchor"] = std::make_shared<const engine::TemplateData>(
      engine::Template::Parse(R"({"name": "NinjaCatAnchor", "rect": {}})", "NinjaCatAnchor"));
  canvas->RunNinjaCatLoop(false);
  EXPECT_FALSE(canvas->NinjaCat);
  canvas->RunNinjaCatLoop(true);
  ASSERT_TRUE(canvas->NinjaCat);
  engine::GameObject* made = canvas->NinjaCat.Get();
  EXPECT_EQ(made->transform()->parent(), root->transform());
  // A second call must keep the existing cat; both the pointer and the child count would show a
  // second one.
  canvas->RunNinjaCatLoop(true);
  EXPECT_EQ(canvas->NinjaCat.Get(), made);
  EXPECT_EQ(root->transform()->childCount(), 6) << "five laid-out groups and one bonus cat";
  UIStation::ResetForTests();
}

}  // namespace
}  // namespace canvasmaintest
