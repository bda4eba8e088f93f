/*
 * These tests drive coroutine sequences through a headless engine, one frame at a time, and check
 * in which frame each wait resumes. A sequence runs on the spot when it is started, up to its
 * first wait, and later frames carry it on through the runner. The simulated 45 frames per second
 * turn time waits into exact frame counts. Further tests cover how sequences end: by cancelling,
 * with their owner, by an exception, or inside another sequence that awaits them.
 */
#include "engine/sequence/Sequence.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Time.h"
#include "engine/sequence/SequenceRunner.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::Sequence;

class SequenceTest : public ::testing::Test {
 protected:
  // Built anew for each test, so frame numbers start at 0.
  engine::Engine engine{test::HeadlessConfig()};  // 45 frames per second
  std::vector<std::int64_t> marks;                // frame numbers at which steps ran

  void Mark() { marks.push_back(engine::Time::frameCount()); }
};

TEST_F(SequenceTest, RunsAtOnceUpToItsFirstWait) {
  // A coroutine lambda keeps its captures in the lambda object, not in the coroutine frame. The
  // lambda must therefore outlive the sequence, which is why it is a named local here and in the
  // other tests and not a temporary.
  auto body = [this]() -> Sequence {
    Mark();
    co_await engine::NextFrame();
    Mark();
  };
  engine::SequenceRunner::Current().Start(body());
  // The mark for frame 0 is there before any frame has run, so Start itself ran the first part.
  EXPECT_EQ(marks, (std::vector<std::int64_t>{0}));
  engine.RunFrame();
  EXPECT_EQ(marks, (std::vector<std::int64_t>{0, 1}));
}

TEST_F(SequenceTest, FrameWaitsCountFrames) {
  struct Case {
    std::int64_t frames;
    std::int64_t resumesAt;
  };
  // A wait of 0 frames still resumes one frame later, so a loop around such a wait cannot spin
  // within a single frame.
  for (const Case c : {Case{1, 1}, Case{3, 3}, Case{0, 1}}) {
    marks.clear();
    // The count is passed as a parameter, which is copied into the coroutine frame, and the start
    // frame is a local there. Both survive the wait.
    auto body = [this](std::int64_t n) -> Sequence {
      const std::int64_t start = engine::Time::frameCount();
      co_await engine::WaitFrames(n);
      marks.push_back(engine::Time::frameCount() - start);
    };
    engine::SequenceRunner::Current().Start(body(c.frames));
    // Five frames are more than the longest wait of 3, so each sequence ends before its lambda
    // goes out of scope at the end of the loop pass.
    test::RunFrames(engine, 5);
    EXPECT_EQ(marks, (std::vector<std::int64_t>{c.resumesAt})) << "frames " << c.frames;
  }
}

TEST_F(SequenceTest, ScaledSecondsStandStillAtTimeScaleZeroButRealSecondsRun) {
  bool scaledDone = false, realDone = false;
  auto scaled = [&]() -> Sequence {
    co_await engine::WaitSeconds(1.0);
    scaledDone = true;
  };
  auto real = [&]() -> Sequence {
    co_await engine::WaitRealSeconds(1.0);
    realDone = true;
  };
  engine::Time::SetTimeScale(0);
  engine::SequenceRunner::Current().Start(scaled());
  engine::SequenceRunner::Current().Start(real());
  // 44/45 of a second is about 0.98, just short of the wait.
  test::RunFrames(engine, 44);
  EXPECT_FALSE(realDone) << "44 frames at 45 fps are less than a second";
  engine.RunFrame();
  EXPECT_TRUE(realDone) << "the 45th frame completes one real second";
  test::RunFrames(engine, 200);
  EXPECT_FALSE(scaledDone) << "game time does not move at time scale 0";
  engine::Time::SetTimeScale(1);
  // None of the frames at scale 0 counted towards the wait, so it still needs a full 45 frames
  // from here.
  test::RunFrames(engine, 44);
  EXPECT_FALSE(scaledDone);
  engine.RunFrame();
  EXPECT_TRUE(scaledDone);
}

