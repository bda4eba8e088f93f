#pragma once
// The gacha menu's four draws and their rules: the single draw (60 gems) and
// the ten-plus-one draw (600 gems), the free draw every FreeGachaCDHour hours
// (the first at once) and one video draw per waiting period of the free draw.
//
// Each draw is one player action and one saved state: the items are chosen
// first (a draw that cannot be served is refused with a message before
// anything is taken), then the price is taken, the free-draw time or video
// flag moved on and the items granted by the draw screen's entry
// (PopupGachaStart::Show), inside one PlayerDataSystem::SaveBatch. Too few
// gems open the no-gem popup and take nothing.
// Main thread only.

#include <cstdint>

#include "engine/core/Delegate.h"

class GachaDraws {
 public:
  GachaDraws() = delete;

  static constexpr std::int64_t Cost1GachaGem = 60;
  static constexpr std::int64_t Cost10GachaGem = 600;

  // The free draw may be taken now.
  static bool IsFreeDue();
  // The video draw is offered: the free draw waits and no video draw was taken in this wait.
  static bool IsAdsGachaOffered();

  // Each returns whether a draw was made.
  static bool Do1Gacha();
  static bool Do10Gacha();
  static bool DoFreeGacha();
  // Asks for the rewarded video (granted at once in the development environment) whose reward draws;
  // afterGrant runs once the items are granted. False when the video draw is not offered now.
  static bool DoAdsGacha(engine::Delegate<void()> afterGrant);

 private:
  static bool DoGemGacha(std::int64_t price);
  static void GrantAdsGacha(engine::Delegate<void()> afterGrant);
  static void MarkGachaTip();
  static void ShowNoGem();
  static void ShowRefused();
};
