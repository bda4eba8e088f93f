#pragma once
// The one place where game code reports player actions for analysis. The
// hooks send nothing: each marks the layer initialised (a few have no effect
// at all), so an analytics service can be attached at these call points
// without touching the callers. Main thread only.

#include <cstdint>

class AnalyticsSystem {
 public:
  static inline bool IsInit = false;

  static void Init();
  static void FinishStep(int featureTip);
  static void LevelUp(int level);
  static void NewCat(int catLevel);
  static void GoToEidtMode();
  static void ClickNoobPack();
  static void BuyNoobPack();
  static void BuyNoobPackFinish();
  static void WatchAds_2X();
  static void FinishAds_2X();
  static void WatchAds_BallonCat5X();
  static void FinishAds_BallonCat5X();
  static void WatchAds_BallonCatGem();
  static void FinishAds_BallonCatGem();
  static void WatchAds_GiftUpgrade();
  static void FinishAds_GiftUpgrade();
  static void WatchAds_WheelSpinAgain();
  static void FinishAds_WheelSpinAgain();
  static void WatchAds_FreeGacha();
  static void FinishAds_FreeGacha();
  static void WatchAds_OfflineDouble();
  static void FinishAds_OfflineDouble();
  static void GemIcon_GoIAP();
  static void PlatformEditor_GoIAP();
  static void DecorationPage_GoIAP();
  static void PowerUpUI_GoIAP();
  static void OfflineUI_GoIAP();
  static void NewCatShare();
  static void CatHandShare();
  static void PlayDailyWheel();
  static void GetFreeGacha();
  static void Get_1_Gacha();
  static void Get_10_1_Gacha();
  static void BuyGem(std::int64_t count);
  static void BuyGemFinish(std::int64_t count);

 private:
  static void MarkInit();
};
