/*
 * Checks sequences put together in code from tweens, pauses, callbacks and other sequences, by
 * stepping the engine at 45 frames per second and noting in which frame things happen. Most tests
 * build their tweens with a helper that moves a named value from 0 to 1 and records its first and
 * last frame; the sequence then places those tweens on its timeline. Tweens have to be added
 * before the sequence's first update, and from then on it is the sequence that completes or kills
 * them. A time that falls inside a frame takes effect in that frame, so expected frames are the
 * time multiplied by 45, rounded up.
 */
#include "engine/tween/TweenSequence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using engine::TweenSequence;

class TweenSequenceTest : public tweentest::TweenFixture {
 protected:
  // Keyed by the name given to Track. A key appears as soon as the tween is made, or when a
  // callback writes to it.
  std::map<std::string, float> values;
  std::map<std::string, std::int64_t> firstFrame, completeFrame;

  // A linear tween of values[name] from 0 to 1 that notes when it first moves and when it completes.
  Tween Track(const std::string& name, float duration) {
    // Sets the start value, which also lets a test that loops over cases use the same name again.
    values[name] = 0;
    // The callbacks copy the name because they run long after this call has returned. try_emplace
    // keeps the first update's frame and ignores later ones, while a completion overwrites the
    // frame noted before.
    return Tweens::To([this, name] { return values[name]; }, [this, name](float v) { values[name] = v; },
                      1.0f, duration)
        .SetEase(Ease::Linear)
        .OnUpdate([this, name] { firstFrame.try_emplace(name, engine::Time::frameCount()); })
        .OnComplete([this, name] { completeFrame[name] = engine::Time::frameCount(); });
  }
};

// Join starts with the tween appended last, and Insert takes an absolute time and does not move
// the point where the next Append goes. The pause therefore starts at B's end, 0.82 s, although C
// and D end earlier.
TEST_F(TweenSequenceTest, AppendJoinInsertAndIntervalsPlaceTweensOnTheTimeline) {
  std::int64_t callbackFrame = 0, sequenceFrame = 0;
  const TweenSequence s = TweenSequence::Create();
  s.Append(Track("A", 0.3f))           // 0.00 .. 0.30
      .Append(Track("B", 0.52f))       // 0.30 .. 0.82
      .Join(Track("C", 0.25f))         // 0.30 .. 0.55, with B
      .Insert(0.1f, Track("D", 0.3f))  // 0.10 .. 0.40
      .AppendInterval(0.15f)           // 0.82 .. 0.97
      .AppendCallback([&] { callbackFrame = engine::Time::frameCount(); });
  s.OnComplete([&] { sequenceFrame = engine::Time::frameCount(); });
  EXPECT_NEAR(s.Duration(), 0.97f, 1e-6);
  Frames(50);
  // Frame n ends at n / 45 seconds.
  EXPECT_EQ(firstFrame, (std::map<std::string, std::int64_t>{{"A", 1}, {"B", 14}, {"C", 14}, {"D", 5}}));
  // A ends at 0.3 s, inside frame 14, the same frame in which B and C start. D ends at 0.4 s,
  // exactly 18 frames; C at 0.55 s, which is 24.75 frames and so 25.
  EXPECT_EQ(completeFrame, (std::map<std::string, std::int64_t>{{"A", 14}, {"B", 37}, {"C", 25}, {"D", 18}}));
  EXPECT_EQ(callbackFrame, 44);
  EXPECT_EQ(sequenceFrame, 44);
  for (const auto& [name, value] : values) EXPECT_EQ(value, 1) << name;
}

