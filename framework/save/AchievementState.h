#pragma once
// The saved state of one achievement.

#include "framework/save/eAchievementState.h"

class AchievementState {
 public:
  eAchievementState RewardState = eAchievementState::Processing;

  friend bool operator==(const AchievementState&, const AchievementState&) = default;
};
