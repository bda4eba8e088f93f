/*
 * Gives the neutral answers behind the rules interface, so the record can load, count and save
 * without content tables. The methods keep no state and, apart from the analytics report that goes
 * to the log, have no effect; an override replaces just the answers it has a source for.
 */
#include "framework/save/PlayerDataRules.h"

#include <limits>

#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

namespace {
// One day: long enough never to cut a boost the shop or the wheel grants.
constexpr double kDefaultSpeedUpLimitSecond = 3600.0 * 24.0;
}  // namespace

PlayerDataRules::~PlayerDataRules() = default;

bool PlayerDataRules::IsOnlyItem(const std::string& /*id*/) { return false; }
std::int64_t PlayerDataRules::MaxMoney() { return std::numeric_limits<std::int64_t>::max(); }
// The largest int, so the level check after loading lowers nothing.
int PlayerDataRules::MaxLevel() { return std::numeric_limits<int>::max(); }
double PlayerDataRules::SpeedUpLimitSecond() { return kDefaultSpeedUpLimitSecond; }
double PlayerDataRules::CatCost(const std::string& /*id*/) { return 0.0; }
int PlayerDataRules::CatLevel(const std::string& /*id*/) { return 0; }
std::vector<std::string> PlayerDataRules::FirstRankAchievementIds() { return {}; }
void PlayerDataRules::OnGameAddiction(const std::string& json) {
  OVLog::InfoFormat("game_addiction {0} (no SDK installed)", json);
}
bool PlayerDataRules::IsInitializing() { return false; }
void PlayerDataRules::InitializeTutorial(PlayerData& /*data*/) {}