TEST_F(TweenSequenceTest, ALaterTweenOfTheSameValueStartsWhereTheEarlierOneEnded) {
  // A popup sliding in from the right, overshooting to -75 and settling at 0.
  float x = 3000;
  // Both tweens are created while x is still 3000, so the second can only start from -75 if it
  // reads x when its turn comes.
  auto get = [&] { return x; };
  auto set = [&](float v) { x = v; };
  const TweenSequence s = TweenSequence::Create();
  s.Append(Tweens::To(get, set, -75.0f, 0.25f)).Append(Tweens::To(get, set, 0.0f, 0.2f));
  std::vector<float> path;
  // 0.45 s are 20.25 frames, so the sequence ends in frame 21.
  for (int frame = 0; frame < 21; ++frame) {
    Frame();
    path.push_back(x);
  }
  EXPECT_GT(path[10], -75);  // frame 11: 0.244 s, still sliding in
  EXPECT_LT(path[11], -50) << "frame 12 starts the settle from -75, not from 3000";
  EXPECT_GT(path[11], -75);
  // The direction changes at index 11, the first frame of the settle, so that index is left out of
  // both loops.
  for (std::size_t i = 1; i < 11; ++i) EXPECT_LT(path[i], path[i - 1]) << i;
  for (std::size_t i = 12; i < path.size(); ++i) EXPECT_GT(path[i], path[i - 1]) << i;
  EXPECT_EQ(x, 0);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, CompletingASequenceFinishesEverythingInItInOrder) {
  std::vector<std::string> calls;
  const TweenSequence s = TweenSequence::Create();
  s.Append(Track("A", 0.3f).OnComplete([&] { calls.push_back("A"); }))
      .AppendCallback([&] { calls.push_back("callback"); })
      .Append(Track("B", 0.3f).OnComplete([&] { calls.push_back("B"); }));
  s.OnComplete([&] { calls.push_back("sequence"); });
  // Only A has begun by now. Complete has to run the rest of the timeline, including the callback
  // between the tweens, and report the sequence itself last.
  Frames(3);
  s.Complete();
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "callback", "B", "sequence"}));
  EXPECT_EQ(values["A"], 1);
  EXPECT_EQ(values["B"], 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, KillingASequenceStopsEverythingInIt) {
  int kills = 0;
  const Tween a = Track("A", 0.3f);
  const TweenSequence s = TweenSequence::Create();
  s.Append(a).Append(Track("B", 0.3f)).AppendCallback([&] { values["callback"] = 1; });
  s.OnKill([&] { ++kills; });
  Frames(5);
  // A has come about 0.37 of its way (0.111 s of 0.3 s); killing leaves it there, neither finished
  // nor put back.
  const float at = values["A"];
  s.Kill();
  Frames(40);
  EXPECT_EQ(values["A"], at);
  EXPECT_EQ(values["B"], 0);
  // The callback would have created this key. count looks without adding it, which
  // values["callback"] would do.
  EXPECT_EQ(values.count("callback"), 0u);
  EXPECT_TRUE(completeFrame.empty());
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(a.IsActive()) << "its tweens end with it";
}

TEST_F(TweenSequenceTest, SequencesLoop) {
  struct Case {
    LoopType type;
    float midway;  // at frame 34: 0.756 s, 0.256 s into the second round
    float end;
    int startCallbacks;
    int childCompletes;
  };
  // 34 frames leave 0.2556 s of the second 0.5 s round, a share of 0.5111; played backwards that
  // is 1 - 0.5111 = 0.4889. The start callback and the tween's completion run in each Restart
  // round, but the backward Yoyo round runs neither again.
  for (const Case c : {Case{LoopType::Restart, 0.5111f, 1, 2, 2}, Case{LoopType::Yoyo, 0.4889f, 0, 1, 1}}) {
    tweens.Clear();
    int startCallbacks = 0, childCompletes = 0, sequenceCompletes = 0;
    const TweenSequence s = TweenSequence::Create();
    s.Append(Track("A", 0.5f).OnComplete([&] { ++childCompletes; })).InsertCallback(0, [&] {
      ++startCallbacks;
    });
    s.SetLoops(2, c.type).OnComplete([&] { ++sequenceCompletes; });
    const char* what = c.type == LoopType::Yoyo ? "yoyo" : "restart";
    Frames(34);
    EXPECT_NEAR(values["A"], c.midway, 1e-3) << what;
    // 45 frames make exactly one second, the end of the second round.
    Frames(11);
    EXPECT_EQ(values["A"], c.end) << what;
    EXPECT_EQ(startCallbacks, c.startCallbacks) << what;
    EXPECT_EQ(childCompletes, c.childCompletes) << what;
    EXPECT_EQ(sequenceCompletes, 1) << what;
  }
}

