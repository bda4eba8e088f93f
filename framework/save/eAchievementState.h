#pragma once
// Where one achievement stands. Saved as its number in the player record, so
// the values must never change.

#include <cstdint>

enum class eAchievementState : std::uint8_t { Processing = 0, Achieved = 1, Completed = 2 };
