#include <optional>
#include <vector>

#include "framework/log/OVLog.h"
#include "game/field/GameSystem.h"
#include "game/field/box/Box.h"
#include "game/field/cat/Cat.h"
#include "game/field/platform/Platform.h"
#include "game/field/platform/PlatformManager.h"
#include "game/progress/tutorial/TutorialSeams.h"

// The play field as the tutorial sees it: the platform manager for boxes,
// cats and the T2 platform, the game system for the touch filter, the
// buttons, the box cloner, the starter pack's timer and the camera. Each
// reaches its manager at the moment of the call, so a manager rebuilt with
// a new scene is the one used.
void LinkTutorialField(TutorialSeams& seams) {
  seams.TutorialCloneBox = [](engine::Vector2 location, eBoxType boxType) {
    PlatformManager::Instance()->TutorialCloneBox(location.x, location.y, boxType);
  };
  seams.BoxFingerPosition = [](engine::Vector2 location) -> std::optional<engine::Vector3> {
    Platform* platform = PlatformManager::Instance()->GetPlatform(location);
    if (!platform || !platform->Box()) return std::nullopt;
    return platform->Box()->FingerPosition();
  };
  seams.CatFingerPositions = [] {
    std::vector<engine::Vector3> positions;
    for (const Cat* cat : PlatformManager::Instance()->GetCats(2))
      if (cat) positions.push_back(cat->FingerPosition());
    return positions;
  };
  seams.ShowTutorialOnPlatform = [](eTutorialStep step, engine::Vector2 location) {
    PlatformManager::Instance()->ShowTutorialOnPlatform(step, location.x, location.y);
  };
  seams.SetAllNormalLayer = [] { PlatformManager::Instance()->SetAllNormalLayer(); };
  seams.SetEventMask = [](int mask) { GameSystem::Instance()->Set_P2D_Raycaster_EventMask(mask); };
  seams.ActiveButtons = [] { GameSystem::Instance()->ActiveButtons(); };
  seams.SetBoxClonerSetNowState = [] { GameSystem::Instance()->SetBoxClonerSetNowState(); };
  seams.StartNoobPack = [] { GameSystem::Instance()->StartNoobPack(); };
  seams.CameraSize = [] { return GameSystem::Instance()->CameraSize(); };
}
