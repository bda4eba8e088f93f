/*
 * Checks when a coroutine sequence that awaits a tween goes on: after completion, a kill, the
 * death of the owner, or at once if the tween has already ended. Each test starts a sequence,
 * drives frames by hand and compares the frame numbers stored by Mark() with the expected ones. At
 * 45 frames per second a duration ends in the first frame that reaches it, so 0.3 s, or 13.5
 * frames, ends in frame 14. The sequence notices one frame later.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceRunner.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Sequence;
using engine::Tween;
using engine::Tweens;

class TweenAwaitTest : public tweentest::TweenFixture {
 protected:
  float value = 0;
  // Stays -1 until a tween made by ValueTo completes, since a frame number is not negative.
  std::int64_t completedAt = -1;
  std::vector<std::int64_t> marks;  // frames at which the awaiting sequence went on

  Tween ValueTo(float end, float duration) {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .OnComplete([this] { completedAt = engine::Time::frameCount(); });
  }
  void Mark() { marks.push_back(engine::Time::frameCount()); }
};

TEST_F(TweenAwaitTest, ASequenceAwaitingATweenGoesOnOnceItCompleted) {
  float seenValue = -1;
  // The coroutine reads its captures through the lambda object, so the lambda needs a name that
  // lives as long as the sequence runs. A temporary lambda would leave the captures dangling after
  // the first suspension.
  auto body = [&]() -> Sequence {
    co_await ValueTo(2, 0.3f);
    seenValue = value;
    Mark();
  };
  engine::SequenceRunner::Current().Start(body());
  Frames(13);
  EXPECT_TRUE(marks.empty());
  Frames(3);
  EXPECT_EQ(completedAt, 14);
  // Sequences run before tweens in a frame, so the sequence goes on in the next one.
  EXPECT_EQ(marks, (std::vector<std::int64_t>{15}));
  EXPECT_EQ(seenValue, 2);
}

TEST_F(TweenAwaitTest, ASequenceAwaitingATweenGoesOnWhenItIsKilledOrItsOwnerDies) {
  for (const bool killIt : {true, false}) {
    marks.clear();
    auto* go = engine::GameObject::Create("Popup");
    // The tween would run for 45 frames, so a mark within the eight frames driven here cannot come
    // from normal completion.
    const Tween tween = Tweens::Scale(go->transform(), 3.0f, 1);
    auto body = [&]() -> Sequence {
      co_await tween;
      Mark();
    };
    engine::SequenceRunner::Current().Start(body());
    Frames(5);
    const std::int64_t endedAt = engine::Time::frameCount();
    if (killIt) {
      tween.Kill();
    } else {
      engine::GameObject::Destroy(go);
    }
    Frames(3);
    EXPECT_EQ(marks.size(), 1u) << (killIt ? "killed" : "owner destroyed");
    // A destroyed object goes at the end of the next frame, after that frame's sequences ran.
    EXPECT_EQ(marks.front(), endedAt + (killIt ? 1 : 2)) << (killIt ? "killed" : "owner destroyed");
    // The killed tween leaves its object alive. The extra frame lets the destruction finish before
    // the next round creates another object.
    if (killIt) engine::GameObject::Destroy(go);
    Frame();
  }
}

TEST_F(TweenAwaitTest, AwaitingATweenThatHasEndedGoesOnAtOnce) {
  // A duration of zero still needs one tween pass to complete, hence the single frame.
  const Tween done = ValueTo(1, 0);
  Frame();
  ASSERT_FALSE(done.IsActive());
  auto body = [&]() -> Sequence {
    co_await done;
    co_await Tween{};
    Mark();
  };
  engine::SequenceRunner::Current().Start(body());
  // Start() runs the body up to its first real suspension. Neither the ended tween nor the empty
  // handle suspends it, so the mark is there without another frame.
  EXPECT_EQ(marks, (std::vector<std::int64_t>{1})) << "no frame is waited";
}

TEST_F(TweenAwaitTest, AwaitingATweenInsideATweenSequenceWaitsForThatTweenOnly) {
  const Tween first = ValueTo(1, 0.2f);
  const engine::TweenSequence s = engine::TweenSequence::Create();
  s.Append(first).AppendInterval(1);
  auto body = [&]() -> Sequence {
    co_await first;
    Mark();
    co_await s;
    Mark();
  };
  engine::SequenceRunner::Current().Start(body());
  Frames(60);
  // 0.2 s end in frame 9, the whole 1.2 s in frame 54; each goes on one frame later.
  EXPECT_EQ(marks, (std::vector<std::int64_t>{10, 55}));
}

}  // namespace
