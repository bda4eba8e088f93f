#pragma once
// The part of the player record that belongs to one stage (one play scene):
// level and experience, boost and gift timers, the cats ever owned, shop
// history, achievements and the platform tower. Made the first time the
// stage is touched; its timers start at that moment.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "framework/save/AchievementState.h"
#include "framework/save/CatBuyState.h"
#include "framework/save/OrderedDictionary.h"
#include "framework/save/PlatformSaveState.h"
#include "framework/save/eAchievementType.h"

class StageData {
 public:
  // Every timer starts at the game clock's now.
  StageData();

  int Level = 1;
  int Exp = 0;
  engine::DateTime LeaveStageTime;
  engine::DateTime SpeedUpEndTime;
  engine::DateTime Profit5XEndTime;
  engine::DateTime GiftTargetTime;
  engine::DateTime FreeGachaTargetTime;
  bool IsDoAdsGacha = false;
  // Every cat kind ever owned, each once.
  std::vector<std::string> CatHave;
  std::string MaxCat;
  OrderedDictionary<std::string, CatBuyState> CatBuyStates;
  OrderedDictionary<eAchievementType, std::int64_t> AchievementRecords;
  OrderedDictionary<std::string, AchievementState> AchievementNowStates;
  // Keyed by the platform's position, "x_y".
  OrderedDictionary<std::string, ::PlatformSaveState> PlatformSaveState;

  // Equal instants count as equal times (see engine::DateTime).
  friend bool operator==(const StageData&, const StageData&) = default;
};
