/*
 * Answers the save framework's questions about the player record by passing each one to a content
 * table, the SDK, the scene loader or the tutorial. It keeps no state of its own: table answers
 * are looked up through ResourceStation at every call.
 */
#include "game/progress/GamePlayerDataRules.h"

#include "content/resources/ResourceStation.h"
#include "content/tables/AchievementTable.h"
#include "content/tables/CatTable.h"
#include "content/tables/ExpTable.h"
#include "content/tables/ItemTable.h"
#include "content/tables/ValueTable.h"
#include "framework/log/OVLog.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "services/login/SceneLoader.h"
#include "services/sdk/AnySDK.h"

using Orvane::Framework::OVLog;

bool GamePlayerDataRules::IsOnlyItem(const std::string& id) {
  return ResourceStation::LoadJson<ItemTable>()->Only(id);
}

std::int64_t GamePlayerDataRules::MaxMoney() { return ResourceStation::LoadJson<ValueTable>()->MaxMoney(); }

// A table of 49 rows gives 50, so adding a row raises the top level by one.
int GamePlayerDataRules::MaxLevel() {
  // Each row is the need of one level; the level after the last row is the last one.
  return static_cast<int>(ResourceStation::LoadJson<ExpTable>()->GetListID().size()) + 1;
}

double GamePlayerDataRules::SpeedUpLimitSecond() {
  return ResourceStation::LoadJson<ValueTable>()->SpeedUpLimitSecond();
}

// Whole-number costs stay exact in a double up to 2^53; larger ones may be rounded.
double GamePlayerDataRules::CatCost(const std::string& id) {
  return static_cast<double>(ResourceStation::LoadJson<CatTable>()->Cost(id));
}

int GamePlayerDataRules::CatLevel(const std::string& id) {
  return ResourceStation::LoadJson<CatTable>()->Level(id);
}

// Only rank 1 is listed, because AchievementManager::Complete adds later ranks through each row's
// Next.
std::vector<std::string> GamePlayerDataRules::FirstRankAchievementIds() {
  std::vector<std::string> ids;
  for (const auto& [id, row] : ResourceStation::LoadJson<AchievementTable>()->DataRank(1)) ids.push_back(id);
  return ids;
}

void GamePlayerDataRules::OnGameAddiction(const std::string& json) {
  Orvane::Framework::SDK::AnySDK::Instance()->OnGameAddiction("game_addiction", json);
}

bool GamePlayerDataRules::IsInitializing() { return SceneLoader::Initializing; }

void GamePlayerDataRules::InitializeTutorial(PlayerData& data) {
  TutorialSystem::Instance()->Initialize(data);
}
