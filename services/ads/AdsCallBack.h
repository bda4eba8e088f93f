#pragma once
// What a caller of a rewarded video wants done at each moment of the video.
// Callers put their reward into RewardedEvent and leave the other slots
// empty; the ad manager fires only AdsRewardedEvent, and only when the
// plug-in reports the reward. Each firing operation writes its own name to
// the engine console and runs its slot when one is set.

#include "engine/core/Delegate.h"

class AdsCallBack {
 public:
  using Action = engine::Delegate<void()>;

  Action OpenedEvent;
  Action ClosedEvent;
  Action AvailabilityChangedEvent;
  Action StartedEvent;
  Action EndedEvent;
  Action RewardedEvent;
  Action ShowFailedEvent;

  void AdsOpenedEvent() const;
  void AdsClosedEvent() const;
  // The availability is not passed on: the slot takes no argument.
  void AdsAvailabilityChangedEvent(bool available) const;
  void AdsStartedEvent() const;
  void AdsEndedEvent() const;
  void AdsRewardedEvent() const;
  void AdsShowFailedEvent() const;

 private:
  static void Fire(const char* name, const Action& action);
};
