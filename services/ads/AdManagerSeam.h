#pragma once
// What the ad manager needs from the game above it: a way to show the
// player a message (the game's tip popup). Ban, cool-down and video-failure
// messages go through it; without one they are only logged.

#include <string>

#include "engine/core/Delegate.h"

struct AdManagerSeam {
  // Shows `tip`; `isCooling` asks the popup to keep counting the cool-down down while it is open.
  engine::Delegate<void(const std::string& tip, bool isCooling)> ShowTip;
};
