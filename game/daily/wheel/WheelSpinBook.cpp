/*
 * Books a spin for either wheel before it turns. The target is rounded before its sector is looked
 * up, the counter and the gift are changed, and a single Save then writes both, so it has to stay
 * last.
 */
#include "game/daily/wheel/WheelSpinBook.h"

#include "framework/save/PlayerDataSystem.h"
#include "game/daily/wheel/AdWheelPrizes.h"
#include "game/daily/wheel/LuckyWheelPrizes.h"
#include "game/daily/wheel/WheelAngle.h"

int WheelSpinBook::BeginLuckySpin(float target) {
  const int sector = WheelAngle::SectorOf(WheelAngle::Round(target));
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  record->AddTodayUseWheelTimes();
  record->SetDailyWheelSaveGift(LuckyWheelPrizes::GiftOf(sector));
  record->Save();
  return sector;
}

int WheelSpinBook::BeginAdSpin(float target) {
  const int sector = WheelAngle::SectorOf(WheelAngle::Round(target));
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  record->AddTodayUseNewWheelTimes();
  record->SetDailyWheelSaveGiftNew(AdWheelPrizes::GiftOf(sector));
  record->Save();
  return sector;
}
