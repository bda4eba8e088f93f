#pragma once
// The main scene's controller. For now it guards the scene: opened without
// the start-up sequence (the preferences flag IsLoading unset), it sends the
// player back to the start-up scene and does nothing else.

#include "framework/singleton/SingletonMono.h"

class GameSystem : public SingletonMono<GameSystem> {
 public:
  static constexpr int StartupSceneBuildIndex = 0;
  bool Initialised() const { return initialised_; }

 protected:
  void Awake() override;

 private:
  bool initialised_ = false;
};
