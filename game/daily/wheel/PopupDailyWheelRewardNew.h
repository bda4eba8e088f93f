#pragma once
// The ad wheel's prize: free gems, the amount from the one sector table.
// Showing it saves the prize; collecting pays it, marks the sector won and
// clears the saved prize, all in one save.

#include <cstdint>

#include "game/daily/wheel/WheelRewardPopupBase.h"

class PopupDailyWheelRewardNew : public WheelRewardPopupBase {
 public:
  // The base Show() stays callable beside this one.
  using GUIBase::Show;
  void Show(int index);
  void SetReward(int index);
  void SendReward(int index) override;
  void Hide() override;

  // The count badge of an amount: 10 -> 1, 20 -> 2, 50 -> 3; -1 for any other.
  static int BadgeOf(std::int64_t gems);
};
