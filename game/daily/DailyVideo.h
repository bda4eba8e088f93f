#pragma once
// The rewarded video a daily feature asks for. The grant runs only when the
// plug-in reports the reward; in the development environment (the desktop
// with no native plug-in to play a video, neither the phone's nor a scripted
// fake) there is no video to watch, so the grant runs at once.

#include "engine/core/Delegate.h"

class DailyVideo {
 public:
  static void Watch(engine::Delegate<void()> onReward);
  // No native plug-in answers: the development environment.
  static bool GrantsAtOnce();
};
