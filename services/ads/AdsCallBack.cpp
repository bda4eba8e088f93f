/*
 * Logs each moment of a rewarded video and runs the caller's slot for it, all through one helper.
 */
#include "services/ads/AdsCallBack.h"

#include "engine/core/Console.h"

void AdsCallBack::Fire(const char* name, const Action& action) {
  engine::Console::Log(name);
  // An empty slot is the normal case, since callers usually set only the reward. The name is
  // logged first, so it appears either way.
  if (action) action();
}

void AdsCallBack::AdsOpenedEvent() const { Fire("AdsOpenedEvent", OpenedEvent); }
void AdsCallBack::AdsClosedEvent() const { Fire("AdsClosedEvent", ClosedEvent); }
void AdsCallBack::AdsAvailabilityChangedEvent(bool /*available*/) const {
  Fire("AdsAvailabilityChangedEvent", AvailabilityChangedEvent);
}
void AdsCallBack::AdsStartedEvent() const { Fire("AdsStartedEvent", StartedEvent); }
void AdsCallBack::AdsEndedEvent() const { Fire("AdsEndedEvent", EndedEvent); }
void AdsCallBack::AdsRewardedEvent() const { Fire("AdsRewardedEvent", RewardedEvent); }
void AdsCallBack::AdsShowFailedEvent() const { Fire("AdsShowFailedEvent", ShowFailedEvent); }
