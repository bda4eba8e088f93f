// The spin state machine on a stand-in wheel: from any start angle it speeds up, meets the loop window,
// slows down onto the drawn target and reads the sector under the pointer, within the frames of 12 s at
// 45 frames a second, with the angle inside [0, 360) on every frame.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/daily/wheel/ILuckyWheel.h"
#include "game/daily/wheel/LuckWheelState_Reward.h"
#include "game/daily/wheel/LuckyWheelStateContext.h"
#include "game/daily/wheel/WheelAngle.h"
#include "support/HeadlessEngine.h"

namespace {

// Drives the real spin states through a fake wheel, one call of UpDataDo per frame, with no popup
// or prefab around them. A state change goes from the wheel's SetState into its context, and what
// the states then do comes back through the interface as plain fields the tests read: the current
// state, the two button flags and the rewarded sector. The rotation itself is made on a real
// RectTransform, so the angle is read from the transform and not from the fake. The target must be
// set before the spin starts.
class StandInWheel : public ILuckyWheel {
 public:
  explicit StandInWheel(engine::RectTransform* wheel) : wheel_(wheel) {}

  bool IsLuckyNewWheel() const override { return false; }
  float TargetEulerAngleZ() const override { return target; }
  eLuckyWheelState LuckyWheelStateNow() const override { return now; }
  void SetLuckyWheelStateNow(eLuckyWheelState state) override { now = state; }
  std::string RewardCatID() const override { return ""; }
  void ShowSpinButton(bool show) override { spinShown = show; }
  void ShowXButton(bool show) override { closeShown = show; }
  void SetState(eLuckyWheelState state) override { context.SetState(*this, state); }
  engine::UI::Image* GetImageMask(int) override { return nullptr; }
  engine::RectTransform* GetRectTransformWheel() override { return wheel_; }
  void ShowReward(int index) override { rewarded = index; }

  float target = 0;
  eLuckyWheelState now = eLuckyWheelState::None;
  // Both flags start true, so finding them false after the speed-up begins proves that the state
  // hid the buttons.
  bool spinShown = true;
  bool closeShown = true;
  // -1 is no sector, so a spin that ends without paying cannot match the expected sector by
  // chance.
  int rewarded = -1;
  LuckyWheelStateContext context;

 private:
  engine::RectTransform* wheel_;
};

struct SpinCase {
  float start;
  float target;
};

class LuckyWheelStateTest : public ::testing::TestWithParam<SpinCase> {
 protected:
  engine::Engine engine{test::HeadlessConfig()};
  test::ConsoleLines console;
};

TEST_P(LuckyWheelStateTest, TheWheelComesToRestOnTheTargetAndPaysItsSector) {
  const SpinCase c = GetParam();
  engine::GameObject* object = engine::GameObject::Create("Wheel");
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->transform()->SetLocalRotationZ(c.start);
  StandInWheel wheel(rect);
  wheel.target = c.target;
  wheel.SetState(eLuckyWheelState::RotateSpeedUp);
  EXPECT_FALSE(wheel.spinShown);
  EXPECT_FALSE(wheel.closeShown);

  int frames = 0;
  bool sawLoop = false;
  // The limit of 2000 frames turns a wheel that never stops into a failed assertion instead of a
  // hang. It lies well above the 540 frames allowed below, so a spin that is merely slow still
  // gets its frame count reported.
  while (wheel.now != eLuckyWheelState::Reward && frames < 2000) {
    wheel.context.UpDataDo();
    ++frames;
    // Latched on each frame, because the loop state is long over when the wheel has stopped.
    sawLoop = sawLoop || wheel.now == eLuckyWheelState::RotateLoop;
    const float angle = rect->transform()->localRotationZ();
    ASSERT_GE(angle, 0) << "frame " << frames;
    ASSERT_LT(angle, 360) << "frame " << frames;
  }
  ASSERT_EQ(wheel.now, eLuckyWheelState::Reward) << "the wheel never stopped";
  EXPECT_TRUE(sawLoop);
  EXPECT_LE(frames, 12 * 45);
  // An angle just under 360, such as 359.6, rounds to 360, so both sides are reduced modulo 360
  // before they are compared. The target 360 is expected as 0 for the same reason.
  const int c360 = WheelAngle::Round(rect->transform()->localRotationZ());
  const int expected = WheelAngle::Round(c.target) % 360;
  EXPECT_EQ(c360 % 360, expected);
  // No highlight image: the reward shows at once, with the buttons back.
  EXPECT_EQ(wheel.rewarded, WheelAngle::SectorOf(WheelAngle::Round(c.target)));
  EXPECT_TRUE(wheel.spinShown);
  EXPECT_TRUE(wheel.closeShown);
}

// The starts 720 and -30 lie outside one turn and must be brought into range by the first frame.
// Targets 338 and 263 are the last degrees of sectors 5 and 4, and 0 and 360 name the same resting
// place.
INSTANTIATE_TEST_SUITE_P(StartsAndTargets, LuckyWheelStateTest,
                         ::testing::Values(SpinCase{0, 200}, SpinCase{0, 0}, SpinCase{123.4f, 18},
                                           SpinCase{359.9f, 342}, SpinCase{50, 360}, SpinCase{200, 26},
                                           SpinCase{10, 165}, SpinCase{300, 170}, SpinCase{0, 338},
                                           SpinCase{720, 101}, SpinCase{-30, 263}));

TEST(LuckyWheelStateContextTest, ChangingStateFromInsideAStateKeepsTheOldOneAliveAndSetsTheValue) {
  engine::Engine engine{test::HeadlessConfig()};
  test::ConsoleLines console;
  engine::GameObject* object = engine::GameObject::Create("Wheel");
  StandInWheel wheel(object->AddComponent<engine::RectTransform>());
  wheel.SetState(eLuckyWheelState::Idle);
  EXPECT_EQ(wheel.now, eLuckyWheelState::Idle);
  wheel.context.UpDataDo();  // Idle does nothing
  EXPECT_EQ(wheel.now, eLuckyWheelState::Idle);
  // None has no state object, so the context must drop the idle state and still report the new
  // value.
  wheel.SetState(eLuckyWheelState::None);
  EXPECT_EQ(wheel.now, eLuckyWheelState::None);
  EXPECT_EQ(wheel.context.State(), nullptr);
  wheel.context.UpDataDo();  // no state: nothing runs
}

}  // namespace
