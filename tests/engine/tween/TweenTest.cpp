/*
 * Checks single tweens: where they start and land, in which frame they end, and how often their
 * callbacks run. Tests create a tween on a plain float or on a box's transform, step the engine at
 * 45 frames per second, and then look at the value and at the handle. A tween reads its start
 * value at its first real update, not when it is created, and several tests change the value in
 * between to show it. Ending is final: completion is reported before the kill callback, and a
 * handle used afterwards does nothing.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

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
using engine::Vector3;
using tweentest::Text;

class TweenTest : public tweentest::TweenFixture {
 protected:
  // Created while the fixture is being constructed, after its base class, so the base must have
  // the engine ready by the end of its own constructor.
  engine::GameObject* box = engine::GameObject::Create("Box");
  engine::Transform* tr = box->transform();
  float value = 0;

  // Reads and writes the member value, so several of these running at once all work on the same
  // number.
  Tween ValueTo(float end, float duration) {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
};

TEST_F(TweenTest, AMoveLandsExactlyOnItsEndInItsLastFrameAndCompletesOnce) {
  // Start and end are picked so that start + (end - start) * 1 is not end in float arithmetic.
  tr->SetPosition({3, 1.3f, 0});
  const Vector3 end{0.7f, 0.2f, 2};
  int completed = 0;
  // The position is compared exactly, both ways: it must not reach the end in any of the first 44
  // frames, and must equal it in frame 45 with no rounding left over.
  const Tween move = Tweens::Move(tr, end, 1).SetEase(Ease::InOutCubic).OnComplete([&] { ++completed; });
  for (int frame = 1; frame < 45; ++frame) {
    Frame();
    ASSERT_TRUE(move.IsActive()) << "frame " << frame;
    ASSERT_FALSE(tr->position() == end) << "frame " << frame;
  }
  EXPECT_EQ(completed, 0);
  Frame();  // one second at 45 frames per second
  EXPECT_TRUE(tr->position() == end) << Text(tr->position());
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_TRUE(move.IsComplete());
  // Further frames show that an ended tween is not updated or reported again, and that it no
  // longer counts as active.
  Frames(10);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, ADurationOfWholeFramesEndsInItsLastFrame) {
  // Summed frame times can fall a hair short of these durations; the tween must still end on time.
  for (const int frames : {3, 12, 23, 45}) {
    // Each tween has ended before the next is made, so nothing needs clearing between the rounds.
    const Tween tween = ValueTo(1, static_cast<float>(frames) / 45);
    Frames(frames - 1);
    EXPECT_TRUE(tween.IsActive()) << frames << " frames";
    Frame();
    EXPECT_FALSE(tween.IsActive()) << frames << " frames";
  }
}

TEST_F(TweenTest, CallbacksThatEndTheirOwnTweenRunEachCallbackOnce) {
  int completes = 0, kills = 0;
  // Declared before it is assigned so that the callback can hold a reference to it and end the
  // very tween that is calling it.
  Tween self;
  self = ValueTo(1, 0.1f).OnComplete([&] {
    ++completes;
    self.Kill();
  });
  self.OnKill([&] { ++kills; });
  Tween other;
  int otherCompletes = 0, otherKills = 0;
  // Lasts one second but completes itself at its first update, so the rest of that update must not
  // complete or kill it a second time.
  other = Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1)
              .OnUpdate([&] { other.Complete(); })
              .OnComplete([&] { ++otherCompletes; })
              .OnKill([&] { ++otherKills; });
  Frames(10);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(otherCompletes, 1) << "completed from inside its own update";
  EXPECT_EQ(otherKills, 1);
  EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, StandsStillInTheFrameItWasCreatedAndMovesFromTheNext) {
  Frame();  // so that the frame has a duration
  ValueTo(45, 1).SetEase(Ease::Linear);
  // An update in the creation frame must not move the value. The first Frame after it adds 45 / 45
  // = 1.
  tweens.Update();  // another pass in the frame it was created in
  EXPECT_EQ(value, 0);
  Frame();
  EXPECT_NEAR(value, 1, 1e-4);
  Frames(8);
  EXPECT_NEAR(value, 9, 1e-4) << "linear: one unit per frame";
}

TEST_F(TweenTest, ADelayPostponesTheStartWhichReadsTheValueThen) {
  int updates = 0;
  const Tween tween = ValueTo(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnUpdate([&] { ++updates; });
  // The delay ends at 0.5 s, between frame 22 (0.489 s) and frame 23 (0.511 s). Frame 23 spends
  // the remaining 0.011 s on the tween: 4 + 6 * 0.011 is about 4.07.
  Frames(11);
  value = 4;  // something else moves the value while the tween waits
  Frames(11);
  EXPECT_EQ(value, 4) << "22 frames are less than half a second";
  EXPECT_EQ(updates, 0);
  EXPECT_TRUE(tween.IsPlaying()) << "waiting out the delay counts as playing";
  Frame();
  EXPECT_GT(value, 4);
  EXPECT_LT(value, 4.2f) << "starts from 4, where the value was when the delay ended";
  EXPECT_NEAR(tween.Elapsed(), 23.0f / 45 - 0.5f, 1e-5) << "the rest of the frame counts";
  // Delay and tween take 1.5 s, which is 67.5 frames, so the tween is still active after 67 and
  // ends in 68.
  Frames(44);  // 67 frames: 1.489 s
  EXPECT_TRUE(tween.IsActive());
  Frame();
  EXPECT_EQ(value, 10);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrPlayBackwards) {
  struct Case {
    LoopType type;
    // A count of -1 repeats without end: after 459 frames, ten rounds and a fifth, the tween is
    // still active.
    int loops;
    int frames;
    float expected;
    bool active;
  };
  // One round is one second (45 frames); 9 frames are a fifth of it.
  const std::vector<Case> cases{
      {LoopType::Restart, 2, 9, 0.2f, true},   {LoopType::Restart, 2, 54, 0.2f, true},
      {LoopType::Restart, 2, 90, 1.0f, false}, {LoopType::Yoyo, 2, 9, 0.2f, true},
      {LoopType::Yoyo, 2, 54, 0.8f, true},     {LoopType::Yoyo, 2, 90, 0.0f, false},
      {LoopType::Yoyo, 3, 90, 0.0f, true},     {LoopType::Yoyo, 3, 99, 0.2f, true},
      {LoopType::Yoyo, 3, 135, 1.0f, false},   {LoopType::Restart, -1, 459, 0.2f, true},
  };
  // 54 frames are 1.2 rounds: Restart is at 0.2 again, while Yoyo has come back from 1 to 0.8. An
  // odd number of Yoyo rounds ends at 1 and an even number at 0. Three rounds at 90 frames stand
  // at 0 but are still active.
  for (const Case& c : cases) {
    tweens.Clear();
    value = 0;
    int completed = 0;
    const Tween tween =
        ValueTo(1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    Frames(c.frames);
    const std::string what = std::string(c.type == LoopType::Yoyo ? "yoyo" : "restart") + " x" +
                             std::to_string(c.loops) + " after " + std::to_string(c.frames) + " frames";
    EXPECT_NEAR(value, c.expected, 1e-4) << what;
    EXPECT_EQ(tween.IsActive(), c.active) << what;
    // OnComplete belongs to the whole tween and does not run at the end of each round.
    EXPECT_EQ(completed, c.active ? 0 : 1) << what;
  }
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompleting) {
  int completed = 0, killed = 0;
  const Tween tween =
      Tweens::LocalMove(tr, {9, 9, 0}, 1).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  Frames(10);
  const Vector3 at = tr->localPosition();
  tween.Kill();
  Frames(50);
  EXPECT_TRUE(tr->localPosition() == at) << Text(tr->localPosition());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(tween.IsActive());
  // Calls on an ended tween change nothing: Complete must not jump to the end and Kill must not
  // report again.
  tween.Kill();
  tween.Complete();
  EXPECT_EQ(completed, 0) << "an ended tween stays ended";
  EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, KillWithCompleteAndCompleteJumpToTheEnd) {
  struct Case {
    const char* how;
    int framesFirst;
    // A plain function pointer is enough because none of the lambdas in the table captures
    // anything.
    void (*finish)(const Tween&);
  };
  const std::vector<Case> cases{
      {"Kill(true) while playing", 10, [](const Tween& t) { t.Kill(true); }},
      {"Complete() while playing", 10, [](const Tween& t) { t.Complete(); }},
      {"Complete() during the delay", 2, [](const Tween& t) { t.Complete(); }},
      {"Complete() before the first frame", 0, [](const Tween& t) { t.Complete(); }},
  };
  for (const Case& c : cases) {
    tweens.Clear();
    // Clearing the tweens does not move the box back, and without this the later cases would start
    // at the expected end.
    tr->SetLocalPosition({});
    std::vector<std::string> calls;
    const Tween tween = Tweens::LocalMove(tr, {3, -2, 0}, 1)
                            .SetDelay(0.1f)
                            .OnComplete([&] { calls.push_back("complete"); })
                            .OnKill([&] { calls.push_back("kill"); });
    // The 0.1 s delay is 4.5 frames, so 2 frames are still inside it and 10 are past it. With 0
    // frames the tween has not even read its start.
    Frames(c.framesFirst);
    c.finish(tween);
    EXPECT_TRUE(tr->localPosition() == Vector3(3, -2, 0)) << c.how << ": " << Text(tr->localPosition());
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"})) << c.how;
    EXPECT_FALSE(tween.IsActive()) << c.how;
    tween.Complete();
    Frames(5);
    EXPECT_EQ(calls.size(), 2u) << c.how << ": nothing runs twice";
  }
}

TEST_F(TweenTest, CompletingAYoyoEndsWhereItsLastRoundEnds) {
  // Completed before any frame has run, so the start value has to be read as part of completing.
  ValueTo(1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).Complete();
  EXPECT_EQ(value, 0) << "two yoyo rounds end back at the start";
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensButNotRealTimeOnes) {
  float realValue = 0;
  const Tween game = ValueTo(1, 1);
  const Tween real =
      Tweens::To([&] { return realValue; }, [&](float v) { realValue = v; }, 1.0f, 1).SetUpdate(true);
  // Game time stands still while real time goes on, so after 45 frames only the tween set to real
  // time has had its second.
  engine::Time::SetTimeScale(0);
  Frames(45);
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(game.IsActive());
  EXPECT_EQ(realValue, 1);
  EXPECT_FALSE(real.IsActive());
  engine::Time::SetTimeScale(1);
  // The game time tween still needs its full 45 frames, which shows that the frozen ones were not
  // counted.
  Frames(44);
  EXPECT_TRUE(game.IsActive());
  Frame();
  EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, DoubleTimeScaleHalvesTheFrames) {
  engine::Time::SetTimeScale(2);
  const Tween tween = ValueTo(1, 1);
  // Each frame now counts for 2 / 45 s: 22 frames make 0.978 s and 23 make 1.022 s.
  Frames(22);
  EXPECT_TRUE(tween.IsActive());
  Frame();
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, APausedTweenWaitsUntilPlayedAgain) {
  const Tween tween = ValueTo(45, 1).SetEase(Ease::Linear);
  Frames(5);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_TRUE(tween.IsActive());
  // The value stays at the 5 reached before the pause, and the 20 paused frames are not made up
  // for afterwards.
  Frames(20);
  EXPECT_NEAR(value, 5, 1e-4);
  tween.Play();
  Frames(39);  // 44 frames played
  EXPECT_TRUE(tween.IsActive());
  Frame();
  EXPECT_EQ(value, 45);
}

TEST_F(TweenTest, ARelativeEndIsAnOffsetFromTheStart) {
  tr->SetLocalPosition({3, 3, 1});
  // The offset is added to the position found at the first update, (3, 4, 1), giving (4, 6, 1).
  // Added to the position at creation it would give (3 + 1, 3 + 2, 1) = (4, 5, 1).
  Tweens::LocalMove(tr, {1, 2, 0}, 0.5f).SetRelative();
  tr->SetLocalPosition({3, 4, 1});  // the start is read at the first update
  Frames(23);
  EXPECT_TRUE(tr->localPosition() == Vector3(4, 6, 1)) << Text(tr->localPosition());
}

TEST_F(TweenTest, AZeroDurationTweenEndsAtItsFirstUpdate) {
  int completed = 0;
  // With no time to divide by, the first update goes straight to the end and completes.
  ValueTo(5, 0).OnComplete([&] { ++completed; });
  Frame();
  EXPECT_EQ(value, 5);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, EasesByACurveSpanningItsKeyTimes) {
  // The curve's keys run from 0 to 2 s; the tween of 1 s maps onto them.
  const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 2, 1);
  const Tween tween = ValueTo(10, 1).SetEase(curve);
  Frames(9);  // a fifth of the tween: curve time 0.4 of 2, s = 0.2, Hermite 0.104
  EXPECT_NEAR(value, 1.04f, 1e-3);
  Frames(36);
  // The curve's last key has the value 1, so the full tween time lands on 10.
  EXPECT_EQ(value, 10);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, TweensRunInCreationOrder) {
  std::vector<int> order;
  // The id is copied because it changes with each round; order is shared by all three callbacks.
  for (int id = 1; id <= 3; ++id)
    ValueTo(static_cast<float>(id), 1).OnUpdate([&order, id] { order.push_back(id); });
  Frames(2);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1, 2, 3}));
  // All three write the same value: the one created last wins the frame.
  Frames(43);
  EXPECT_EQ(value, 3);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensDuringThePass) {
  float other = 0;
  Tween victim;
  Tween late;
  // Captures both handles by reference since they are filled later: victim after this statement,
  // late inside the callback. The check on late starts only one new tween although the callback
  // runs every frame.
  ValueTo(1, 1).OnUpdate([&] {
    victim.Kill();
    if (!late) late = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.1f);
  });
  // Writes its value plus 100, so even one update after the kill would show in other.
  victim = Tweens::To([&] { return other; }, [&](float v) { other = v + 100; }, 1.0f, 1);
  Frame();
  EXPECT_FALSE(victim.IsActive());
  EXPECT_EQ(other, 0) << "killed before its turn in the same pass; the new one waits for the next frame";
  // The new tween lasts 0.1 s, which is 4.5 frames, and so needs all five of these.
  Frames(5);
  EXPECT_EQ(other, 1);
  EXPECT_FALSE(late.IsActive());
}

TEST_F(TweenTest, BadInputGivesALogLineAndAHarmlessHandle) {
  test::ConsoleLines console;
  // A refused creation still returns a handle. It tests false, and the whole chain of settings
  // below can be called on it without effect.
  const Tween none = Tweens::Move(nullptr, {1, 1, 1}, 1);
  EXPECT_FALSE(none);
  EXPECT_FALSE(none.IsActive());
  none.SetEase(Ease::OutBack).SetDelay(1).OnComplete([] {}).Kill(true);
  EXPECT_TRUE(console.Contains("Tweens::Move: no transform given"));

  // Unlike a missing transform, a negative duration still gives a working tween, one that ends at
  // its first update as if the duration were 0.
  const Tween negative = ValueTo(3, -2);
  EXPECT_TRUE(console.Contains("the duration must be a number of seconds >= 0"));
  Frame();
  EXPECT_EQ(value, 3);
  EXPECT_FALSE(negative.IsActive());

  const Tween empty = Tweens::To(
      Tweens::Getter<float>{}, [](float) {}, 1.0f, 1);
  EXPECT_FALSE(empty);
  EXPECT_TRUE(console.Contains("an empty getter or setter"));
}

TEST_F(TweenTest, StartSettingsAreLockedOnceATweenStarted) {
  test::ConsoleLines console;
  const Tween tween = ValueTo(10, 1).SetEase(Ease::Linear);
  Frame();
  tween.SetDelay(5).SetRelative();
  EXPECT_TRUE(console.Contains("SetDelay ignored"));
  EXPECT_TRUE(console.Contains("SetRelative ignored"));
  // With the first frame this makes 45, exactly the tween's second. Had the 5 s delay been taken
  // up, it could not have reached 10 yet.
  Frames(44);
  EXPECT_EQ(value, 10);
}

}  // namespace
