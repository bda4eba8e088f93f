/*
 * Sends ad requests to AnySDK and turns the results that come back into game state. Rewarded,
 * interstitial and feed requests raise a loading flag; the SDK_AD_RESULT event then travels
 * through OnAdResultEvent and onAdResult to the handler for its ad kind, which lowers the flag.
 * Feed and banner take turns: PushFeedStack brings up a loaded feed ad and removes the banner, and
 * PopFeedStack reverses this when the last level is popped. Errors gather in adErrorFlag, which
 * BanCheck reads. Messages for the player leave through the seam, so it must be set before they
 * can appear.
 */
#include "services/ads/AdManager.h"

#include <utility>

#include "content/localization/LocalizationSource.h"
#include "content/ui/UIStation.h"
#include "content/ui/eUI.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/time/GameClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/define/DefineConfigMgr.h"
#include "framework/device/Device.h"
#include "framework/event/AdEvent.h"
#include "framework/event/NormalEvent.h"
#include "framework/event/UIEventManager.h"
#include "framework/log/OVLog.h"
#include "services/ads/AdCoolType.h"
#include "services/ads/AdsSystem.h"
#include "services/ads/StrategyManager.h"
#include "services/backend/OperationsBackend.h"
#include "services/backend/RetryService.h"
#include "services/sdk/AnySDK.h"

using Orvane::Framework::OVLog;
using Orvane::Framework::Event::AdEvent;
using Orvane::Framework::Event::NormalEvent;
using Orvane::Framework::Event::UIEventManager;
using Orvane::Framework::SDK::AnySDK;
using Orvane::Framework::SDK::AnySDKDefine;
using SdkType = AnySDKDefine::SdkType;

namespace {

// Plain integers, because the SDK calls and the type in a result record are integers; as constants
// they also serve as case labels in onAdResult.
constexpr int kRewardVideo = static_cast<int>(SdkType::RewardVideo);
constexpr int kInterstitial = static_cast<int>(SdkType::Interstitial);
constexpr int kSplash = static_cast<int>(SdkType::Splash);
constexpr int kBanner = static_cast<int>(SdkType::Banner);
constexpr int kFeed = static_cast<int>(SdkType::Feed);

std::string SdkTypeName(int type) {
  switch (static_cast<SdkType>(type)) {
    case SdkType::Unknown:
      return "Unknown";
    case SdkType::UserLogin:
      return "UserLogin";
    case SdkType::RewardVideo:
      return "RewardVideo";
    case SdkType::Interstitial:
      return "Interstitial";
    case SdkType::Splash:
      return "Splash";
    case SdkType::Banner:
      return "Banner";
    case SdkType::Feed:
      return "Feed";
  }
  // Reached by a number outside the cases above, so the log still shows which type came.
  return std::to_string(type);
}

// Turns "99_20001" into "20001". The search goes on from the cut, so a match that starts before it
// and is formed by the join is not found. The piece must not be empty, or the loop would never
// end.
std::string RemoveAll(std::string text, std::string_view piece) {
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
    text.erase(at, piece.size());
  return text;
}

StrategyManager& Strategy() { return *StrategyManager::Instance(); }

// The full-screen views under which a closing dialog brings no banner back.
constexpr eUI kFullScreenViews[] = {eUI::Album,
                                    eUI::PlatformEditor,
                                    eUI::PopupDecorationShare,
                                    eUI::PopupPowerUpInfo,
                                    eUI::DailyWheel,
                                    eUI::DailyWheelNew,
                                    eUI::GachaFinal};

}  // namespace

AdManager::~AdManager() {
  // Clears the pointer only if it is this manager's, so one registered later by another manager
  // stays.
  if (UIStation::popupAds == this) UIStation::popupAds = nullptr;
}

AdManager* AdManager::Instance() {
  AdManager* alive = instance_.Get();
  // A manager whose object is being destroyed counts as gone, which lets CreateInstance build its
  // successor without waiting.
  return alive && !alive->gameObject()->IsDestroying() ? alive : nullptr;
}

AdManager* AdManager::CreateInstance() {
  if (AdManager* alive = Instance()) return alive;
  return engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
}

void AdManager::SetSeam(AdManagerSeam seam) { seam_ = std::move(seam); }
void AdManager::ResetSeam() { seam_ = {}; }

