#pragma once
// Drives the game's five advertisement kinds through the SDK facade:
// rewarded videos, banners, feed ads under popups, the splash ad after
// login and interstitials. It asks the strategy whether a kind may run and
// with which text, sends the load and show calls, reads the plug-in's results
// (SDK_AD_RESULT on the event bus), reports ad events to the plug-in's
// analytics, pauses game time (time scale 0) while a rewarded video plays,
// starts cool-downs and account reports after errors, and hands the reward
// to the record kept by AdsSystem.
//
// One per process: the first becomes Instance and survives scene changes, a
// later copy destroys its own object. Messages for the player go through
// the seam the game installs. Main thread only.

#include <any>
#include <string>
#include <string_view>

#include "content/ui/IPopupAds.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/DateTime.h"
#include "services/ads/AdManagerSeam.h"
#include "services/sdk/AnySDKDefine.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

class AdManager : public engine::Component, public IPopupAds {
 public:
  // A world torn down without OnDestroy must not leave the popup kit pointing here.
  ~AdManager() override;
  using SDKResultArgs = Orvane::Framework::SDK::AnySDKDefine::SDKResultArgs;

  static constexpr int ADErrorFlag_Splash = 1;
  static constexpr int ADErrorFlag_Banner = 2;
  static constexpr int ADErrorFlag_Reward = 4;
  static constexpr int ADErrorFlag_Feed = 8;
  static constexpr int ADErrorFlag_All = 15;

  // Texts of the plug-in's analytics calls.
  static constexpr std::string_view AdTypeReward = "激励视频";
  static constexpr std::string_view AdTypeInter = "插屏广告";
  static constexpr std::string_view AdTypeBanner = "Banner广告";
  static constexpr std::string_view AdTypeFeed = "信息流广告";
  static constexpr std::string_view AdTypeSplash = "开屏广告";
  static constexpr std::string_view AdPositionType = "通用";
  static constexpr std::string_view AdPosition = "道具";
  static constexpr std::string_view AdShowEndResult = "success";

  // The player's messages as the log writes them; the player reads them from the localization table
  // (the text ids below), these texts standing in when the table has no row.
  static constexpr std::string_view BanTip = "账号异常中，需要进行养号...";
  static constexpr std::string_view CoolLimitTip = "广告冷却中: {0}s";
  static constexpr std::string_view CoolAdTip = "广告(20001)冷却中: {0}s";
  static constexpr std::string_view RewardFailTip = "激励广告加载失败";
  static constexpr std::string_view BanTipID = "Ads_Ban";
  static constexpr std::string_view CoolLimitTipID = "Ads_CoolLimit";
  static constexpr std::string_view CoolAdTipID = "Ads_CoolAd";
  static constexpr std::string_view RewardFailTipID = "Ads_RewardFail";

  // The message of a text id in the player's language, or the built-in text when the table has none.
  static std::string PlayerText(std::string_view textID, std::string_view builtIn);
  // The cool-down message with the seconds left, in the player's language.
  static std::string CoolTipText(bool limitCool, int seconds);

  // Seconds of the cool-down after supplier error 20001, in the offline edition and otherwise.
  static constexpr int COOL_20001_OFFLINE = 600;
  static constexpr int COOL_20001 = 60;
  // Seconds between an interstitial's close and the next interstitial request.
  static constexpr double INTER_REQUEST_DELAY = 0.1;

  static AdManager* Instance();
  // The live manager, or a new one on a scene object of its own.
  static AdManager* CreateInstance();

  static void SetSeam(AdManagerSeam seam);
  static void ResetSeam();

  // Whether a banner / the feed ad is on screen, and whether a feed ad is loaded.
  static inline bool bannerShow = false;
  static inline bool feedShow = false;
  static inline bool feedLoaded = false;
  // Back to a fresh process: the three flags above and the seam (tests).
  static void ResetStatics();

  int adErrorFlag = 0;
  bool flagRVNetworkLoad = false;
  bool flagInterNetworkLoad = false;
  bool flagFeedLoading = false;
  engine::DateTime timeRVNetworkLoad;
  engine::DateTime timeInterNetworkLoad;
  float currentTimeScale = 1;
  std::string ADErrorTip;

  int FeedStackDeep() const { return _feedStackDeep; }

  // The rewarded-video request; the reward comes through AdsSystem's record.
  void showRewarded();
  bool ShowSplash();
  void ShowBanner() override;
  void HideBanner();
  void PushFeedStack() override;
  void PopFeedStack() override;
  void ShowFeedAd();
  void HideFeedAd();
  void ClearPopupAd() override;
  bool FeedIsReady() const { return feedLoaded; }
  bool FeadIsShow() const { return feedShow; }
  // Loads a feed ad sized to the panel (its height in screen pixels).
  void requestFeed(engine::RectTransform* drawPanel, engine::Canvas* canvas);
  void requestInter();
  bool showInterstitial();

  // One result of the plug-in, as SDK_AD_RESULT carries it.
  void onAdResult(const SDKResultArgs& result);

 protected:
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void requestRV();
  void OnAdResultEvent(std::any payload);
  void OnRewardVideoResult(const SDKResultArgs& result);
  void OnInterstitialResult(const SDKResultArgs& result);
  void OnSplashResult(const SDKResultArgs& result);
  void OnBannerResult(const SDKResultArgs& result);
  void OnFeedResult(const SDKResultArgs& result);
  void RestoreTimeScale();
  void CoolAfterShortVideo();
  void BanCheck();
  void FinishSplash();
  engine::Sequence RequestInterLater();
  static void ShowTip(const std::string& tip, bool isCooling);
  static void Raise(int eventId);
  static void ReportShow(std::string_view adType);
  static void ReportClick(std::string_view adType);
  static void ReportShowEnd(std::string_view adType);

  static inline engine::Ref<AdManager> instance_;
  static inline AdManagerSeam seam_;

  int _feedStackDeep = 0;
  // Set between a video's show and its close, so an error that ends a shown video still gives time back.
  bool timePausedByVideo_ = false;
  bool listening_ = false;
};
