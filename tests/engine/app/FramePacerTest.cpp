// The pacing of headless frames, on a clock the test moves by hand: how long each frame waits for the
// schedule, how a late frame is handled, and that an idle pacer never waits.

#include "engine/app/FramePacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint64_t kMs = 1'000'000;

// A clock that only moves when the frame works or the pacer sleeps.
struct HandClock {
  std::uint64_t now = 1000 * kMs;
  std::vector<std::uint64_t> sleeps;

  engine::FramePacer Pacer() {
    return engine::FramePacer([this] { return now; },
                              [this](std::uint64_t wait) {
                                sleeps.push_back(wait);
                                now += wait;
                              });
  }
};

struct PaceCase {
  const char* name;
  int fps;
  // Time the frame itself takes before the next Pace, for each frame after the first.
  std::vector<std::uint64_t> work;
  std::vector<std::uint64_t> waits;  // what each Pace after the first waited
};

TEST(FramePacerTest, EachFrameWaitsForItsTurnAndALateRunStartsAgain) {
  const std::vector<PaceCase> cases = {
      {"quick frames wait out the rest of the period",
       50,
       {5 * kMs, 0, 19 * kMs},
       {15 * kMs, 20 * kMs, 1 * kMs}},
      {"a frame a little late keeps the schedule", 50, {25 * kMs, 0}, {0, 15 * kMs}},
      {"a frame more than a period late starts from now", 50, {45 * kMs, 5 * kMs}, {0, 15 * kMs}},
      {"the game's rate of 45 frames", 45, {0}, {22'222'222}},
  };
  for (const PaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    HandClock clock;
    engine::FramePacer pacer = clock.Pacer();
    pacer.SetEnabled(true);
    EXPECT_EQ(pacer.Pace(c.fps), 0u) << "the first frame has nothing to wait for";
    std::vector<std::uint64_t> waits;
    for (std::uint64_t work : c.work) {
      clock.now += work;
      waits.push_back(pacer.Pace(c.fps));
    }
    EXPECT_EQ(waits, c.waits);
    std::vector<std::uint64_t> slept;
    for (std::uint64_t wait : c.waits)
      if (wait > 0) slept.push_back(wait);
    EXPECT_EQ(clock.sleeps, slept) << "only real waits reach the sleeper";
  }
}

TEST(FramePacerTest, AnIdlePacerOrANonsenseRateNeverWaits) {
  struct Case {
    const char* name;
    bool enabled;
    int fps;
  };
  for (const Case c :
       {Case{"switched off", false, 45}, Case{"no rate", true, 0}, Case{"negative rate", true, -5}}) {
    SCOPED_TRACE(c.name);
    HandClock clock;
    engine::FramePacer pacer = clock.Pacer();
    pacer.SetEnabled(c.enabled);
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(pacer.Pace(c.fps), 0u);
    EXPECT_TRUE(clock.sleeps.empty());
  }
}

TEST(FramePacerTest, SwitchingOnAgainForgetsTheTimeAway) {
  HandClock clock;
  engine::FramePacer pacer = clock.Pacer();
  pacer.SetEnabled(true);
  pacer.Pace(50);
  pacer.SetEnabled(false);
  clock.now += 1000 * kMs;
  pacer.SetEnabled(true);
  EXPECT_EQ(pacer.Pace(50), 0u);
  clock.now += 5 * kMs;
  EXPECT_EQ(pacer.Pace(50), 15 * kMs);
}

TEST(FramePacerTest, TheHeadlessPacerIsOffUntilAsked) {
  EXPECT_FALSE(engine::FramePacer::Headless().Enabled());
}

}  // namespace
