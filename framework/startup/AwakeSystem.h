#pragma once
// The start-up sequencer of the first scene: fits the screen, sets the frame
// rate, brings up resources and the player record, picks the language from
// the device, runs the advertisement set-up and the animation preload side by
// side, then opens the main scene.

#include <memory>

#include "engine/core/Component.h"
#include "engine/platform/SystemLanguage.h"
#include "framework/prefs/eLanguage.h"
#include "framework/startup/StartupSteps.h"

class AwakeSystem : public engine::Component {
 public:
  static constexpr int MainSceneBuildIndex = 1;

  explicit AwakeSystem(std::unique_ptr<StartupSteps> steps = nullptr);

  // Maps the device language to the stored display language (runs on every start).
  static void CheckLanguage();
  static eLanguage LanguageFor(engine::SystemLanguage language);

  bool Finished() const { return finished_; }

 protected:
  void Start() override;

 private:
  engine::Sequence Run();

  std::unique_ptr<StartupSteps> steps_;
  bool finished_ = false;
};
