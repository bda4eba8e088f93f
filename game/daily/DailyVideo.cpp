#include "game/daily/DailyVideo.h"

#include "engine/platform/NativeBridge.h"
#include "framework/device/NativePlugin.h"
#include "services/ads/AdsSystem.h"

// Looks the plug-in class up on each call, so the answer is not cached.
bool DailyVideo::GrantsAtOnce() {
  return !engine::NativeBridge::FindClass(Orvane::Framework::Device::NativePlugin::SDKPlugin);
}

void DailyVideo::Watch(engine::Delegate<void()> onReward) {
  if (GrantsAtOnce()) {
    // An empty delegate is skipped, since there is nothing to grant.
    if (onReward) onReward();
    return;
  }
  AdsSystem::Instance()->ShowRewardVideo(std::move(onReward));
}
