#include "services/login/SceneLoader.h"

#include "content/resources/LoadingBar.h"
#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

void SceneLoader::Slider(float increment, float duration) { LoadingBar::Slider(increment, duration); }

void SceneLoader::StartLogin() {
  UserLogin = false;
  OVLog::Info("SceneLoader: start-up finished");
}

void SceneLoader::Reset() {
  Initializing = true;
  UserLogin = true;
}
