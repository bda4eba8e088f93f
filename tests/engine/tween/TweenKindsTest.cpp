/*
 * Runs each kind of tween for a counted number of frames and checks both its path and its exact
 * end value. At 45 frames per second, 0.5 s is 22.5 frames, so such a tween is still under way
 * after 22 frames and has ended after 23. Path values are compared with a tolerance or against
 * bounds, but end values with plain equality, because a tween has to land on its target without
 * leftover rounding error. Linear easing is set where a value in the middle must be easy to
 * calculate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::Tween;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;
using tweentest::Text;

class TweenKindsTest : public tweentest::TweenFixture {
 protected:
  // The base class has already built the engine when these initializers run, so an object can be
  // created here; go must stay declared before tr, which is read from it.
  engine::GameObject* go = engine::GameObject::Create("Thing");
  engine::Transform* tr = go->transform();
};

TEST_F(TweenKindsTest, AJumpHopsNumJumpsTimesAndLands) {
  tr->SetPosition({0, 1, 0});
  Tweens::Jump(tr, {4, 1, 0}, 2, 2, 1).SetEase(Ease::Linear);
  std::vector<float> heights;
  for (int frame = 1; frame <= 45; ++frame) {
    Frame();
    // Start and end both lie at y = 1, so subtracting 1 leaves the height above the straight line
    // between them.
    heights.push_back(tr->position().y - 1);
    if (frame == 9) {
      // After 9 of 45 frames a fifth of the 4 units is covered, which is 0.8.
      EXPECT_NEAR(tr->position().x, 0.8f, 1e-4) << "the way along is linear";
    }
  }
  EXPECT_TRUE(tr->position() == Vector3(4, 1, 0)) << Text(tr->position());
  int peaks = 0;
  // The strict comparison on the left and the loose one on the right count a top made of two equal
  // samples once.
  for (std::size_t i = 1; i + 1 < heights.size(); ++i)
    if (heights[i] > heights[i - 1] && heights[i] >= heights[i + 1]) ++peaks;
  EXPECT_EQ(peaks, 2);
  const float highest = *std::max_element(heights.begin(), heights.end());
  EXPECT_GT(highest, 1.95f);
  EXPECT_LE(highest, 2.0f);
  EXPECT_GE(*std::min_element(heights.begin(), heights.end()), 0.0f) << "never below the line";
}

TEST_F(TweenKindsTest, AJumpOnAnyPositionWorksTheSame) {
  Vector2 anchored{-1250, 100};
  Tweens::Jump([&] { return anchored; }, [&](Vector2 p) { anchored = p; }, {1250, -300}, 300, 1, 0.5f)
      .SetEase(Ease::Linear);
  float highest = -1e9f;
  for (int frame = 0; frame < 23; ++frame) {
    Frame();
    // The straight line falls from 100 to -300. Frame index 0 is read after one frame has passed,
    // hence frame + 1; the min keeps the line at its end in frame 23, where 23 / 22.5 exceeds 1.
    const float line = 100 + (-400) * std::min(1.0f, (frame + 1) / 22.5f);
    highest = std::max(highest, anchored.y - line);
  }
  EXPECT_TRUE(anchored == Vector2(1250, -300)) << Text(anchored);
  // The top of the hop lies at 11.25 frames, between two samples, so the highest sample may fall
  // slightly short of 300.
  EXPECT_NEAR(highest, 300, 3);
}

TEST_F(TweenKindsTest, ScaleAndRotateReachTheirEnds) {
  Tweens::Scale(tr, 2.0f, 0.5f);
  Tweens::RotateZ(tr, 720, 1).SetEase(Ease::Linear);
  Frames(23);
  EXPECT_TRUE(tr->localScale() == Vector3(2, 2, 2)) << Text(tr->localScale());
  // 23 of 45 frames of 720 degrees are 368, which a wrapped angle would show as 8.
  EXPECT_NEAR(tr->localRotationZ(), 720 * 23 / 45.0f, 1e-3) << "turns beyond a full turn without wrapping";
  Frames(22);
  EXPECT_EQ(tr->localRotationZ(), 720);
}

TEST_F(TweenKindsTest, AFadeChangesOnlyTheAlpha) {
  Color tint{0.2f, 0.4f, 0.6f, 1};
  const Tween fade =
      Tweens::Fade([&] { return tint; }, [&](Color c) { tint = c; }, 0, 0.5f).SetEase(Ease::Linear);
  Frames(10);
  EXPECT_NEAR(tint.a, 1 - 10 / 22.5f, 1e-4);
  // The value survives only because every step reads the colour afresh through the getter and
  // replaces just its alpha. A colour remembered from the start would put the red back to 0.2.
  tint.r = 0.9f;  // someone else tints it meanwhile
  Frames(13);
  EXPECT_EQ(tint.a, 0);
  EXPECT_EQ(tint.r, 0.9f);
  EXPECT_EQ(tint.g, 0.4f);
  EXPECT_EQ(tint.b, 0.6f);
  EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenKindsTest, GettersAndSettersOfEveryValueKindReachTheirEnd) {
  Vector2 v2{};
  Vector3 v3{};
  Color color{};
  float f = 0;
  // OutBack passes its target before returning, so this also shows that the last write is the
  // exact end value.
  Tweens::To([&] { return f; }, [&](float x) { f = x; }, 0.7f, 0.3f).SetEase(Ease::OutBack);
  Tweens::To([&] { return v2; }, [&](Vector2 x) { v2 = x; }, {0.3f, -7.1f}, 0.3f).SetEase(Ease::InOutCubic);
  Tweens::To([&] { return v3; }, [&](Vector3 x) { v3 = x; }, {0.1f, 0.2f, 0.3f}, 0.3f);
  Tweens::To([&] { return color; }, [&](Color x) { color = x; }, {0.1f, 0.7f, 0.3f, 0.5f}, 0.3f);
  // 0.3 s is 13.5 frames, so all four tweens end in frame 14.
  Frames(14);
  EXPECT_EQ(f, 0.7f);
  EXPECT_TRUE(v2 == Vector2(0.3f, -7.1f)) << Text(v2);
  EXPECT_TRUE(v3 == Vector3(0.1f, 0.2f, 0.3f)) << Text(v3);
  EXPECT_TRUE(color == Color(0.1f, 0.7f, 0.3f, 0.5f));
}

TEST_F(TweenKindsTest, CountingFromZeroToAThousandInOneSecondEndsOnAThousand) {
  std::vector<std::int64_t> shown;
  Tweens::Count(0, 1000, 1, [&](std::int64_t v) { shown.push_back(v); }).SetEase(Ease::Linear);
  Frames(44);
  ASSERT_EQ(shown.size(), 44u) << "one value per frame";
  EXPECT_EQ(shown.back(), 978) << "44 / 45 of 1000, rounded";
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_GT(shown.front(), 0);
  Frame();
  EXPECT_EQ(shown.back(), 1000);
  Frames(3);
  // A finished count makes no further calls: 44 values on the way plus the final one.
  EXPECT_EQ(shown.size(), 45u);
}

TEST_F(TweenKindsTest, CountingWorksDownwardsAndAcrossTheWhole64BitRange) {
  struct Case {
    std::int64_t from, to;
  };
  const std::int64_t top = std::numeric_limits<std::int64_t>::max();
  const std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
  for (const Case c :
       {Case{5, -5}, Case{bottom, top}, Case{top - 10, top}, Case{0, 9'000'000'000'000'000'000}}) {
    // The callback captures locals of this round by reference, so no tween from an earlier round
    // may still be running.
    tweens.Clear();
    std::int64_t shown = c.from;
    // Ordering the two ends lets the same range check serve counts in both directions.
    std::int64_t lowest = c.from < c.to ? c.from : c.to, highest = c.from < c.to ? c.to : c.from;
    bool inRange = true;
    // From bottom to top the distance is 2^64 - 1, which does not fit a signed 64-bit integer.
    // Near the top, neighbouring doubles are 1024 apart, so a double can neither tell top - 10
    // from top nor hold top itself.
    Tweens::Count(c.from, c.to, 0.5f, [&](std::int64_t v) {
      shown = v;
      inRange = inRange && v >= lowest && v <= highest;
    }).SetEase(Ease::InOutQuad);
    Frames(23);
    EXPECT_EQ(shown, c.to) << c.from << " to " << c.to;
    EXPECT_TRUE(inRange) << c.from << " to " << c.to;
  }
}

TEST_F(TweenKindsTest, AShakeMovesAroundAndReturnsExactlyToItsStart) {
  const Vector3 start{3, 4, 0};
  tr->SetLocalPosition(start);
  Tweens::ShakePosition(tr, 0.5f, {1, 2, 0}, 10, 90);
  float farthestX = 0, farthestY = 0;
  // Only 22 frames, so that the loop measures the shake itself; the 23rd frame brings the object
  // back to its start.
  for (int frame = 0; frame < 22; ++frame) {
    Frame();
    const Vector3 offset = tr->localPosition() - start;
    farthestX = std::max(farthestX, std::abs(offset.x));
    farthestY = std::max(farthestY, std::abs(offset.y));
    EXPECT_EQ(offset.z, 0) << "no z strength, no z shake";
  }
  EXPECT_GT(farthestX + farthestY, 0.5f) << "it did shake";
  // Each axis stays within its own strength, 1 for x and 2 for y.
  EXPECT_LE(farthestX, 1.0f);
  EXPECT_LE(farthestY, 2.0f);
  Frame();
  EXPECT_TRUE(tr->localPosition() == start) << Text(tr->localPosition());
}

TEST_F(TweenKindsTest, WithoutRandomnessEachShakeSwingsOppositeToTheOneBefore) {
  // 2 s at 5 shakes a second: ten segments, one turning point every 9 frames.
  Tweens::ShakePosition(tr, 2, {1, 1, 0}, 5, 0, false);
  std::vector<Vector3> turns;
  for (int frame = 1; frame <= 90; ++frame) {
    Frame();
    // Samples only the turning points, at frames 9, 18 and so on up to 90.
    if (frame % 9 == 0) turns.push_back(tr->localPosition());
  }
  ASSERT_EQ(turns.size(), 10u);
  EXPECT_GT(std::abs(turns[0].x) + std::abs(turns[0].y), 0.9f) << "no fading: full strength";
  // The last entry is left out because the final segment leads back to the start instead of
  // swinging to the other side.
  for (std::size_t i = 1; i + 1 < turns.size(); ++i) {
    EXPECT_NEAR(turns[i].x, -turns[i - 1].x, 1e-3) << i;
    EXPECT_NEAR(turns[i].y, -turns[i - 1].y, 1e-3) << i;
  }
  EXPECT_TRUE(turns.back() == Vector3{}) << Text(turns.back());
}

TEST_F(TweenKindsTest, AnUpwardShakeStaysOnItsAxis) {
  tr->SetLocalPosition({-100, -350, 0});
  Tweens::ShakePosition(tr, 0.5f, {0, 20, 0}, 10, 90);
  bool moved = false;
  for (int frame = 0; frame < 23; ++frame) {
    Frame();
    // Exact equality in every frame: an axis with zero strength gets no offset at all.
    EXPECT_EQ(tr->localPosition().x, -100);
    // Collected along the way, because the last frame puts y back to -350 and would hide the
    // movement.
    moved = moved || tr->localPosition().y != -350;
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(tr->localPosition().y, -350);
}

TEST_F(TweenKindsTest, ARotationShakeReturnsToItsAngle) {
  tr->SetLocalRotationZ(15);
  Tweens::ShakeRotation(tr, 0.5f, 10, 10, 90);
  float farthest = 0;
  for (int frame = 0; frame < 22; ++frame) {
    Frame();
    farthest = std::max(farthest, std::abs(tr->localRotationZ() - 15));
  }
  EXPECT_GT(farthest, 1.0f);
  // The strength of 10 limits the swing to either side, so the angle stays between 5 and 25.
  EXPECT_LE(farthest, 10.0f);
  Frame();
  EXPECT_EQ(tr->localRotationZ(), 15);
}

TEST_F(TweenKindsTest, TheSameSeedShakesTheSameWay) {
  // Each run starts from the same state: no running tween, a fresh seed and the object at the
  // origin. The seed has to be set before the shake is created, and the position reset matters
  // because absolute positions are recorded.
  auto path = [this](std::uint64_t seed) {
    tweens.Clear();
    engine::Random::InitState(seed);
    tr->SetLocalPosition({});
    Tweens::ShakePosition(tr, 0.5f, {1, 1, 1});
    std::vector<float> points;
    for (int frame = 0; frame < 23; ++frame) {
      Frame();
      points.push_back(tr->localPosition().x);
      points.push_back(tr->localPosition().y);
      points.push_back(tr->localPosition().z);
    }
    return points;
  };
  // The recorded floats are compared exactly, so any difference in the random draws or their order
  // fails.
  EXPECT_EQ(path(7), path(7));
  EXPECT_NE(path(7), path(8));
}

TEST_F(TweenKindsTest, ADelayedCallRunsOnceItsTimeHasPassed) {
  int plain = 0, real = 0;
  Tweens::DelayedCall(0.5f, [&] { ++plain; });
  // The final true makes this call count real seconds, so it ignores the time scale.
  Tweens::DelayedCall(
      0.5f, [&] { ++real; }, true);
  const Tween wait = Tweens::Delay(0.21f);
  Frames(9);
  EXPECT_TRUE(wait.IsActive()) << "0.21 s need a 10th frame";
  Frame();
  EXPECT_FALSE(wait.IsActive());
  engine::Time::SetTimeScale(0);
  Frames(13);  // 23 frames in all
  EXPECT_EQ(plain, 0);
  EXPECT_EQ(real, 1) << "real seconds pass at time scale 0";
  engine::Time::SetTimeScale(1);
  // The scaled call had 10 frames before time stopped. With these 12 it stands at 22 of the 22.5
  // it needs, and the next frame triggers it.
  Frames(12);
  EXPECT_EQ(plain, 0);
  Frame();
  EXPECT_EQ(plain, 1);
}

}  // namespace
