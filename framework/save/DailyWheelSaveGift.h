#pragma once
// A wheel prize that was won but not yet handed out. Saved as its number in
// the player record (one for each wheel), so the values must never change.

enum class DailyWheelSaveGift {
  None = 0,
  Cat = 1,
  GiftBox = 2,
  SpeedUp = 3,
  Gem10 = 4,
  Gem20 = 5,
  Gem50 = 6
};
