#include "game/field/GameSystem.h"

#include "content/preload/PreLoadSystem.h"
#include "engine/time/GameClock.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/save/PlayerDataSystem.h"

void GameSystem::Awake() {
  if (!PlayerPrefsSystem::IsLoading()) {
    engine::SceneManager::LoadScene(StartupSceneBuildIndex);
    return;
  }
  initialised_ = true;
  // Everything the scene will draw or play is read from the bundles while the loading bar shows.
  PreLoadSystem::PreLoad();
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  if (record->LoadFailedNotice()) {
    // Until the message popup exists, the notice goes to the log; the texts were kept aside.
    Orvane::Framework::OVLog::Error(record->LoadFailedMessage());
    record->ClearLoadFailedNotice();
  }
}

void GameSystem::OnApplicationPause(bool paused) {
  if (paused) SaveOnLeave();
}

void GameSystem::OnApplicationQuit() { SaveOnLeave(); }

void GameSystem::SaveOnLeave() {
  if (!initialised_) return;
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  record->SetLeaveStageTime(engine::GameClock().Now());
  record->Save();
}
