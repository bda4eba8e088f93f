/*
 * Checks how animation keys become values, working up from single channels to whole clips and a
 * library of named clips. It uses plain data, with no engine started and no figure to move.
 * Channels are sampled directly by time, or a time is located once and the resulting span is read
 * from several channels, which is valid only if they are timed alike. Clips take their length from
 * their tracks when no duration is given, and the library sorts and filters keys before handing
 * clips out by name.
 */
#include "engine/animation/AnimationClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/animation/AnimationClipLibrary.h"
#include "engine/animation/AnimationTrack.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::AnimationClip;
using engine::AnimationClipLibrary;
using engine::AnimationKey;
using engine::AnimationTrack;
using engine::Ease;

TEST(AnimationTrackTest, SamplesKeysAndEasesBetweenThem) {
  // 0 -> 10 linearly over the first second, then 10 -> 4 with OutQuad, then 4 -> 12 on an ease-in-out curve.
  const std::vector<AnimationKey> keys{{0, 0, Ease::Linear, {}},
                                       {1, 10, Ease::OutQuad, {}},
                                       {2, 4, Ease::Curve, engine::AnimationCurve::EaseInOut()},
                                       {3, 12, Ease::Linear, {}}};
  struct Case {
    const char* what;
    float time;
    float expected;
  };
  // A key's ease shapes the stretch that starts at that key. At 1.5 s OutQuad gives 1 - 0.5 * 0.5
  // = 0.75, so 10 - 6 * 0.75 = 5.5. At 2.25 s the curve gives 3 * 0.0625 - 2 * 0.015625 = 0.15625,
  // so 4 + 8 * 0.15625 = 5.25.
  const std::vector<Case> cases{
      {"before the first key holds it", -1, 0},
      {"on the first key", 0, 0},
      {"linear midpoint", 0.5f, 5},
      {"on the middle key", 1, 10},
      {"OutQuad midpoint is three quarters of the way", 1.5f, 5.5f},
      {"curve quarter: 0.15625 of the way", 2.25f, 5.25f},
      {"on the last key", 3, 12},
      {"after the last key holds it", 7, 12},
  };
  for (const Case& c : cases) EXPECT_NEAR(AnimationTrack::Sample(keys, c.time), c.expected, 1e-5) << c.what;
  EXPECT_EQ(AnimationTrack::Sample({}, 1), 0) << "an empty channel reads 0";
}

TEST(AnimationTrackTest, ALocatedTimeReadsEveryChannelTimedAlike) {
  // Two channels with keys at 0, 1 and 2 s, linear then OutQuad, but their own values.
  const std::vector<AnimationKey> rise{
      {0, 0, Ease::Linear, {}}, {1, 10, Ease::OutQuad, {}}, {2, 20, Ease::Linear, {}}};
  const std::vector<AnimationKey> fall{
      {0, 8, Ease::Linear, {}}, {1, 4, Ease::OutQuad, {}}, {2, 0, Ease::Linear, {}}};
  // Reading one channel with a span located in another makes sense only under this condition, so
  // the test stops here if it fails.
  ASSERT_TRUE(AnimationTrack::TimedAlike(rise, fall));
  struct Case {
    float time;
    float rise, fall;
  };
  const std::vector<Case> cases{{-1, 0, 8},       {0, 0, 8},  {0.25f, 2.5f, 7}, {1, 10, 4},
                                {1.5f, 17.5f, 1}, {2, 20, 0}, {9, 20, 0}};
  for (const Case& c : cases) {
    // The span comes from rise alone and holds the eased position, not a value. At 1.5 s it is
    // 0.75 of the way from the second key, giving 10 + 10 * 0.75 = 17.5 for rise and 4 - 4 * 0.75
    // = 1 for fall.
    const AnimationTrack::Span span = AnimationTrack::Locate(rise, c.time);
    EXPECT_NEAR(AnimationTrack::ValueAt(rise, span), c.rise, 1e-5) << c.time;
    EXPECT_NEAR(AnimationTrack::ValueAt(fall, span), c.fall, 1e-5) << c.time;
  }
}

