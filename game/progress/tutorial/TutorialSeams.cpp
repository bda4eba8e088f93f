/*
 * Builds the two ready-made sets of tutorial hooks. Neutral gives each member a stub that logs its
 * own name, and those with a result also answer with an empty one, so a hook can be called before
 * its feature has plugged in. Defaults starts from that set and overwrites the members that have a
 * real target.
 */
#include "game/progress/tutorial/TutorialSeams.h"

#include <string_view>

#include "content/ui/UIStation.h"
#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

namespace {

void NotLinked(std::string_view hook) {
  OVLog::DebugFormat("TutorialSeams: {0} is not linked, nothing done", hook);
}

}  // namespace

TutorialSeams TutorialSeams::Neutral() {
  TutorialSeams seams;
  seams.TutorialCloneBox = [](engine::Vector2, eBoxType) { NotLinked("TutorialCloneBox"); };
  // An empty answer makes TutorialSystem log a warning and hide the finger instead of pointing it
  // at nothing.
  seams.BoxFingerPosition = [](engine::Vector2) -> std::optional<engine::Vector3> {
    NotLinked("BoxFingerPosition");
    return std::nullopt;
  };
  seams.CatFingerPositions = [] {
    NotLinked("CatFingerPositions");
    return std::vector<engine::Vector3>{};
  };
  seams.ShowTutorialOnPlatform = [](eTutorialStep, engine::Vector2) { NotLinked("ShowTutorialOnPlatform"); };
  seams.SetAllNormalLayer = [] { NotLinked("SetAllNormalLayer"); };
  seams.SetEventMask = [](int) { NotLinked("SetEventMask"); };
  seams.ActiveButtons = [] { NotLinked("ActiveButtons"); };
  seams.SetBoxClonerSetNowState = [] { NotLinked("SetBoxClonerSetNowState"); };
  seams.StartNoobPack = [] { NotLinked("StartNoobPack"); };
  seams.CameraSize = [] {
    NotLinked("CameraSize");
    return 0.0f;
  };
  seams.SetEditorNormalMode = [] { NotLinked("SetEditorNormalMode"); };
  seams.SetSquareBtnTutorial = [] { NotLinked("SetSquareBtnTutorial"); };
  seams.SetAchievementMode = [] { NotLinked("SetAchievementMode"); };
  seams.CanBuyNoobPack = [] {
    NotLinked("CanBuyNoobPack");
    return false;
  };
  seams.ShowDailyDrop = [] { NotLinked("ShowDailyDrop"); };
  seams.NoobPackPopShow = [] { NotLinked("NoobPackPopShow"); };
  return seams;
}

TutorialSeams TutorialSeams::Defaults() {
  TutorialSeams seams = Neutral();
  // Must follow Neutral, which would otherwise replace the links again. Members the link leaves
  // alone keep their stubs, since calling an empty std::function throws.
  LinkTutorialField(seams);
  seams.ShowDailyDrop = [] { UIStation::Instance()->AddToLine(eUI::Daily); };
  seams.NoobPackPopShow = [] { UIStation::Instance()->AddToLine(eUI::NoobPack); };
  return seams;
}
