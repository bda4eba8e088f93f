#include "engine/time/GameClock.h"

namespace engine {

namespace {
const SystemClock kSystemClock;
const IClock* installed = nullptr;
}  // namespace

const IClock& GameClock() { return installed ? *installed : kSystemClock; }
void InstallGameClock(const IClock* clock) { installed = clock; }

}  // namespace engine
