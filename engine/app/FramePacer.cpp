/*
 * Turns a frame rate into waits by holding one absolute due time, nextDue_, against the injected
 * clock. Pace reads the clock once, compares it with the due time and moves that time on, so a
 * sleep that overshoots shortens the next wait instead of adding up.
 */
#include "engine/app/FramePacer.h"

#include <chrono>
#include <thread>
#include <utility>

namespace engine {

namespace {

std::uint64_t SteadyNanoseconds() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

void SleepNanoseconds(std::uint64_t nanoseconds) {
  std::this_thread::sleep_for(std::chrono::nanoseconds(nanoseconds));
}

// One per process, like the engine's clock; switched on by the command line.
FramePacer headlessPacer;

}  // namespace

FramePacer::FramePacer()
    : FramePacer(Clock::FromFunction(&SteadyNanoseconds, "SteadyNanoseconds"),
                 Sleeper::FromFunction(&SleepNanoseconds, "SleepNanoseconds")) {}

FramePacer::FramePacer(Clock now, Sleeper sleep) : now_(std::move(now)), sleep_(std::move(sleep)) {}

FramePacer& FramePacer::Headless() { return headlessPacer; }

void FramePacer::SetEnabled(bool enabled) {
  // Setting the same state again must not restart the schedule of a running pacer.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Restart();
}

std::uint64_t FramePacer::Pace(int framesPerSecond) {
  if (!enabled_ || framesPerSecond <= 0 || !now_) return 0;
  const std::uint64_t period = 1'000'000'000ull / static_cast<std::uint64_t>(framesPerSecond);
  const std::uint64_t now = now_();
  // Zero means no previous frame, so this call only sets the schedule.
  if (nextDue_ == 0) {
    nextDue_ = now + period;
    return 0;
  }
  // At 50 frames per second the period is 20 ms. With a frame due at 100 ms, arriving at 105 makes
  // the next one due at 120, while arriving at 130 makes it due at 150.
  if (now >= nextDue_) {
    // Late: a little keeps the schedule, more than a frame starts it again from now.
    nextDue_ = now - nextDue_ > period ? now + period : nextDue_ + period;
    return 0;
  }
  const std::uint64_t wait = nextDue_ - now;
  if (sleep_) sleep_(wait);
  // Counts from the due time, not from when the sleep really ended.
  nextDue_ += period;
  return wait;
}

}  // namespace engine
