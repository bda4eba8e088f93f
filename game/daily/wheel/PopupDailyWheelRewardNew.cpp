/*
 * Shows the gem prize of an ad wheel sector and pays it into the player's free gems. Show saves
 * the prize as soon as it is displayed, and SendReward pays only while that saved prize exists,
 * which makes a repeated tap harmless. Afterwards the open wheel redraws its marks and button from
 * the updated record.
 */
#include "game/daily/wheel/PopupDailyWheelRewardNew.h"

#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/ui/PopupRegistration.h"
#include "content/ui/UIStation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/utility/UsefullMethod.h"
#include "game/daily/DailyTemplateFields.h"
#include "game/daily/DailyTexts.h"
#include "game/daily/wheel/AdWheelPrizes.h"
#include "game/daily/wheel/PopupDailyWheelNew.h"
#include "game/field/GameSystem.h"
#include "game/progress/ValueSystem.h"

using Orvane::Framework::OVLog;

// Amounts match exactly, with no rounding to the nearest badge: 30 gems would give -1. A new
// amount in the sector table needs its own case here.
int PopupDailyWheelRewardNew::BadgeOf(std::int64_t gems) {
  switch (gems) {
    case 10:
      return 1;
    case 20:
      return 2;
    case 50:
      return 3;
    default:
      return -1;
  }
}

POPUP_REGISTRATION(PopupDailyWheelRewardNew, DailyWheelRewardNew) {
  std::vector<engine::TemplateField> fields;
  daily_fields::AddRewardFields<PopupDailyWheelRewardNew>(fields);
  return fields;
}

void PopupDailyWheelRewardNew::Show(int index) {
  Open(index);
  SetReward(index);
}

void PopupDailyWheelRewardNew::SetReward(int index) {
  const std::int64_t gems = AdWheelPrizes::GemsOf(index);
  ShowIcon(GemIcon());
  ShowBadge(BadgeOf(gems));
  DailyTexts::Set(TextReward.Get(), OVLog::Format(DailyTexts::Text("Wheel_Gem"), gems));
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const DailyWheelSaveGift gift = AdWheelPrizes::GiftOf(index);
  // A prize reopened from the save is already recorded, so the write is skipped.
  if (record->GetDailyWheelSaveGiftNew() != gift) {
    record->SetDailyWheelSaveGiftNew(gift);
    record->Save();
  }
}

void PopupDailyWheelRewardNew::SendReward(int index) {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  // When nothing is saved or the index lies outside the table, no gems are paid, but the wheel is
  // still refreshed and the popup closes.
  if (record->GetDailyWheelSaveGiftNew() != DailyWheelSaveGift::None && index >= 0 &&
      index < AdWheelPrizes::SECTORS) {
    // The gems, the won mark and the clearing reach the save file together.
    PlayerDataSystem::SaveBatch batch(*record);
    record->AddRecordGetWheelRewardIndex(index);
    // The gift is cleared before Hide below, which would otherwise take the prize as uncollected
    // and close the wheel as well.
    record->SetDailyWheelSaveGiftNew(DailyWheelSaveGift::None);
    ValueSystem* values = ValueSystem::Instance();
    values->SetFreeGem(values->FreeGem() + AdWheelPrizes::GemsOf(index));
  }
  // The refresh must follow the block above, because the wheel reads the won list anew: collecting
  // the last open sector turns the button's label to the reset text.
  if (UIStation::IsOpen(eUI::DailyWheelNew))
    if (PopupDailyWheelNew* wheel = UIStation::Canvas<PopupDailyWheelNew>()) wheel->ShowSpinButton(true);
  Hide();
}

void PopupDailyWheelRewardNew::Hide() {
  GUIBase::Hide();
  // Closing without collecting takes the wheel down too. The saved prize is offered again when the
  // wheel next finishes its drop.
  if (PlayerDataSystem::Instance()->GetDailyWheelSaveGiftNew() != DailyWheelSaveGift::None &&
      UIStation::IsOpen(eUI::DailyWheelNew))
    if (PopupDailyWheelNew* wheel = UIStation::Canvas<PopupDailyWheelNew>()) wheel->Hide();
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
}
