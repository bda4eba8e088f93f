#pragma once
// Base of the tutorial tests: a headless engine (fixed frames of 1/45 s, a
// virtual clock, in-memory preferences), a fresh player record whose loading
// hands step and tips to the tutorial as the game's start-up does, the fake
// field in the tutorial's seams, a finger template filed where the game
// loads it from, and every logged line recorded. Everything is put back
// afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "FakeTutorialField.h"
#include "content/resources/ResourceStation.h"
#include "content/ui/UIStation.h"
#include "engine/animation/Animator.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/template/Template.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/save/PlayerDataRules.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/save/SLMaster.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "support/HeadlessEngine.h"
#include "support/RecordingLogger.h"

namespace tutorial_test {

// The finger as the game's content has it: an animated figure with the states "Click" and "Drag", drawn
// by its ring and its hand.
inline constexpr std::string_view kFingerTemplate = R"({
  "name": "FingerClick",
  "transform": {"position": [0, 0]},
  "components": [{"type": "Animator",
    "clips": [{"name": "Click", "duration": 0.4, "tracks": []}, {"name": "Drag", "duration": 1, "tracks": []}],
    "controller": {"defaultState": "Click", "states": [
      {"name": "Click", "clip": "Click", "loop": true}, {"name": "Drag", "clip": "Drag", "loop": true}]}}],
  "children": [
    {"name": "Ring", "components": [{"type": "SpriteRenderer", "sortingLayerName": "MainUI", "sortingOrder": 20}]},
    {"name": "Hand", "components": [{"type": "SpriteRenderer", "sortingLayerName": "MainUI", "sortingOrder": 21}]}]
})";

// The record start-up's hand-over to the tutorial, as the game installs it.
class TutorialRules : public PlayerDataRules {
 public:
  void InitializeTutorial(PlayerData& data) override { TutorialSystem::Instance()->Initialize(data); }
};

class TutorialFixture : public ::testing::Test {
 protected:
  // Frames of 1/45 s: 20 frames stay short of the 0.5 s delay, 25 frames pass it.
  static constexpr int kBeforeDelay = 20;
  static constexpr int kAfterDelay = 25;

  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>(test::HeadlessConfig());
    SLMaster::SetUseFileSaves(false);
    PlayerPrefsSystem::SetIsNewData(false);
    PlayerPrefsSystem::SetIsDelete(false);
    logger_ = std::make_shared<test::RecordingLogger>();
    Orvane::Framework::OVLog::Init(logger_);
    Tutorial().ResetForTests();
    field.InstallInto(Tutorial().Seams());
    PlayerDataSystem::Instance()->SetRules(std::make_shared<TutorialRules>());
    PlayerDataSystem::Instance()->Initialize();
    ResourceStation::AddTemplate(ResourceStation::Key(eBundle::other, "FingerClick"),
                                 std::make_shared<const engine::TemplateData>(
                                     engine::Template::Parse(kFingerTemplate, "FingerClick")));
  }

  void TearDown() override {
    Tutorial().ResetForTests();
    UIStation::ResetForTests();
    ResourceStation::ResetForTests();
    PlayerDataSystem::Instance()->SetRules(nullptr);
    Orvane::Framework::OVLog::Uninstall();
    engine_.reset();
  }

  static TutorialSystem& Tutorial() { return *TutorialSystem::Instance(); }
  void Frames(int count) { test::RunFrames(*engine_, count); }

  // Starts the game again: the record is loaded from its saved slots and handed to the tutorial.
  void Restart() {
    Tutorial().ResetForTests();
    field.InstallInto(Tutorial().Seams());
    PlayerDataSystem::Instance()->Initialize();
  }
  // What the saved slots hold now.
  static PlayerData Saved() { return SLMaster::GetSLMaster()->Load(); }

  // A record that starts with this step and these tips, as if saved by an earlier run.
  void StartWith(eTutorialStep step, eFeatureTip tips) {
    PlayerDataSystem::Instance()->SetStep(step);
    PlayerDataSystem::Instance()->SetTip(tips);
    Restart();
    field = FakeTutorialField{};
    field.InstallInto(Tutorial().Seams());
    logger_->lines.clear();
  }

  bool Logged(std::string_view line) const {
    for (const auto& logged : logger_->lines)
      if (logged.text == line) return true;
    return false;
  }
  bool LoggedFragment(std::string_view fragment) const {
    for (const auto& logged : logger_->lines)
      if (logged.text.find(fragment) != std::string::npos) return true;
    return false;
  }

  engine::Animator* FingerAnimator() const {
    engine::GameObject* finger = Tutorial().Finger();
    return finger ? finger->GetComponentInChildren<engine::Animator>(true) : nullptr;
  }

  FakeTutorialField field;
  std::shared_ptr<test::RecordingLogger> logger_;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace tutorial_test
