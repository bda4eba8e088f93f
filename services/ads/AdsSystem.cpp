/*
 * Stores the caller's callback record, then either runs its reward on the spot or hands the
 * request to the ad manager.
 */
#include "services/ads/AdsSystem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/NativeBridge.h"
#include "framework/device/NativePlugin.h"
#include "framework/log/OVLog.h"
#include "services/ads/AdManager.h"

using Orvane::Framework::OVLog;

void AdsSystem::Awake() { engine::GameObject::DontDestroyOnLoad(gameObject()); }

engine::Sequence AdsSystem::Init() {
  IsInit = true;
  co_return;
}

bool AdsSystem::IsDevelopmentEnvironment() {
  return !engine::NativeBridge::FindClass(Orvane::Framework::Device::NativePlugin::SDKPlugin);
}

void AdsSystem::ShowRewardVideo(::AdsCallBack adsCallBack) {
  // Stored before either path runs, because showRewarded takes no argument; even a request that
  // stops below has already replaced the previous record.
  AdsCallBack = std::move(adsCallBack);
  if (GrantAtOnceInDevelopment && IsDevelopmentEnvironment()) {
    OVLog::Info("AdsSystem: the development environment grants the rewarded video at once");
    AdsCallBack->AdsRewardedEvent();
    return;
  }
  AdManager* manager = AdManager::Instance();
  if (!manager) {
    OVLog::Warn("AdsSystem.ShowRewardVideo: no ad manager, the video is not asked for");
    return;
  }
  manager->showRewarded();
}

// Wraps the lone delegate in a record with the other slots empty. Inside this class the member
// AdsCallBack hides the type's name, hence the leading ::.
void AdsSystem::ShowRewardVideo(engine::Delegate<void()> onReward) {
  ::AdsCallBack record;
  record.RewardedEvent = std::move(onReward);
  ShowRewardVideo(std::move(record));
}