TEST(AnimationTrackTest, ChannelsAreTimedAlikeWithTheSameTimesAndEasesAndTheSameWithTheSameKeys) {
  const std::vector<AnimationKey> base{{0, 0, Ease::Linear, {}},
                                       {1, 1, Ease::Curve, engine::AnimationCurve::EaseInOut()},
                                       {2, 0, Ease::Linear, {}}};
  // Copies base and applies one edit, so each case differs from it in a single respect.
  auto changed = [&](auto change) {
    std::vector<AnimationKey> keys = base;
    change(keys);
    return keys;
  };
  struct Case {
    const char* what;
    std::vector<AnimationKey> other;
    bool alike, same;
  };
  // TimedAlike ignores values, while SameKeys needs them equal too. SameKeys also tells -0.0 from
  // 0, which a plain == on floats would not. A curve counts only on a key whose ease is Curve, so
  // changing it on the linear first key alters neither answer.
  const std::vector<Case> cases{
      {"a copy", base, true, true},
      {"another value", changed([](auto& k) { k[1].value = 7; }), true, false},
      {"minus zero for zero", changed([](auto& k) { k[2].value = -0.0f; }), true, false},
      {"a curve that an ease other than Curve ignores",
       changed([](auto& k) { k[0].curve = engine::AnimationCurve::Linear(); }), true, true},
      {"another time", changed([](auto& k) { k[2].time = 2.5f; }), false, false},
      {"another ease", changed([](auto& k) { k[0].ease = Ease::OutQuad; }), false, false},
      {"another curve", changed([](auto& k) { k[1].curve = engine::AnimationCurve::Linear(); }), false,
       false},
      {"a key fewer", changed([](auto& k) { k.pop_back(); }), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnimationTrack::TimedAlike(base, c.other), c.alike) << c.what;
    EXPECT_EQ(AnimationTrack::SameKeys(base, c.other), c.same) << c.what;
  }
}

// Sprites switch without blending, and the first key also covers the time before it: at 0 s "open"
// shows although its key is at 0.25 s.
TEST(AnimationTrackTest, SpriteKeysHoldUntilTheNextKey) {
  const std::vector<engine::AnimationSpriteKey> keys{{0.25f, "open", nullptr}, {0.75f, "shut", nullptr}};
  struct Case {
    float time;
    const char* expected;
  };
  for (const Case& c :
       {Case{0, "open"}, Case{0.25f, "open"}, Case{0.5f, "open"}, Case{0.75f, "shut"}, Case{5, "shut"}}) {
    const auto* key = AnimationTrack::SampleSprite(keys, c.time);
    ASSERT_NE(key, nullptr) << c.time;
    EXPECT_EQ(key->spriteName, c.expected) << c.time;
  }
  // With no keys there is no sprite to name, so the answer is null, and callers must check for it.
  EXPECT_EQ(AnimationTrack::SampleSprite({}, 1), nullptr);
}

TEST(AnimationClipTest, LengthIsTheDurationOrElseTheLastKey) {
  // A duration of 0 means that the length is taken from the keys, and without tracks that is 0 as
  // well.
  AnimationClip clip{"Idle", 0, {}};
  EXPECT_EQ(clip.length(), 0);
  AnimationTrack body{"Body", {}, {}, {}, {}, {}, {}, {}};
  body.positionX = {{0, 0}, {0.4f, 1}};
  AnimationTrack eye{"Eye", {}, {}, {}, {}, {}, {}, {}};
  eye.alpha = {{0, 1}, {1.25f, 0}};
  clip.tracks = {body, eye};
  // The latest key over all tracks counts: the body ends at 0.4 s and the eye at 1.25 s. A
  // positive duration, set next, takes precedence.
  EXPECT_FLOAT_EQ(clip.length(), 1.25f);
  clip.duration = 2;
  EXPECT_FLOAT_EQ(clip.length(), 2);
}

TEST(AnimationClipLibraryTest, PutsKeysInOrderAndDropsBrokenOnesWithALogLine) {
  // Must exist before the libraries are built, since they log while being constructed.
  test::ConsoleLines console;
  AnimationTrack track{"Body", {}, {}, {}, {}, {}, {}, {}};
  // Two usable keys in the wrong order, one key whose time is not a number and one whose value is
  // not. A NaN time compares false with everything, so it could not be given a place in the order.
  track.rotationZ = {{1, 90}, {0, 0}, {std::nanf(""), 5}, {0.5f, std::nanf("")}};
  AnimationClip first{"Spin", 0, {track}};
  AnimationClip second{"Spin", 3, {}};
  AnimationClip other{"Rest", -1, {}};
  const AnimationClipLibrary library({first, other, second}, "Cat1_1");

  EXPECT_EQ(library.size(), 2);
  EXPECT_EQ(library.names(), (std::vector<std::string>{"Rest", "Spin"}));
  ASSERT_NE(library.Find("Spin"), nullptr);
  EXPECT_EQ(library.Find("Spin")->duration, 3) << "the second clip of a name replaces the first";
  EXPECT_TRUE(console.Contains("a second clip named 'Spin'"));
  EXPECT_EQ(library.Find("Rest")->duration, 0) << "a negative duration falls back to the last key";
  EXPECT_EQ(library.Find("Missing"), nullptr);

  // The first clip was replaced in the library above, so its keys can only be inspected in a
  // library that holds it alone.
  const AnimationClipLibrary kept({first}, "Cat1_1");
  const auto& keys = kept.Find("Spin")->tracks[0].rotationZ;
  // Four keys less the two broken ones. The size is asserted first because the lines below index
  // into the list.
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].time, 0);
  EXPECT_EQ(keys[1].time, 1);
  EXPECT_TRUE(console.Contains("dropped 2 key(s)"));
  EXPECT_TRUE(console.Contains("'Cat1_1'"));
}

}  // namespace
