// The two entrance animations and the whole way of a popup: due, queued,
// grown in, tapped on its close button through the event system, closed.

#include <algorithm>
#include <cmath>

#include "engine/tween/AnimationCurve.h"
#include "tests/content/ui/UIStationTestSupport.h"

namespace uistationtest {
namespace {

// Has to match the step of the engine's frames, because FramesFor uses it to turn seconds into
// calls of RunFrame.
constexpr int kFramesPerSecond = 45;

// Rounds up and adds two spare frames, so the frames run cover at least the time asked for: 0.25 s
// gives ceil(11.25) + 2 = 14 frames, 0.5 s gives 23 + 2 = 25.
int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds * kFramesPerSecond)) + 2; }

TEST_F(UIStationTest, ScaleEntranceGrowsFromZeroToOneAndThenRunsItsAction) {
  struct Case {
    std::string label;
    engine::AnimationCurve curve;
    bool withAction;
  };
  const std::vector<Case> cases = {
      {"content curve, with action", engine::AnimationCurve::EaseInOut(), true},
      {"content curve, no action", engine::AnimationCurve::Linear(), false},
      {"curve missing from the content", engine::AnimationCurve(), true},
  };
  // Each round makes a new popup under the same station. The action holds a reference to this
  // round's counter, so the entrance must finish before the round ends.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    station_->AnimationCurveScale = c.curve;
    engine::Transform* popup = engine::GameObject::Create("Popup", station_->transform())->transform();
    int ended = 0;
    engine::Delegate<void()> action;
    if (c.withAction) action = engine::Delegate<void()>([&] { ++ended; });
    station_->ShowPopupScale(popup, action);
    // Checked before a frame runs: the scale is set to zero by the call itself, so the popup is
    // not seen at full size first.
    EXPECT_EQ(popup->localScale().x, 0);

    // 14 frames are about 0.31 s, still inside the entrance; the 14 that follow bring it to about
    // 0.62 s, past its end.
    test::RunFrames(engine, FramesFor(0.25f));
    EXPECT_GT(popup->localScale().x, 0);
    EXPECT_LT(popup->localScale().x, 1);
    EXPECT_EQ(ended, 0);

    test::RunFrames(engine, FramesFor(0.25f));
    EXPECT_FLOAT_EQ(popup->localScale().x, 1);
    EXPECT_FLOAT_EQ(popup->localScale().y, 1);
    EXPECT_EQ(ended, c.withAction ? 1 : 0);
  }
}

TEST_F(UIStationTest, MoveInEntranceOvershootsToTheLeftAndSettlesAtZero) {
  station_->AnimationCurveMoveIn1 = engine::AnimationCurve::Linear();
  station_->AnimationCurveMoveIn2 = engine::AnimationCurve::Linear();
  auto* popup =
      engine::GameObject::Create("Popup", station_->transform())->AddComponent<engine::RectTransform>();
  // The start x of 40 is overwritten by the entrance, while the y of 25 has to survive it.
  popup->SetAnchoredPosition({40, 25});

  station_->ShowPopupMoveIn(popup);
  EXPECT_EQ(popup->anchoredPosition().x, 3000);

  float leftmost = 3000;
  // Sampled after every one of the 23 frames (about 0.51 s), because the final position alone
  // would not show the overshoot.
  for (int i = 0; i < FramesFor(0.45f); ++i) {
    engine.RunFrame();
    leftmost = std::min(leftmost, popup->anchoredPosition().x);
  }
  // The frames step 1/45 s, so the turn at -75 is passed close by, not hit exactly.
  EXPECT_LT(leftmost, -60);
  EXPECT_GE(leftmost, -75);
  EXPECT_FLOAT_EQ(popup->anchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(popup->anchoredPosition().y, 25) << "only the horizontal position moves";
}

TEST_F(UIStationTest, ADuePopupOpensGrowsInAndClosesFromATapOnItsButton) {
  PreloadPopups({"PopupNewCat"});
  station_->AnimationCurveScale = engine::AnimationCurve::EaseInOut();
  // The action only runs when the line reaches it in a later frame, which is why nothing is open
  // yet right after this call.
  station_->AddToLine(eUI::NewCat, [this] {
    PopupNewCat* popup = UIStation::Canvas<PopupNewCat>();
    popup->Show();
    station_->ShowPopupScale(popup->transform());
  });
  EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
  engine.RunFrame();
  ASSERT_TRUE(UIStation::IsOpen(eUI::NewCat));
  PopupNewCat* popup = UIStation::Canvas<PopupNewCat>();
  test::RunFrames(engine, FramesFor(0.5f));
  // Must hold before the corners are read below, since tap points taken from a half-grown popup
  // would miss their targets.
  ASSERT_FLOAT_EQ(popup->transform()->localScale().x, 1);

  auto* frame = UIStation::Find<engine::RectTransform>(popup->transform(), "Frame");
  auto* close = UIStation::Find<engine::RectTransform>(popup->transform(), "Frame/ButtonClose");
  ASSERT_TRUE(frame && close);
  struct Tap {
    std::string label;
    engine::Vector2 window;
    bool closes;
  };
  // The frame's top-left quarter is clear of the button (which sits lower right of its centre).
  const auto frameCorners = frame->GetWorldCorners();
  const engine::Vector2 frameSpot = engine::EventSystems::EventSystem::WindowPointFromScreen(
      {frameCorners[0].x + 20, frameCorners[1].y - 20});
  const std::vector<Tap> taps = {
      {"on the frame", frameSpot, false},
      {"on the close button", WindowCentre(close), true},
  };
  // The tap that leaves the popup open comes first. Press and release get a frame each, so the
  // event system sees the pointer go down and then up at the same point.
  for (const auto& tap : taps) {
    SCOPED_TRACE(tap.label);
    engine::Input::PressPointer(tap.window);
    engine.RunFrame();
    engine::Input::ReleasePointer(tap.window);
    engine.RunFrame();
    EXPECT_EQ(UIStation::IsOpen(eUI::NewCat), !tap.closes);
  }
  EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
  // The pointer is still good here: closing deactivates the popup's object and does not destroy
  // it.
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_FALSE(station_->IsLiningUp(eUI::NewCat)) << "the popup leaves the line as it closes";
}

}  // namespace
}  // namespace uistationtest