TEST_F(SequenceTest, ScaledSecondsFollowTheTimeScale) {
  bool done = false;
  auto body = [&]() -> Sequence {
    co_await engine::WaitSeconds(1.0);
    done = true;
  };
  engine::Time::SetTimeScale(2);
  engine::SequenceRunner::Current().Start(body());
  // Each frame adds 2/45 of a game second: 22 frames give 44/45, still too little, and the 23rd
  // takes it to 46/45.
  test::RunFrames(engine, 22);
  EXPECT_FALSE(done);
  engine.RunFrame();
  EXPECT_TRUE(done) << "23 frames at double speed pass one game second";
}

TEST_F(SequenceTest, ConditionsAreCheckedEveryFrameFromTheNextOne) {
  int value = 0;
  bool untilDone = false, whileDone = false;
  auto until = [&]() -> Sequence {
    co_await engine::WaitUntil([&] { return value >= 3; });
    untilDone = true;
  };
  auto whileBody = [&]() -> Sequence {
    co_await engine::WaitWhile([&] { return value < 2; });
    whileDone = true;
  };
  engine::SequenceRunner::Current().Start(until());
  engine::SequenceRunner::Current().Start(whileBody());
  for (int frame = 1; frame <= 4; ++frame) {
    // Set before the frame runs, so the conditions see the new value in that same frame. The first
    // sequence to go on is the one waiting while the value is below 2, in frame 2, and the other
    // follows in frame 3.
    value = frame;
    engine.RunFrame();
    EXPECT_EQ(whileDone, frame >= 2) << "frame " << frame;
    EXPECT_EQ(untilDone, frame >= 3) << "frame " << frame;
  }
}

TEST_F(SequenceTest, CancelStopsASequenceAndItsLocalsAreReleased) {
  // Moved into the coroutine's parameter below, this becomes a reference held by the coroutine
  // frame alone. The weak pointer therefore expires exactly when that frame is destroyed.
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> watch = token;
  bool resumed = false;
  auto body = [&](std::shared_ptr<int> held) -> Sequence {
    co_await engine::WaitFrames(3);
    resumed = static_cast<bool>(held);
  };
  auto handle = engine::SequenceRunner::Current().Start(body(std::move(token)));
  EXPECT_TRUE(handle.IsRunning());
  handle.Cancel();
  EXPECT_TRUE(handle.IsDone());
  EXPECT_TRUE(watch.expired()) << "the coroutine frame is destroyed at once";
  // Runs past the three frame wait, so a sequence that was still queued would have resumed by now.
  test::RunFrames(engine, 5);
  EXPECT_FALSE(resumed);
  handle.Cancel();  // cancelling twice is harmless
}

class Owner : public engine::Component {};

TEST_F(SequenceTest, ASequenceEndsWithItsOwner) {
  auto* go = engine::GameObject::Create("Owner");
  auto* owner = go->AddComponent<Owner>();
  int steps = 0;
  auto body = [&]() -> Sequence {
    while (true) {
      ++steps;
      co_await engine::NextFrame();
    }
  };
  auto handle = owner->StartSequence(body());
  test::RunFrames(engine, 2);
  // One step at the start plus one in each of the two frames.
  EXPECT_EQ(steps, 3);
  engine::GameObject::Destroy(go);
  test::RunFrames(engine, 3);
  EXPECT_TRUE(handle.IsDone());
  // One more step is allowed for, as the test does not fix whether the sequence still runs in the
  // frame that carries out the destruction.
  EXPECT_LE(steps, 4);
}

TEST_F(SequenceTest, AwaitingAnInnerSequenceResumesInTheFrameItEnds) {
  std::vector<std::string> order;
  auto inner = [&]() -> Sequence {
    order.push_back("inner start " + std::to_string(engine::Time::frameCount()));
    co_await engine::WaitFrames(2);
    order.push_back("inner end " + std::to_string(engine::Time::frameCount()));
  };
  auto outer = [&]() -> Sequence {
    order.push_back("outer start");
    // The inner sequence starts at once, still in frame 0, and its two frame wait ends in frame 2.
    // The outer one goes on in that same frame, so nesting sequences costs no extra frame.
    co_await inner();
    order.push_back("outer after " + std::to_string(engine::Time::frameCount()));
  };
  engine::SequenceRunner::Current().Start(outer());
  test::RunFrames(engine, 3);
  EXPECT_EQ(order,
            (std::vector<std::string>{"outer start", "inner start 0", "inner end 2", "outer after 2"}));
}

