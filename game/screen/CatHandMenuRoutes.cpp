#include "game/screen/CatHandMenuRoutes.h"

#include "content/sound/MusicSystem.h"
#include "content/ui/UIStation.h"
#include "content/ui/aUIAttribute.h"
#include "framework/log/OVLog.h"
#include "game/collection/ShareControl.h"
#include "game/collection/editor/PlatformEditor.h"
#include "services/analytics/AnalyticsSystem.h"

using Orvane::Framework::OVLog;

void CatHandMenuRoutes::PlaySound(SoundName sound) { MusicSystem::Instance()->PlaySound(sound); }

void CatHandMenuRoutes::ShowPopup(eUI ui) {
  // A popup the game has opens; one from a feature still to come is logged as not in the game yet.
  if (!UIStation::HasPopupClass(ui)) {
    LogNotInGame(std::string(aUIAttribute::GetFileName(ui)));
    return;
  }
  if (GUIBase* popup = UIStation::Canvas(ui)) popup->Show();
}

void CatHandMenuRoutes::ShowEditor() {
  if (PlatformEditor* editor = UIStation::Canvas<PlatformEditor>(); editor && !editor->IsOpen())
    editor->Show();
}

void CatHandMenuRoutes::ShareMainScreen() {
  AnalyticsSystem::CatHandShare();
  ShareControl::MainShare();
}

void CatHandMenuRoutes::LogNotInGame(const std::string& what) {
  OVLog::InfoFormat("CatHandMenu: {0} is not in the game yet", what);
}
