#pragma once
// The work of the start-up sequence that belongs to later layers (screen
// fitting, resources, the player record, the loading bar, advertisements,
// preloading). The game layer supplies the real steps; the defaults do
// nothing, so the sequence itself can run and be tested on its own.

#include "engine/sequence/Sequence.h"

class StartupSteps {
 public:
  virtual ~StartupSteps() = default;
  virtual void ApplyScreenRatio() {}
  virtual void InitializeResources() {}
  virtual void InitializePlayerData() {}
  // Advances the loading bar by `increment` over `duration` seconds.
  virtual void MoveLoadingBar(float /*increment*/, float /*duration*/) {}
  virtual engine::Sequence InitAds() { co_return; }
  virtual engine::Sequence PreLoadAnimate() { co_return; }
};
