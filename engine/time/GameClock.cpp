#include "engine/time/GameClock.h"

#include <atomic>

namespace engine {

namespace {
const SystemClock kSystemClock;
// Atomic because the logger reads the clock from whichever thread logs.
std::atomic<const IClock*> installed{nullptr};
}  // namespace

const IClock& GameClock() {
  const IClock* clock = installed.load(std::memory_order_acquire);
  return clock ? *clock : kSystemClock;
}
void InstallGameClock(const IClock* clock) { installed.store(clock, std::memory_order_release); }

}  // namespace engine
