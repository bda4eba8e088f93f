#pragma once
// The player record's rules as the game answers them: one-off items, the
// money ceiling and the boost limit from the content tables, cat prices and
// levels from the cat table, the first achievements from the achievement
// table, start-up from the login overlay and the tutorial's share of the
// freshly loaded record. The "game_addiction" report is logged until the SDK
// facade takes it. Installed once at start-up with PlayerDataSystem::SetRules.

#include "framework/save/PlayerDataRules.h"

class GamePlayerDataRules : public PlayerDataRules {
 public:
  bool IsOnlyItem(const std::string& id) override;
  std::int64_t MaxMoney() override;
  int MaxLevel() override;
  double SpeedUpLimitSecond() override;
  double CatCost(const std::string& id) override;
  int CatLevel(const std::string& id) override;
  std::vector<std::string> FirstRankAchievementIds() override;
  void OnGameAddiction(const std::string& json) override;
  bool IsInitializing() override;
  void InitializeTutorial(PlayerData& data) override;
};
