/*
 * Turns drawn ids into owned items and returns a before-and-after record for each. Every id goes
 * through the same steps: read count and level, add one copy, read them again, then update hub
 * markers and achievements from the difference. The save data is shared between the passes, so the
 * order of ids matters for duplicates.
 */
#include "game/gacha/GachaGrant.h"

#include <array>
#include <string_view>

#include "content/resources/ResourceStation.h"
#include "content/tables/ItemTable.h"
#include "content/ui/UISystem.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/save/eAchievementType.h"
#include "game/field/GameSystem.h"
#include "game/gacha/GachaSystem.h"
#include "game/progress/AchievementManager.h"

namespace {

// Achievement counts by item rank 0 (N), 1 (R), 2 (SR).
constexpr std::array<eAchievementType, 3> kKindsByRank = {
    eAchievementType::KindsOfNProps, eAchievementType::KindsOfRProps, eAchievementType::KindsOfSRProps};
constexpr std::array<eAchievementType, 3> kUpgradesByRank = {
    eAchievementType::UpgradeNProps, eAchievementType::UpgradeRProps, eAchievementType::UpgradeSRProps};
// Rising from level 1 to 2 is no upgrade in the achievements' sense; from 2 onwards it is.
constexpr int kUpgradeFromLevel = 2;

// The hub need not exist during a draw; its markers are then left out while the grant goes on.
UISystem* Hub() { return UISystem::HasInstance() ? UISystem::Instance() : nullptr; }

}  // namespace

std::vector<GachaUIData> GachaGrant::AddItems(const std::vector<std::string>& ids) {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  PlayerDataSystem::SaveBatch oneSave(*record);
  const ItemTable* items = ResourceStation::LoadJson<ItemTable>();
  std::vector<GachaUIData> granted;
  granted.reserve(ids.size());
  for (const std::string& id : ids) {
    GachaUIData data;
    data.ID = id;
    // Read from the record on each pass: with two copies of an unowned item in one draw, the first
    // is new and the second finds the count the first one left.
    data.OldCount = record->GetItemCount(id);
    data.IsNew = data.OldCount == 0;
    const std::string feature = items->Feature(id);
    if (data.IsNew) {
      if (GachaSystem::FeatureHas(feature, "CatParts")) {
        if (UISystem* hub = Hub()) hub->ShowTipsNewDecoration(true);
      } else if (GachaSystem::IsPlatformLook(feature)) {
        if (UISystem* hub = Hub()) hub->ShowTipsNewPlateItem(true);
      }
      GachaSystem::AddNewItemTip(feature, id);
    }
    // Must be read before AddItemCount, or no level gain could be seen.
    data.OldLevel = record->CheckStateLevel(id);
    record->AddItemCount(id, 1);
    data.NewCount = record->GetItemCount(id);
    data.NewLevel = record->CheckStateLevel(id);
    if (data.NewLevel != data.OldLevel && GachaSystem::IsPowerUp(feature))
      if (UISystem* hub = Hub()) hub->ShowTipsLevelUpPowerUpItem(true);
    if (GameSystem::HasInstance()) GameSystem::Instance()->NotifyDecoration(id);
    const std::size_t rank = items->Rank(id);
    // Ranks past 2 have no achievement and are passed over; as the value is unsigned, a negative
    // rank would turn huge and be passed over too.
    if (rank < kKindsByRank.size()) {
      if (data.IsNew) AchievementManager::Instance()->AddRecordValue(kKindsByRank[rank]);
      // Going from level 1 to 2 adds nothing, from 2 to 3 makes one call.
      if (data.OldLevel >= kUpgradeFromLevel && data.NewLevel > data.OldLevel)
        AchievementManager::Instance()->AddRecordValue(kUpgradesByRank[rank]);
    }
    granted.push_back(std::move(data));
  }
  return granted;
}
