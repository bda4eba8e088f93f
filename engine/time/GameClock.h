#pragma once
// Where the game reads "now". The engine installs a system clock in normal
// runs and a virtual clock in headless runs; nothing else reads the time of day.

#include "engine/time/Clock.h"

namespace engine {

// The installed clock; a system clock when nothing was installed.
const IClock& GameClock();
// Installs a clock (not owned; must outlive its use). nullptr restores the system clock.
void InstallGameClock(const IClock* clock);

}  // namespace engine
