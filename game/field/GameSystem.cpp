#include "game/field/GameSystem.h"

#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"

void GameSystem::Awake() {
  if (!PlayerPrefsSystem::IsLoading()) {
    engine::SceneManager::LoadScene(StartupSceneBuildIndex);
    return;
  }
  initialised_ = true;
}
