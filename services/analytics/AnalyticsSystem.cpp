/*
 * Nearly every hook ends in MarkInit, which raises the shared flag IsInit; nothing here lowers it
 * again. The hooks keep no other state and ignore their arguments, so they can be called in any
 * order and any number of times.
 */
#include "services/analytics/AnalyticsSystem.h"

// Repeated calls have no further effect, so a hook need not know whether another one ran before
// it.
void AnalyticsSystem::MarkInit() {
  if (!IsInit) IsInit = true;
}

// Does the same as the other marking hooks, so the flag is also raised when one of them comes
// before Init.
void AnalyticsSystem::Init() { MarkInit(); }
void AnalyticsSystem::FinishStep(int /*featureTip*/) { MarkInit(); }
void AnalyticsSystem::LevelUp(int /*level*/) { MarkInit(); }
// This hook and the four after it leave IsInit untouched; a session that reaches only these still
// counts as not initialised.
void AnalyticsSystem::NewCat(int /*catLevel*/) {}
void AnalyticsSystem::GoToEidtMode() {}
void AnalyticsSystem::ClickNoobPack() {}
void AnalyticsSystem::BuyNoobPack() {}
void AnalyticsSystem::BuyNoobPackFinish() {}
void AnalyticsSystem::WatchAds_2X() { MarkInit(); }
void AnalyticsSystem::FinishAds_2X() { MarkInit(); }
void AnalyticsSystem::WatchAds_BallonCat5X() { MarkInit(); }
void AnalyticsSystem::FinishAds_BallonCat5X() { MarkInit(); }
void AnalyticsSystem::WatchAds_BallonCatGem() { MarkInit(); }
void AnalyticsSystem::FinishAds_BallonCatGem() { MarkInit(); }
void AnalyticsSystem::WatchAds_GiftUpgrade() { MarkInit(); }
void AnalyticsSystem::FinishAds_GiftUpgrade() { MarkInit(); }
void AnalyticsSystem::WatchAds_WheelSpinAgain() { MarkInit(); }
void AnalyticsSystem::FinishAds_WheelSpinAgain() { MarkInit(); }
void AnalyticsSystem::WatchAds_FreeGacha() { MarkInit(); }
void AnalyticsSystem::FinishAds_FreeGacha() { MarkInit(); }
void AnalyticsSystem::WatchAds_OfflineDouble() { MarkInit(); }
void AnalyticsSystem::FinishAds_OfflineDouble() { MarkInit(); }
void AnalyticsSystem::GemIcon_GoIAP() { MarkInit(); }
void AnalyticsSystem::PlatformEditor_GoIAP() { MarkInit(); }
void AnalyticsSystem::DecorationPage_GoIAP() { MarkInit(); }
void AnalyticsSystem::PowerUpUI_GoIAP() { MarkInit(); }
void AnalyticsSystem::OfflineUI_GoIAP() { MarkInit(); }
void AnalyticsSystem::NewCatShare() { MarkInit(); }
void AnalyticsSystem::CatHandShare() { MarkInit(); }
void AnalyticsSystem::PlayDailyWheel() { MarkInit(); }
void AnalyticsSystem::GetFreeGacha() { MarkInit(); }
void AnalyticsSystem::Get_1_Gacha() { MarkInit(); }
void AnalyticsSystem::Get_10_1_Gacha() { MarkInit(); }
void AnalyticsSystem::BuyGem(std::int64_t /*count*/) { MarkInit(); }
void AnalyticsSystem::BuyGemFinish(std::int64_t /*count*/) { MarkInit(); }
