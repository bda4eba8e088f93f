#pragma once
// The lucky wheel: one free spin a game day and, after it, one more for a
// watched rewarded video; then the spin button counts down to the next day.
// The prize is drawn (WheelProbability), counted and saved before the wheel
// moves, so quitting mid-spin neither gives the spin back nor loses the prize;
// a saved prize is offered again (PopupDailyWheelReward) the next time the
// wheel opens. Sector 3 pays a cat a few levels below the player's best.
//
// An open wheel that crosses 08:00 runs the day's rollover itself, so its
// free spin comes back without closing the popup.

#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "game/daily/wheel/WheelPopupBase.h"

class PopupDailyWheel : public WheelPopupBase {
 public:
  static inline const engine::Vector2 ButtonSpinShowPos_9_18{0, -1200};
  // The reward cat: the best cat's level less this, unless the box-level power-up gives more.
  static constexpr int REWARD_CAT_LEVELS_BELOW_BEST = 4;

  engine::Ref<engine::RectTransform> RectTransformButtonSpinAgain;
  engine::Ref<engine::UI::Button> ButtonSpinAgain;
  engine::Ref<engine::UI::Image> ImageItem4;  // the picture of sector 3 (the reward cat)

  // Opens the wheel (the cat hand menu's button).
  static void Open();

  bool IsLuckyNewWheel() const override { return false; }
  void ShowSpinButton(bool show) override;
  void ShowReward(int index) override;

  void Show() override;
  void Hide() override;
  void EscapeDo() override;

  void DoSpin();
  void DoOnDownSpinAgain();
  void DoOnUpSpinAgain();
  void AdsCallBackSpinAgain();
  void DoClose();
  // Offers the saved prize again (a control in the scene); only a cat or a gift box.
  void DoGetSaveGift();
  void StartSpin();

  // The level of the reward cat for a best cat level and a box-level power-up level.
  static int RewardCatLevel(int bestCatLevel, int boxLevelLevel);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void DropEnded() override;
  void OpenFrame() override;

 private:
  void ChooseRewardCat();
  // A prize won and not collected is offered (true) instead of a new spin.
  bool OfferSavedPrize();
  void RunSpinTime();
  engine::Sequence SpinTime();
  void LabelSpin();
  void OnDayRollover();
  engine::SequenceHandle RunTimeCoroutine;
  bool bound_ = false;
};