// Clears the on-screen flags, the loaded flag and the seam, and leaves instance_ and the request
// flags as they are. Messages are only logged afterwards, until SetSeam is called again.
void AdManager::ResetStatics() {
  bannerShow = false;
  feedShow = false;
  feedLoaded = false;
  ResetSeam();
}

void AdManager::Awake() {
  // A second manager removes itself before it touches instance_, popupAds or the listener, so the
  // first one keeps working. Its listening_ stays false, and OnDestroy then takes nothing away
  // from the first.
  if (Instance() && Instance() != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance_ = this;
  // The popup kit pushes and pops the feed stack for every popup through this manager.
  UIStation::popupAds = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
  // Gives CoolAfterShortVideo a valid start time even if a close arrives before any request.
  timeRVNetworkLoad = engine::GameClock().Now();
  timeInterNetworkLoad = timeRVNetworkLoad;
  Orvane::Framework::Device::Device::Instance()->GameStart();
  UIEventManager::Instance()->AddEventListener(NormalEvent::SDK_AD_RESULT,
                                               ENGINE_BIND(void(std::any), this, AdManager, OnAdResultEvent));
  listening_ = true;
}

void AdManager::OnDestroy() {
  // The delegate is built from the same object and method as in Awake, so that it matches the one
  // added there. The instance check avoids calling on an event manager that has already gone.
  if (listening_ && UIEventManager::HasInstance())
    UIEventManager::Instance()->RemoveEventListener(
        NormalEvent::SDK_AD_RESULT, ENGINE_BIND(void(std::any), this, AdManager, OnAdResultEvent));
  listening_ = false;
  if (instance_.Get() == this) instance_ = nullptr;
  if (UIStation::popupAds == this) UIStation::popupAds = nullptr;
}

// Passes the frame time on to RetryService; these calls stop when this component no longer runs.
void AdManager::Update() { RetryService::Instance()->OnUpdate(engine::Time::deltaTime()); }

void AdManager::FixedUpdate() { Strategy().OnFixedUpdate(); }

// ---- requests -------------------------------------------------------------

void AdManager::showRewarded() {
  OVLog::Info("showRewarded");
  requestRV();
}

void AdManager::requestRV() {
  StrategyManager& strategy = Strategy();
  // A ban is tested before the cool-down, so a banned player sees the ban message even while
  // cooling. The false marks a fixed message; the cooling one below passes true, and PopupTip then
  // counts it down.
  if (strategy.m_bBan) {
    ShowTip(PlayerText(BanTipID, BanTip), false);
    return;
  }
  if (strategy.m_bAdCool) {
    ShowTip(CoolTipText(strategy.AdCoolType() == AdCoolType::Limit, strategy.AdCoolTime()), true);
    return;
  }
  // One rewarded request at a time: the flag stays up until an ERROR or CLOSE result, and further
  // calls in between do nothing.
  if (!strategy.HasStrategy(StrategyType::RewardVideo) || flagRVNetworkLoad) return;
  flagRVNetworkLoad = true;
  // The clock starts at the request, not when the video appears, so loading time counts towards
  // the minimum in CoolAfterShortVideo.
  timeRVNetworkLoad = engine::GameClock().Now();
  OVLog::Info("showRewarded real");
  AnySDK::Instance()->LoadAndShowAd(kRewardVideo, strategy.GetStrategy(StrategyType::RewardVideo), 0);
}

bool AdManager::ShowSplash() {
  // On false no request was sent, so the caller must go on by itself instead of waiting for
  // AD_SPlash_Finish from a splash result.
  if (!Strategy().HasStrategy(StrategyType::Splash)) return false;
  AnySDK::Instance()->LoadAndShowAd(kSplash, Strategy().GetStrategy(StrategyType::Splash), 0);
  return true;
}

void AdManager::ShowBanner() {
  if (!Strategy().HasStrategy(StrategyType::Banner)) return;
  OVLog::Info("开始显示Banner广告");
  AnySDK::Instance()->LoadAndShowAd(kBanner, Strategy().GetStrategy(StrategyType::Banner), 0);
}

void AdManager::HideBanner() {
  // Does nothing unless a SHOW result has set bannerShow, so a repeated call raises no second hide
  // event.
  if (!bannerShow) return;
  AnySDK::Instance()->HideAd(kBanner);
  Raise(AdEvent::AD_Banner_Hide);
  bannerShow = false;
}

void AdManager::PushFeedStack() {
  // The depth grows even when no feed ad is ready, because every pop takes one level off.
  ++_feedStackDeep;
  if (!feedShow && feedLoaded) ShowFeedAd();
}

void AdManager::PopFeedStack() {
  // Going from 2 to 1 returns here and keeps the feed ad; going from 1 to 0 hides it. A pop at 0
  // also goes on to hide and to the banner, and the depth never falls below 0.
  if (_feedStackDeep > 0) {
    --_feedStackDeep;
    if (_feedStackDeep > 0) return;
  }
  HideFeedAd();
  for (eUI view : kFullScreenViews)
    if (UIStation::IsOpen(view)) return;
  ShowBanner();
}

void AdManager::ShowFeedAd() {
  OVLog::Info("开始显示信息流广告");
  AnySDK::Instance()->ShowAd(kFeed);
  // feedShow is not set here but in the SHOW result, which confirms that the feed ad is on screen.
  HideBanner();
}

void AdManager::HideFeedAd() {
  if (!feedShow) return;
  AnySDK::Instance()->HideAd(kFeed);
  // Both flags fall before the events are raised, so a listener that reads them finds the old ad
  // gone when AD_Draw_Request asks for the next one.
  feedShow = false;
  feedLoaded = false;
  Raise(AdEvent::AD_Draw_Hide);
  Raise(AdEvent::AD_Draw_Request);
}

// The feed ad goes first and then the banner. Unlike PopFeedStack this leaves the depth alone and
// brings no banner back.
void AdManager::ClearPopupAd() {
  HideFeedAd();
  HideBanner();
}

void AdManager::requestFeed(engine::RectTransform* drawPanel, engine::Canvas* canvas) {
  if (!Strategy().HasStrategy(StrategyType::Feed) || flagFeedLoading) return;
  flagFeedLoading = true;
  const float units = drawPanel ? drawPanel->rect().height : 0.0f;
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  if (!drawPanel || !canvas)
    OVLog::Warn("AdManager.requestFeed: no feed panel or canvas, the height is a guess");
  // Converts canvas units to pixels and drops the fraction: 200 units at a scale of 1.5 give 300.
  // Without a panel the height is 0, and without a canvas the scale is 1.
  const int height = static_cast<int>(units * scale);
  OVLog::InfoFormat("native height {0}", height);
  AnySDK::Instance()->LoadAd(kFeed, Strategy().GetStrategy(StrategyType::Feed), height);
}

void AdManager::requestInter() {
  // The flag is lowered by an ERROR or CLOSE result, so an interstitial that is loaded but not yet
  // shown is not requested again.
  if (!Strategy().HasStrategy(StrategyType::Interstitial) || flagInterNetworkLoad) return;
  flagInterNetworkLoad = true;
  timeInterNetworkLoad = engine::GameClock().Now();
  AnySDK::Instance()->LoadAd(kInterstitial, Strategy().GetStrategy(StrategyType::Interstitial), 0);
}

// True means that the SDK was asked to show the ad, not that it appeared; the outcome comes later
// as a result.
bool AdManager::showInterstitial() {
  if (!Strategy().HasStrategy(StrategyType::Interstitial)) return false;
  AnySDK::Instance()->ShowAd(kInterstitial);
  return true;
}

// ---- results --------------------------------------------------------------

void AdManager::OnAdResultEvent(std::any payload) {
  // The record is pooled and reused after this call, so only a copy is kept.
  const auto* record = std::any_cast<SDKResultArgs*>(&payload);
  // The cast gives null when the payload holds another type, and the record pointer inside may
  // itself be null; both are dropped here.
  if (!record || !*record) {
    OVLog::Warn("AdManager: SDK_AD_RESULT without a result record");
    return;
  }
  const SDKResultArgs copy = **record;
  onAdResult(copy);
}

void AdManager::onAdResult(const SDKResultArgs& result) {
  engine::Console::Log(
      OVLog::Format("OnAdResult:-----{0}, {1}, {2}", SdkTypeName(result.type), result.Code, result.SdkCode));
  switch (result.type) {
    case kRewardVideo:
      OnRewardVideoResult(result);
      break;
    case kInterstitial:
      OnInterstitialResult(result);
      break;
    case kSplash:
      OnSplashResult(result);
      break;
    case kBanner:
      OnBannerResult(result);
      break;
    case kFeed:
      OnFeedResult(result);
      break;
    default:
      break;
  }
}

void AdManager::OnRewardVideoResult(const SDKResultArgs& result) {
  switch (result.Code) {
    case AnySDKDefine::SDK_AD_RESULT_LOAD:
      OVLog::Info("激励广告加载完成，可以展示广告");
      break;
    case AnySDKDefine::SDK_AD_RESULT_SHOW:
      OVLog::Info("展示激励广告");
      // A second show report while paused must not save the 0 as the scale to return to.
      if (!timePausedByVideo_) currentTimeScale = engine::Time::timeScale();
      engine::Time::SetTimeScale(0);
      timePausedByVideo_ = true;
      ReportShow(AdTypeReward);
      break;
    case AnySDKDefine::SDK_AD_RESULT_ERROR: {
      const std::string text = RemoveAll(result.SdkCode, "99_");
      // The code is searched for inside the text, so it is found with or without other characters
      // around it. The cool-down is set before the tip below goes out.
      if (text.find("20001") != std::string::npos) {
        const int seconds =
            Setting::DefineConfigMgr::SupportOfflineVersion() ? COOL_20001_OFFLINE : COOL_20001;
        Strategy().SetCool(seconds, static_cast<int>(AdCoolType::Ad));
        OperationsBackend::Send20001Report();
      }
      // The stored text uses the built-in wording, while the player gets the localized one.
      ADErrorTip = std::string(RewardFailTip) + text;
      ShowTip(PlayerText(RewardFailTipID, RewardFailTip) + text, false);
      // The bit must be set before BanCheck, which would otherwise miss the failure that completes
      // the set.
      adErrorFlag |= ADErrorFlag_Reward;
      BanCheck();
      OVLog::Info(std::string(RewardFailTip) + ": " + text + " - " + result.SdkMsg);
      engine::Console::Log("_rewarded failed to load ");
      // A video that fails after it was shown never sends its close, so game time comes back here.
      if (timePausedByVideo_) RestoreTimeScale();
      // Lets the next requestRV through, unless the cool-down or ban set above stops it first.
      flagRVNetworkLoad = false;
      break;
    }
    case AnySDKDefine::SDK_AD_RESULT_CLICK:
      OVLog::Info("点击激励广告");
      ReportClick(AdTypeReward);
      break;
    case AnySDKDefine::SDK_AD_RESULT_CACHE:
      OVLog::Info("激励广告缓存完成，可以安全地展示广告");
      engine::Console::Log("_rewarded loaded ");
      ADErrorTip.clear();
      break;
    case AnySDKDefine::SDK_AD_RESULT_CLOSE:
      OVLog::Info("激励广告关闭！");
      RestoreTimeScale();
      ReportShowEnd(AdTypeReward);
      engine::Console::Log("_rewarded video closed");
      CoolAfterShortVideo();
      flagRVNetworkLoad = false;
      break;
    case AnySDKDefine::SDK_AD_RESULT_REWARD:
      OVLog::Info("激励广告播放完成，给奖励！");
      engine::Console::Log("_rewarded video GIVING REWARD to user ");
      // The reward depends on a registered callback, but the use is counted and the view is
      // reported either way.
      if (AdsSystem::HasInstance() && AdsSystem::Instance()->AdsCallBack)
        AdsSystem::Instance()->AdsCallBack->AdsRewardedEvent();
      Strategy().ConsumeRVTime();
      OperationsBackend::SendViewAdReport();
      break;
    default:
      break;
  }
}

void AdManager::RestoreTimeScale() {
  // A saved 0 would leave the game frozen after the video, so it becomes 1; other values come back
  // unchanged.
  if (currentTimeScale == 0) currentTimeScale = 1;
  engine::Time::SetTimeScale(currentTimeScale);
  timePausedByVideo_ = false;
}

void AdManager::CoolAfterShortVideo() {
  if (!StrategyManager::IsCoolEnable()) return;
  // Measures from the request to the close. The cool-down is the rest of the minimum in whole
  // seconds, so 7.8 s left become 7. It goes by time alone and does not ask whether the reward was
  // given.
  const double elapsed = (engine::GameClock().Now() - timeRVNetworkLoad).TotalSeconds();
  if (elapsed < StrategyManager::MIN_VIDEO_SECONDS)
    Strategy().SetCool(static_cast<int>(StrategyManager::MIN_VIDEO_SECONDS - elapsed),
                       static_cast<int>(AdCoolType::Limit));
}

void AdManager::BanCheck() {
  // Needs every bit of ADErrorFlag_All and a held account. The bits add up over separate requests,
  // so the failures need not come together.
  if ((adErrorFlag & ADErrorFlag_All) != ADErrorFlag_All || !OperationsBackend::HasHeldAccount()) return;
  OVLog::Info("AdManager: every ad kind failed, the account is reported");
  OperationsBackend::SendBanReport();
  // The report turns ads off through the backend's hooks; set here too, so it holds however those are wired.
  Strategy().SetAdEnable(false);
  Strategy().SetBan(true);
}

void AdManager::OnInterstitialResult(const SDKResultArgs& result) {
  switch (result.Code) {
    case AnySDKDefine::SDK_AD_RESULT_LOAD:
      OVLog::Info("插屏广告加载完毕");
      break;
    case AnySDKDefine::SDK_AD_RESULT_SHOW:
      OVLog::Info("展示插屏广告！");
      ReportShow(AdTypeInter);
      break;
    case AnySDKDefine::SDK_AD_RESULT_ERROR:
      OVLog::InfoFormat("插屏广告展示失败 {0}, {1}", result.SdkCode, result.SdkMsg);
      // The error frees the flag but schedules no new request. Unlike the other kinds, it sets no
      // bit in adErrorFlag.
      flagInterNetworkLoad = false;
      break;
    case AnySDKDefine::SDK_AD_RESULT_CLICK:
      OVLog::Info("点击插屏广告");
      ReportClick(AdTypeInter);
      break;
    case AnySDKDefine::SDK_AD_RESULT_CLOSE:
      OVLog::Info("插屏广告关闭！");
      ReportShowEnd(AdTypeInter);
      // Must be lowered before the delayed request runs, or requestInter would return at its flag
      // check.
      flagInterNetworkLoad = false;
      StartSequence(RequestInterLater());
      break;
    default:
      break;
  }
}

engine::Sequence AdManager::RequestInterLater() {
  // Waits in real time, so a game time scale of 0 does not hold the next request back.
  co_await engine::WaitRealSeconds(INTER_REQUEST_DELAY);
  requestInter();
}

void AdManager::OnBannerResult(const SDKResultArgs& result) {
  switch (result.Code) {
    case AnySDKDefine::SDK_AD_RESULT_LOAD:
      OVLog::Info("Banner广告加载完成");
      break;
    case AnySDKDefine::SDK_AD_RESULT_SHOW:
      OVLog::Info("展示Banner广告");
      ReportShow(AdTypeBanner);
      Raise(AdEvent::AD_Banner_Show);
      bannerShow = true;
      break;
    case AnySDKDefine::SDK_AD_RESULT_ERROR:
      OVLog::InfoFormat("Banner广告加载失败: {0} - {1}", result.Code, result.SdkMsg);
      adErrorFlag |= ADErrorFlag_Banner;
      BanCheck();
      // Raised even if the banner never appeared, so listeners get the same event for a failed
      // load as for a close.
      Raise(AdEvent::AD_Banner_Hide);
      bannerShow = false;
      break;
    case AnySDKDefine::SDK_AD_RESULT_CLICK:
      OVLog::Info("点击Banner广告");
      ReportClick(AdTypeBanner);
      break;
    case AnySDKDefine::SDK_AD_RESULT_CLOSE:
      OVLog::Info("Banner广告关闭！");
      ReportShowEnd(AdTypeBanner);
      Raise(AdEvent::AD_Banner_Hide);
      bannerShow = false;
      break;
    default:
      break;
  }
}

void AdManager::OnSplashResult(const SDKResultArgs& result) {
  switch (result.Code) {
    case AnySDKDefine::SDK_AD_RESULT_LOAD:
      OVLog::Info("开屏广告加载完成");
      break;
    case AnySDKDefine::SDK_AD_RESULT_SHOW:
      OVLog::Info("展示开屏广告");
      ReportShow(AdTypeSplash);
      // The banner must not stay up under the splash; FinishSplash brings it back through
      // PopFeedStack.
      HideBanner();
      break;
    case AnySDKDefine::SDK_AD_RESULT_ERROR:
      OVLog::InfoFormat("开屏广告加载失败: {0} - {1}", result.Code, result.SdkMsg);
      adErrorFlag |= ADErrorFlag_Splash;
      // Runs before FinishSplash, so a ban is in place when that asks for new ads.
      BanCheck();
      FinishSplash();
      break;
    case AnySDKDefine::SDK_AD_RESULT_CLICK:
      OVLog::Info("点击开屏广告");
      ReportClick(AdTypeSplash);
      break;
    case AnySDKDefine::SDK_AD_RESULT_CLOSE:
      OVLog::Info("开屏广告关闭！");
      ReportShowEnd(AdTypeSplash);
      FinishSplash();
      break;
    default:
      break;
  }
}

// Called after a close and after an error, so whoever waits for AD_SPlash_Finish goes on in both
// cases. At depth 0 the pop leads straight to the banner, unless a full-screen view is open.
void AdManager::FinishSplash() {
  Raise(AdEvent::AD_Draw_Request);
  Raise(AdEvent::AD_SPlash_Finish);
  PopFeedStack();
}

void AdManager::OnFeedResult(const SDKResultArgs& result) {
  // Lowered for every feed result, whatever its code, so requestFeed can send again.
  flagFeedLoading = false;
  switch (result.Code) {
    case AnySDKDefine::SDK_AD_RESULT_LOAD:
      OVLog::Info("信息流广告加载完毕");
      // Loading alone shows nothing; the ad waits until PushFeedStack finds this flag set.
      feedLoaded = true;
      break;
    case AnySDKDefine::SDK_AD_RESULT_SHOW:
      OVLog::Info("展示信息流广告");
      ReportShow(AdTypeFeed);
      feedShow = true;
      Raise(AdEvent::AD_Draw_Show);
      break;
    case AnySDKDefine::SDK_AD_RESULT_ERROR:
      OVLog::InfoFormat("信息流广告展示失败 {0}, {1}", result.SdkCode, result.SdkMsg);
      adErrorFlag |= ADErrorFlag_Feed;
      BanCheck();
      break;
    case AnySDKDefine::SDK_AD_RESULT_CLICK:
      OVLog::Info("点击信息流广告");
      ReportClick(AdTypeFeed);
      break;
    case AnySDKDefine::SDK_AD_RESULT_CLOSE:
      OVLog::Info("信息流广告关闭！");
      ReportShowEnd(AdTypeFeed);
      Raise(AdEvent::AD_Draw_Hide);
      break;
    default:
      break;
  }
}

// ---- helpers --------------------------------------------------------------

std::string AdManager::PlayerText(std::string_view textID, std::string_view builtIn) {
  std::string text = LocalizationSource::Text(std::string(textID));
  // An empty translation counts as missing, so the player gets the built-in wording instead of a
  // blank message.
  return text.empty() ? std::string(builtIn) : text;
}

// Shared with PopupTip, which calls it again while the popup is open, so the first message and the
// countdown have the same wording.
std::string AdManager::CoolTipText(bool limitCool, int seconds) {
  const std::string format =
      limitCool ? PlayerText(CoolLimitTipID, CoolLimitTip) : PlayerText(CoolAdTipID, CoolAdTip);
  return OVLog::Format(format, seconds);
}

void AdManager::ShowTip(const std::string& tip, bool isCooling) {
  OVLog::InfoFormat("AdManager tip: {0}", tip);
  // Without a seam the message only reaches the log.
  if (seam_.ShowTip) seam_.ShowTip(tip, isCooling);
}

void AdManager::Raise(int eventId) { UIEventManager::Instance()->RaiseUIEvent(eventId); }

void AdManager::ReportShow(std::string_view adType) {
  AnySDK::Instance()->AdShow(std::string(adType), std::string(AdPositionType), std::string(AdPosition));
}

void AdManager::ReportClick(std::string_view adType) {
  AnySDK::Instance()->AdButtonClick(std::string(adType), std::string(AdPositionType),
                                    std::string(AdPosition));
}

// Passes the same result text however the ad ended, so these reports do not tell a full view from
// an early close.
void AdManager::ReportShowEnd(std::string_view adType) {
  AnySDK::Instance()->AdShowEnd(std::string(adType), std::string(AdPositionType), std::string(AdPosition),
                                std::string(AdShowEndResult));
}
