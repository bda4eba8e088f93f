#pragma once
// The player's whole saved progress: account flags, daily counters, wheel
// prizes, tutorial progress, the per-stage data and every owned item. It is
// written and read as one JSON text (see PlayerDataJson); the field names
// are the member names of that text and must never change.
//
// Only PlayerDataSystem owns the live record; other systems reach it through
// that system's operations.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "framework/save/DailyWheelSaveGift.h"
#include "framework/save/ItemState.h"
#include "framework/save/OrderedDictionary.h"
#include "framework/save/StageData.h"
#include "framework/save/eFeatureTip.h"
#include "framework/save/eTutorialStep.h"

class PlayerData {
 public:
  // CloseAppTime starts at the game clock's now; the never-set times stay at
  // DateTime(). Items start empty: a brand-new game gets its default items
  // from the storage strategy (SLMaster), not from here, so that a loaded
  // record without an Items member does not gain them.
  PlayerData();

  std::string AppVersion;
  bool NotFirstLogin = false;
  bool LogGameAddition = false;
  engine::DateTime CloseAppTime;
  engine::DateTime Tommorow;
  std::uint8_t TodayUseWheelTimes = 0;
  std::uint8_t TodayUseNewWheelTimes = 0;
  // Advertisement-wheel sectors already won today, each once.
  std::vector<int> RecordGetWheelRewardIndexes;
  ::DailyWheelSaveGift DailyWheelSaveGift = ::DailyWheelSaveGift::None;
  ::DailyWheelSaveGift DailyWheelSaveGiftNew = ::DailyWheelSaveGift::None;
  bool IsTodayGetDaily = false;
  int LoginDays = 0;
  eTutorialStep TiroStep = eTutorialStep::None;
  eFeatureTip FeatureTip = eFeatureTip::None;
  // Keyed by stage (the build index of the play scene).
  OrderedDictionary<int, StageData> StageDatas;
  // Keyed by item id; shared by every stage.
  OrderedDictionary<std::string, ItemState> Items;
  // 0 not started, 1 offer running, 2 offer popup shown, 3 bought.
  std::uint8_t BuyNoobPackState = 0;
  engine::DateTime NoobPackEndTime;

  // Equal instants count as equal times (see engine::DateTime).
  friend bool operator==(const PlayerData&, const PlayerData&) = default;
};
