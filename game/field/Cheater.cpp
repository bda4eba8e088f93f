#include "game/field/Cheater.h"

#include "content/resources/ResourceStation.h"
#include "content/tables/ValueTable.h"
#include "engine/ui/Button.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/field/platform/PlatformManager.h"
#include "game/progress/ValueSystem.h"

using Orvane::Framework::OVLog;

std::vector<std::string> Cheater::PlatformItemIds() {
  struct Run {
    int first, last;
  };
  // Platform shapes, plates and colours, ten apart.
  constexpr Run runs[] = {{12010, 12090}, {13010, 13100}, {14010, 14050}};
  std::vector<std::string> ids;
  // Both ends of a run are included: 9 + 10 + 5 = 24 ids.
  for (const Run& run : runs)
    for (int id = run.first; id <= run.last; id += 10) ids.push_back(std::to_string(id));
  return ids;
}

void Cheater::Start() {
  // bound_ keeps a repeated Start from adding the handlers twice.
  if (!CanCheat || bound_) return;
  bound_ = true;
  if (auto* button = ButtonAddPlatform.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, Cheater, AddPlatform));
  if (auto* button = ButtonFullMoney.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, Cheater, FullMoneyAndGems));
  OVLog::Info("Cheater: the developer panel is on");
}

void Cheater::AddPlatform() {
  if (!CanCheat) return;
  // One platform per tap, so a tower is filled in a few dozen taps rather than thousands of experience
  // steps; the editor's parts come with it.
  if (!PlatformManager::Instance()->AddNextPlatform()) OVLog::Info("Cheater: the tower is complete");
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  for (const std::string& id : PlatformItemIds()) record->AddItemCount(id, 1);
}

void Cheater::FullMoneyAndGems() {
  if (!CanCheat) return;
  ValueSystem* value = ValueSystem::Instance();
  // These set the balances instead of adding to them, and bought gems drop to zero.
  value->SetMoney(ResourceStation::LoadJson<ValueTable>()->MaxMoney());
  value->SetFreeGem(FULL_FREE_GEM);
  value->SetBuyGem(0);
}
