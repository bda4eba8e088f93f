#pragma once
// The main scene's controller. For now it guards the scene (opened without
// the start-up sequence, i.e. the IsLoading flag unset, it sends the player
// back to the start-up scene and does nothing else) and keeps progress safe:
// when the app is paused or closed it stamps the stage's leave time and
// saves the record.

#include "framework/singleton/SingletonMono.h"

class GameSystem : public SingletonMono<GameSystem> {
 public:
  static constexpr int StartupSceneBuildIndex = 0;
  bool Initialised() const { return initialised_; }

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void SaveOnLeave();
  bool initialised_ = false;
};
