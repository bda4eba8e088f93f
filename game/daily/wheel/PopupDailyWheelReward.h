#pragma once
// The lucky wheel's prize: its picture, count badge and text. Showing it
// records the prize as saved; collecting hands it out and clears it. A cat or
// gift box needs a free platform: with the tower full the "no space" popup
// opens and the prize stays saved for the next opening of the wheel.

#include <string>

#include "game/daily/wheel/WheelRewardPopupBase.h"

class PopupDailyWheelReward : public WheelRewardPopupBase {
 public:
  SpritePtr SpriteRewardBall;
  SpritePtr SpriteRewardGift;
  std::string RewardCatID;

  // The base Show() stays callable beside this one.
  using GUIBase::Show;
  void Show(int index, const std::string& rewardCatID);
  void SetReward(int index);
  void SendReward(int index) override;
  void Hide() override;
};
