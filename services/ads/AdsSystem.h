#pragma once
// The entry through which game code asks for a rewarded video. The caller
// hands a callback record with its reward in RewardedEvent; the record is
// kept until the next request, and every reward report of the plug-in runs
// the record kept last. The reward never runs for a refused request (ban,
// cool-down, no strategy or allowance, a video already asked for).
//
// The desktop build is the development environment: without a phone plug-in
// (the standalone SDK) there is no video to watch, so the reward runs at once
// and every video button works for a desktop player. With a plug-in (the
// phone's, or the scripted `--plugin fake:` one) the real path runs: show,
// time scale 0, reward or none, close.
// Survives scene changes. Main thread only.

#include <optional>

#include "engine/sequence/Sequence.h"
#include "framework/singleton/SingletonMono.h"
#include "services/ads/AdsCallBack.h"

class AdsSystem : public SingletonMono<AdsSystem> {
 public:
  bool IsInit = false;
  // The record of the last request; nothing before the first.
  std::optional<::AdsCallBack> AdsCallBack;

  // The start-up step: marks the system ready and ends at once.
  engine::Sequence Init();

  // Keeps the record (replacing the previous one) and asks the ad manager for a video.
  void ShowRewardVideo(::AdsCallBack adsCallBack);
  // A request whose only wish is the reward; the form the game's screens use.
  void ShowRewardVideo(engine::Delegate<void()> onReward);

  // The desktop build without a plug-in (no SDKPlugin class on the native bridge) is the development
  // environment, where no video can play.
  static bool IsDevelopmentEnvironment();
  // Whether ShowRewardVideo grants at once in the development environment. Tests of the video path turn it
  // off.
  static inline bool GrantAtOnceInDevelopment = true;

 protected:
  void Awake() override;
};
