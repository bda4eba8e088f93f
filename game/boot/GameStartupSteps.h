#pragma once
// The start-up work of the game's own subsystems, handed to AwakeSystem.
// Subsystems that are not in the game yet are marked where they plug in.

#include "framework/startup/StartupSteps.h"

class GameStartupSteps : public StartupSteps {
 public:
  void ApplyScreenRatio() override;
  void InitializeResources() override;
  void InitializePlayerData() override;
  void MoveLoadingBar(float increment, float duration) override;
  engine::Sequence InitAds() override;
  engine::Sequence PreLoadAnimate() override;
};