TEST_F(SequenceTest, CancellingTheOuterSequenceCancelsTheInnerOne) {
  bool innerFinished = false;
  auto inner = [&]() -> Sequence {
    co_await engine::WaitFrames(5);
    innerFinished = true;
  };
  auto outer = [&]() -> Sequence { co_await inner(); };
  auto handle = engine::SequenceRunner::Current().Start(outer());
  // The inner sequence counts as running in its own right, so one Start gives two. Cancelling the
  // outer handle must bring the count to 0, or the inner one would be left behind.
  EXPECT_EQ(engine::SequenceRunner::Current().RunningCount(), 2u);
  handle.Cancel();
  test::RunFrames(engine, 6);
  EXPECT_FALSE(innerFinished);
  EXPECT_EQ(engine::SequenceRunner::Current().RunningCount(), 0u);
}

TEST_F(SequenceTest, WaitForAHandleResumesAfterThatSequenceEnds) {
  bool after = false;
  auto slow = []() -> Sequence { co_await engine::WaitFrames(3); };
  auto slowHandle = engine::SequenceRunner::Current().Start(slow());
  auto waiter = [&]() -> Sequence {
    co_await engine::WaitFor(slowHandle);
    after = true;
  };
  engine::SequenceRunner::Current().Start(waiter());
  test::RunFrames(engine, 3);
  EXPECT_TRUE(slowHandle.IsDone());
  // The extra frame leaves open whether the waiter resumes in the frame the slow sequence ends or
  // in the next one.
  engine.RunFrame();
  EXPECT_TRUE(after);
}

TEST_F(SequenceTest, AThrowingSequenceIsReportedAndOthersGoOn) {
  test::ConsoleLines console;
  bool otherRan = false;
  auto bad = []() -> Sequence {
    co_await engine::NextFrame();
    throw std::runtime_error("sequence broke");
  };
  auto good = [&]() -> Sequence {
    co_await engine::NextFrame();
    otherRan = true;
  };
  // Both sequences are due in the same frame and the throwing one is started first. The exception
  // must not leave RunFrame, or the other sequence and the checks below would not be reached.
  auto badHandle = engine::SequenceRunner::Current().Start(bad());
  engine::SequenceRunner::Current().Start(good());
  engine.RunFrame();
  EXPECT_TRUE(badHandle.IsDone());
  EXPECT_TRUE(otherRan);
  EXPECT_TRUE(console.Contains("sequence broke"));
}

TEST_F(SequenceTest, FixedStepWaitsResumeAfterTheNextFixedStep) {
  int resumedAfterSteps = -1;
  auto body = [&]() -> Sequence {
    // The number of steps is compared with its value at the start, so steps taken earlier do not
    // matter. A result of -1 would mean the wait never ended.
    const auto before = engine::SequenceRunner::Current().FixedStepCount();
    co_await engine::WaitFixedStep();
    resumedAfterSteps = static_cast<int>(engine::SequenceRunner::Current().FixedStepCount() - before);
  };
  engine::SequenceRunner::Current().Start(body());
  test::RunFrames(engine, 2);
  EXPECT_EQ(resumedAfterSteps, 1);
}

TEST_F(SequenceTest, ASequenceStartedFromAnotherDoesNotResumeInTheSameFrame) {
  std::vector<std::int64_t> childFrames;
  auto child = [&]() -> Sequence {
    childFrames.push_back(engine::Time::frameCount());
    co_await engine::NextFrame();
    childFrames.push_back(engine::Time::frameCount());
  };
  auto parent = [&]() -> Sequence {
    co_await engine::NextFrame();
    // Starting the child here runs its first part at once, in frame 1, while the runner is
    // resuming the parent. Its wait must not be met by that same pass, so the second entry is
    // frame 2.
    engine::SequenceRunner::Current().Start(child());
  };
  engine::SequenceRunner::Current().Start(parent());
  test::RunFrames(engine, 3);
  EXPECT_EQ(childFrames, (std::vector<std::int64_t>{1, 2}));
}

}  // namespace