// The inner sequence takes up 0.4 s of the outer one, starting at 0.1 s when C ends. A then ends
// at 0.3 s (frame 14) and B at 0.5 s (frame 23).
TEST_F(TweenSequenceTest, ASequenceCanHoldAnotherSequence) {
  int callbacks = 0;
  const TweenSequence inner = TweenSequence::Create();
  inner.Append(Track("A", 0.2f)).Append(Track("B", 0.2f));
  const TweenSequence outer = TweenSequence::Create();
  outer.Append(Track("C", 0.1f)).Append(inner).AppendCallback([&] { ++callbacks; });
  Frames(30);
  EXPECT_EQ(completeFrame, (std::map<std::string, std::int64_t>{{"A", 14}, {"B", 23}, {"C", 5}}));
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(inner.IsComplete());
  EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenSequenceTest, OnlyAFreshTweenCanBeAddedAndOnlyBeforeTheStart) {
  test::ConsoleLines console;
  const Tween shared = Track("A", 0.2f);
  const TweenSequence first = TweenSequence::Create();
  const TweenSequence second = TweenSequence::Create();
  first.Append(shared);
  // Each refused call still returns a handle, so the chain goes on and logs three different
  // complaints. Nothing is added and the length stays 0.
  second.Append(shared).Append(Tween{}).Append(second);
  EXPECT_TRUE(console.Contains("Append of a tween already in a sequence ignored"));
  EXPECT_TRUE(console.Contains("Append of an empty tween ignored"));
  EXPECT_TRUE(console.Contains("Append of the sequence itself ignored"));
  EXPECT_EQ(second.Duration(), 0);

  Frame();
  const Tween late = Track("B", 0.2f);
  // Both calls come after the first update and are refused, so the length stays at A's 0.2 s
  // without the extra second.
  first.Append(late).AppendInterval(1);
  EXPECT_TRUE(console.Contains("Append ignored, the sequence has already started"));
  EXPECT_NEAR(first.Duration(), 0.2f, 1e-6);
  Frames(10);
  EXPECT_EQ(values["B"], 1) << "a refused tween plays on its own";
}

TEST_F(TweenSequenceTest, ATweenInASequenceIsControlledThroughTheSequence) {
  test::ConsoleLines console;
  const Tween a = Track("A", 0.2f);
  const TweenSequence s = TweenSequence::Create();
  s.Append(a);
  Frames(2);
  // Neither call ends the tween; each only logs that the sequence decides. It then finishes with
  // the timeline, 0.2 s or 9 frames after the start.
  a.Kill();
  a.Complete();
  EXPECT_TRUE(a.IsActive());
  EXPECT_TRUE(console.Contains("killed with its sequence"));
  EXPECT_TRUE(console.Contains("completed by its sequence"));
  Frames(8);
  EXPECT_EQ(values["A"], 1);
  EXPECT_TRUE(a.IsComplete());
}

TEST_F(TweenSequenceTest, ATweenWhoseObjectIsDestroyedDropsOutAndTheSequenceGoesOn) {
  auto* go = engine::GameObject::Create("Capsule");
  bool done = false;
  const Tween move = engine::Tweens::LocalMove(go->transform(), {0, 5, 0}, 0.5f);
  const TweenSequence s = TweenSequence::Create();
  s.Append(move).Join(Track("A", 0.5f)).OnComplete([&] { done = true; });
  // Both tweens are still running here. 28 frames in all exceed the 0.5 s timeline, so the
  // sequence has had time to complete without the move.
  Frames(3);
  engine::GameObject::Destroy(go);
  Frames(25);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(values["A"], 1);
  EXPECT_TRUE(done);
}

TEST_F(TweenSequenceTest, CallbacksRunWhenTheTimelinePassesThem) {
  std::vector<std::int64_t> frames;
  auto note = [&] { frames.push_back(engine::Time::frameCount()); };
  const TweenSequence s = TweenSequence::Create();
  // PrependInterval comes last but shifts what is already placed: the callbacks at 0 s and 0.1 s
  // move to 0.05 s and 0.15 s. Two callbacks at the same time each run once.
  s.AppendCallback(note).AppendCallback(note).AppendInterval(0.1f).AppendCallback(note).PrependInterval(
      0.05f);
  Frames(10);
  // 0.05 s (frame 3) twice, 0.15 s (frame 7)
  EXPECT_EQ(frames, (std::vector<std::int64_t>{3, 3, 7}));
  EXPECT_FALSE(s.IsActive());
}

}  // namespace
