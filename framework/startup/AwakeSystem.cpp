/*
 * Runs start-up as one coroutine launched by Start; each co_await hands control back to the
 * engine, spreading the work over frames before the main scene loads.
 */
#include "framework/startup/AwakeSystem.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/prefs/PlayerPrefsSystem.h"

// A null argument is replaced by the do-nothing defaults, so Run can use steps_ unchecked.
AwakeSystem::AwakeSystem(std::unique_ptr<StartupSteps> steps)
    : steps_(steps ? std::move(steps) : std::make_unique<StartupSteps>()) {}

void AwakeSystem::Start() { StartSequence(Run()); }

engine::Sequence AwakeSystem::Run() {
  steps_->ApplyScreenRatio();
  engine::Time::SetTargetFrameRate(45);
  co_await engine::NextFrame();

  steps_->InitializeResources();
  steps_->InitializePlayerData();
  CheckLanguage();
  steps_->MoveLoadingBar(0.05f, 0.1f);
  co_await engine::NextFrame();

  // Advertisements and the animation preload run side by side.
  const engine::SequenceHandle ads = StartSequence(steps_->InitAds());
  // Started before either wait begins, so the two overlap; the waits then hold the scene change
  // until both have ended.
  const engine::SequenceHandle preload = StartSequence(steps_->PreLoadAnimate());
  co_await engine::WaitFor(ads);
  co_await engine::WaitFor(preload);

  PlayerPrefsSystem::SetIsLoading(true);
  co_await engine::NextFrame();

  finished_ = true;
  engine::SceneManager::LoadScene(MainSceneBuildIndex);
}

eLanguage AwakeSystem::LanguageFor(engine::SystemLanguage language) {
  switch (language) {
    case engine::SystemLanguage::Chinese:
    // Chinese with no script given counts as Traditional; a language without a case falls back to
    // EN.
    case engine::SystemLanguage::ChineseTraditional:
      return eLanguage::ZH_TW;
    case engine::SystemLanguage::ChineseSimplified:
      return eLanguage::ZH_CH;
    case engine::SystemLanguage::Japanese:
      return eLanguage::JA;
    default:
      return eLanguage::EN;
  }
}

void AwakeSystem::CheckLanguage() {
  PlayerPrefsSystem::SetNowLanguage(LanguageFor(engine::SystemLanguageInfo::Get()));
}
