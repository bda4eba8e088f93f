/*
 * Evaluates curves built from keys of time, value, in tangent and out tangent, and compares the
 * results with values worked out by hand. Between two keys the value follows a cubic Hermite
 * spline, and outside the keys it stays at the nearest end value. The later tests cover how keys
 * get into a curve: it keeps them sorted by time, rejects those that are not numbers and holds one
 * key per time.
 */
#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/HeadlessEngine.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurveTest, PassesThroughItsKeys) {
  const AnimationCurve curve({{0, 0, 0, 3}, {0.5f, 2, -1, 4}, {1.5f, -1, 0, 0}});
  for (const Keyframe& key : curve.keys()) EXPECT_FLOAT_EQ(curve.Evaluate(key.time), key.value) << key.time;
}

TEST(AnimationCurveTest, FollowsTheHermiteSplineBetweenKeys) {
  struct Case {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // Within a segment u = (time - start) / span, and the tangents are multiplied by the span. The
  // line from 0 to 4 over 2 s has slope 2: at 0.5 s, u is 0.25, the end values contribute 0.625
  // and the tangents 0.375, together 1. Unscaled tangents would give 0.8125.
  const std::vector<Case> cases{
      {"ease in-out, middle", AnimationCurve::EaseInOut(), 0.5f, 0.5f},
      {"ease in-out, quarter", AnimationCurve::EaseInOut(), 0.25f, 0.15625f},
      {"ease in-out, three quarters", AnimationCurve::EaseInOut(), 0.75f, 0.84375f},
      {"linear, quarter", AnimationCurve::Linear(), 0.25f, 0.25f},
      {"linear over 2 s, tangents scale with the span", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
      {"flat ends over 2 s", AnimationCurve::EaseInOut(0, 0, 2, 1), 0.5f, 0.15625f},
      {"tangents pull the middle up", AnimationCurve({{0, 0, 0, 3}, {1, 0, -3, 0}}), 0.5f, 0.75f},
      {"second segment of three", AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}}), 1.25f,
       0.84375f},
      {"first segment of three", AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}}), 0.5f, 0.5f},
      {"infinite out tangent holds the value", AnimationCurve({{0, 2, 0, inf}, {1, 5, 0, 0}}), 0.9f, 2.0f},
      {"infinite in tangent holds the value", AnimationCurve({{0, 2, 0, 0}, {1, 5, inf, 0}}), 0.3f, 2.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5) << c.what;
}

TEST(AnimationCurveTest, HoldsTheEndValuesOutsideItsKeys) {
  const AnimationCurve curve = AnimationCurve::Linear(1, 2, 3, 5);
  EXPECT_EQ(curve.Evaluate(0), 2);
  EXPECT_EQ(curve.Evaluate(-100), 2);
  EXPECT_EQ(curve.Evaluate(3.5f), 5);
  EXPECT_EQ(curve.Evaluate(1e9f), 5);
  EXPECT_EQ(curve.Evaluate(std::nanf("")), 2) << "a time that is not a number reads the first value";
}

TEST(AnimationCurveTest, EmptyAndSingleKeyCurvesAreConstant) {
  const AnimationCurve empty;
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(empty.Evaluate(0.5f), 0);
  const AnimationCurve single = AnimationCurve::Constant(7);
  EXPECT_EQ(single.Evaluate(-1), 7);
  EXPECT_EQ(single.Evaluate(10), 7);
}

TEST(AnimationCurveTest, SortsKeysAndDropsBrokenOnesWithALogLine) {
  test::ConsoleLines console;
  const float nan = std::nanf("");
  // Three of the five keys have NaN as time, value or in tangent and are dropped; the keys at 1
  // and 0 stay and swap places. Infinite tangents are different: the spline cases above use them
  // to hold a value.
  const AnimationCurve curve(
      {{1, 1, 0, 0}, {nan, 3, 0, 0}, {0, 0, 0, 0}, {0.5f, nan, 0, 0}, {0.7f, 1, nan, 0}});
  ASSERT_EQ(curve.length(), 2);
  EXPECT_EQ(curve.keys()[0].time, 0);
  EXPECT_EQ(curve.keys()[1].time, 1);
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6);
  EXPECT_TRUE(console.Contains("dropped 3 key(s)"));
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrderAndReplacesAKeyAtTheSameTime) {
  AnimationCurve curve;
  // AddKey returns the index at which the key ends up, so time 0 pushes the key at time 1 to index
  // 1. The second key at 0.5 replaces the value 4 with 6 and the length stays 3.
  EXPECT_EQ(curve.AddKey({1, 10, 0, 0}), 0);
  EXPECT_EQ(curve.AddKey({0, 0, 0, 0}), 0);
  EXPECT_EQ(curve.AddKey({0.5f, 4, 0, 0}), 1);
  EXPECT_EQ(curve.AddKey({0.5f, 6, 0, 0}), 1);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve.Evaluate(0.5f), 6);
  EXPECT_EQ(curve.StartTime(), 0);
  EXPECT_EQ(curve.EndTime(), 1);
}

}  // namespace
