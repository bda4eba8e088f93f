#pragma once
// The ad wheel: every spin costs a rewarded video, twelve spins a game day,
// every sector pays free gems (AdWheelPrizes). A won sector is marked and
// drops out of the draw; once all six are won the next video clears the
// marks instead of spinning. Like the lucky wheel, a spin is counted and its
// prize saved before the wheel moves.

#include "engine/core/Object.h"
#include "game/daily/wheel/WheelPopupBase.h"

class PopupDailyWheelNew : public WheelPopupBase {
 public:
  static constexpr int SPINS_PER_DAY = 12;

  engine::Ref<engine::RectTransform> RectTransformButtonSpinTomo;
  engine::Ref<engine::UI::Button> ButtonSpinTomo;
  engine::Ref<engine::UI::Text> TextInfo;
  std::array<engine::Ref<engine::UI::Image>, 6> ImagesGetFlag;

  // Opens the wheel (the main screen's "Bonus Wheel" button).
  static void Open();

  bool IsLuckyNewWheel() const override { return true; }
  void ShowSpinButton(bool show) override;
  void ShowReward(int index) override;

  void Show() override;
  void Hide() override;
  void EscapeDo() override;

  void DoOnDownSpin();
  void DoOnUpSpin();
  void AdsCallBackSpin();
  void DoClose();
  void StartSpin();
  void RefreshUIState();
  bool IsAllGet() const;

  // The label of the spin button for today's spins and the won sectors.
  static std::string SpinLabel(int spinsToday, bool allWon);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void DropEnded() override;
  void OpenFrame() override;

 private:
  void OnDayRollover();
  // A prize won and not collected is offered (true) instead of a new spin.
  bool OfferSavedPrize();
  bool bound_ = false;
};
