/*
 * Checks the easing functions, which map a progress from 0 to 1 onto an eased progress, and the
 * conversion between eases and their names. The end points are compared exactly, because a value
 * of 0.9999 at the end would leave a tween short of its target. Points in between are compared
 * with a small tolerance, and a sweep in steps of 0.01 checks the overall shape.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/HeadlessEngine.h"

namespace {

using engine::Ease;

// Both the end point test and the name test loop over this list, so an ease that is not in it is
// checked by neither.
const std::vector<Ease> kAllEases{Ease::Linear,    Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                                  Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,
                                  Ease::OutSine,   Ease::InOutSine, Ease::InBack,     Ease::OutBack,
                                  Ease::InOutBack, Ease::OutBounce, Ease::Curve};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtExactlyOne) {
  for (Ease ease : kAllEases) {
    const auto name = engine::EaseName(ease);
    EXPECT_EQ(engine::EaseValue(ease, 0), 0.0f) << name;
    EXPECT_EQ(engine::EaseValue(ease, 1), 1.0f) << name;
    EXPECT_EQ(engine::EaseValue(ease, -0.5f), 0.0f) << name << " clamps below 0";
    EXPECT_EQ(engine::EaseValue(ease, 3), 1.0f) << name << " clamps above 1";
  }
}

TEST(EaseTest, KnownPointsOfTheCurves) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The in-out eases join two halves: InOutQuad gives 2 * 0.25^2 = 0.125 at 0.25 and the mirrored
  // 0.875 at 0.75. InBack mirrors OutBack, so their values at 0.5 add up to 1. OutBounce at 0.2 is
  // still on its first arc, 7.5625 * 0.2^2 = 0.3025. Ease::Curve has no curve to read here and
  // returns the progress unchanged.
  const std::vector<Case> cases{
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.5f, 0.5f},
      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InSine, 0.5f, 0.2928932f},   {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.5f, 0.5f},      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.2f, 0.3025f},   {Ease::Curve, 0.4f, 0.4f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-5)
        << engine::EaseName(c.ease) << " at " << c.t;
}

TEST(EaseTest, PlainEasesNeverTurnBackAndBackEasesOvershoot) {
  // The back eases and OutBounce are left out because they move backwards on the way.
  for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                    Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine}) {
    float previous = 0;
    for (int i = 1; i <= 100; ++i) {
      const float value = engine::EaseValue(ease, static_cast<float>(i) / 100);
      EXPECT_GE(value, previous) << engine::EaseName(ease) << " at " << i;
      previous = value;
    }
  }
  // The peaks start at the end values 0 and are searched strictly between the ends, where OutBack
  // rises above 1 and InBack dips below 0.
  float outBackPeak = 0, inBackLow = 0;
  for (int i = 1; i < 100; ++i) {
    const float t = static_cast<float>(i) / 100;
    outBackPeak = std::max(outBackPeak, engine::EaseValue(Ease::OutBack, t));
    inBackLow = std::min(inBackLow, engine::EaseValue(Ease::InBack, t));
  }
  EXPECT_GT(outBackPeak, 1.05f);
  EXPECT_LT(inBackLow, -0.05f);
}

TEST(EaseTest, NamesReadBackAndUnknownNamesAreLogged) {
  for (Ease ease : kAllEases) EXPECT_EQ(engine::EaseFromName(engine::EaseName(ease)), ease);
  test::ConsoleLines console;
  EXPECT_FALSE(engine::EaseFromName("OutElastic").has_value());
  EXPECT_TRUE(console.Contains("Unknown ease 'OutElastic'"));
}

}  // namespace
