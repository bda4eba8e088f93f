/*
 * Shows the prize of one lucky wheel sector and pays it out on request. Show stores the cat id,
 * fills in the picture, badge and text, and writes the prize to the record as saved; SendReward
 * later pays it and clears that saved value. The saved gift in the record is what links the steps:
 * SendReward pays nothing without it, and Hide reads it to tell a collected prize from one left
 * behind. Paying must therefore clear the gift before Hide runs.
 */
#include "game/daily/wheel/PopupDailyWheelReward.h"

#include <vector>
#include "content/ui/PopupRegistration.h"
#include "game/daily/DailyTemplateFields.h"

#include "content/localization/LocalizationSource.h"
#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/CatTable.h"
#include "content/ui/UIStation.h"
#include "content/ui/UISystem.h"
#include "engine/core/Random.h"
#include "engine/time/GameClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/utility/UsefullMethod.h"
#include "game/daily/DailyTexts.h"
#include "game/daily/wheel/LuckyWheelPrizes.h"
#include "game/daily/wheel/PopupDailyWheel.h"
#include "game/field/GameSystem.h"
#include "game/field/platform/PlatformManager.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/offers/OfferPopups.h"

using Orvane::Framework::OVLog;

POPUP_REGISTRATION(PopupDailyWheelReward, DailyWheelReward) {
  using engine::TemplateFields;
  std::vector<engine::TemplateField> fields;
  // The fields common to both wheel prize popups come from the helper; the two sprites below exist
  // just on this one.
  daily_fields::AddRewardFields<PopupDailyWheelReward>(fields);
  fields.push_back(TemplateFields::Bind("SpriteRewardBall", &PopupDailyWheelReward::SpriteRewardBall));
  fields.push_back(TemplateFields::Bind("SpriteRewardGift", &PopupDailyWheelReward::SpriteRewardGift));
  return fields;
}

void PopupDailyWheelReward::Show(int index, const std::string& rewardCatID) {
  Open(index);
  // The id has to be stored before SetReward, which reads it for the picture and name when the
  // sector is 3.
  RewardCatID = rewardCatID;
  SetReward(index);
}

void PopupDailyWheelReward::SetReward(int index) {
  SpritePtr icon;
  // Sectors that set no badge of their own, the cat and the gift box, pass -1 on to ShowBadge.
  int badge = -1;
  std::string text;
  const auto gemText = [](std::int64_t gems) { return OVLog::Format(DailyTexts::Text("Wheel_Gem"), gems); };
  switch (index) {
    case 0:
    case 2:
    case 4:
      icon = ResourceStation::LoadAsset<SpritePtr>(eBundle::itemsprite,
                                                   std::string(UsefullMethod::ITEM_ID_FREEGEM));
      // Sector 0 gets badge 3, sector 2 gets badge 2 and sector 4 gets badge 1. Badge 0 belongs to
      // the speed-up.
      badge = index == 0 ? 3 : index == 2 ? 2 : 1;
      text = gemText(LuckyWheelPrizes::GemsOf(index));
      break;
    case 1:
      icon = SpriteRewardBall;
      badge = 0;
      text = OVLog::Format(DailyTexts::Text("Wheel_SpeedUp"),
                           std::to_string(LuckyWheelPrizes::SPEED_UP_MINUTES), DailyTexts::Text("Minute"));
      break;
    case 3: {
      const CatTable* cats = ResourceStation::LoadJson<CatTable>();
      icon = ResourceStation::LoadAsset<SpritePtr>(eBundle::catsprite, cats->Asset(RewardCatID));
      text = LocalizationSource::Text(cats->LocalName(RewardCatID));
      break;
    }
    case 5:
      icon = SpriteRewardGift;
      text = DailyTexts::Text("Wheel_GiftBox");
      break;
    // Leaving here skips the save below, so an unknown index never overwrites the saved gift.
    default:
      OVLog::Error("PopupDailyWheelReward: no sector " + std::to_string(index));
      return;
  }
  ShowIcon(icon);
  ShowBadge(badge);
  DailyTexts::Set(TextReward.Get(), text);
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const DailyWheelSaveGift gift = LuckyWheelPrizes::GiftOf(index);
  // A prize offered again from the save already matches, and the record is not written a second
  // time.
  if (record->GetDailyWheelSaveGift() != gift) {
    record->SetDailyWheelSaveGift(gift);
    record->Save();
  }
}

void PopupDailyWheelReward::SendReward(int index) {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  if (record->GetDailyWheelSaveGift() == DailyWheelSaveGift::None) {
    Hide();  // already handed out (a second tap)
    return;
  }
  // The prize and its clearing reach the save file together.
  PlayerDataSystem::SaveBatch batch(*record);
  switch (index) {
    case 0:
    case 2:
    case 4: {
      // Every field first; the gem count's write saves the record once.
      record->SetDailyWheelSaveGift(DailyWheelSaveGift::None);
      ValueSystem* values = ValueSystem::Instance();
      values->SetFreeGem(values->FreeGem() + LuckyWheelPrizes::GemsOf(index));
      break;
    }
    case 1: {
      const engine::DateTime now = engine::GameClock().Now();
      // This must be read before the end time is overwritten, since both the new end and the start
      // of the effect depend on it.
      const bool ended = record->GetSpeedUpEndTime() < now;
      // A running speed-up is extended from its own end, so the remaining time is kept: with 10
      // minutes left, the new end lies 10 minutes plus the prize's length from now. An expired one
      // counts from now, as its old end is in the past.
      record->SetSpeedUpEndTime(
          ended ? now.AddSeconds(LuckyWheelPrizes::SPEED_UP_SECONDS)
                : record->GetSpeedUpEndTime().AddSeconds(LuckyWheelPrizes::SPEED_UP_SECONDS));
      record->SetDailyWheelSaveGift(DailyWheelSaveGift::None);
      record->Save();
      // An extended speed-up is already playing, so the effect is started just when the earlier
      // one had run out.
      if (ended && GameSystem::HasInstance()) GameSystem::Instance()->DoPlaySpeedUp();
      break;
    }
    case 3:
    case 5: {
      PlatformManager* platforms = PlatformManager::Instance();
      const std::vector<engine::Vector2> free = platforms->EmptyLoc();
      // This test comes before the gift is cleared and before the random pick, which needs at
      // least one entry. Returning here also skips Hide, so the prize popup stays open.
      if (free.empty()) {
        OfferPopups::ShowNoSpace();
        return;  // the prize stays saved
      }
      // One of the free places is picked at random; the upper bound is the list's size, so each
      // entry can be drawn.
      const engine::Vector2 at =
          free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
      // The placement saves the record, with the prize already cleared.
      record->SetDailyWheelSaveGift(DailyWheelSaveGift::None);
      if (index == 3)
        platforms->CloneCat(at.x, at.y, RewardCatID);
      else
        platforms->CloneBox(at.x, at.y, eBoxType::Gift);
      break;
    }
    default:
      return;
  }
  Hide();
}

void PopupDailyWheelReward::Hide() {
  GUIBase::Hide();
  // A gift still saved means the popup was closed without collecting. The tip is then switched on
  // and an open wheel closes too, so the next opening can offer the prize again. After a payout
  // the gift is None and the wheel stays.
  if (PlayerDataSystem::Instance()->GetDailyWheelSaveGift() != DailyWheelSaveGift::None) {
    UISystem::Instance()->ShowTipsDailyWheel(true);
    if (UIStation::IsOpen(eUI::DailyWheel))
      if (PopupDailyWheel* wheel = UIStation::Canvas<PopupDailyWheel>()) wheel->Hide();
  }
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
}
