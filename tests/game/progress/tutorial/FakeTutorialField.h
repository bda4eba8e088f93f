#pragma once
// A small stand-in for the play field and the later pieces, plugged into the
// tutorial's seams: it records every call, keeps the tutorial boxes dropped
// on it (so the finger can point at them) and answers with the cats and the
// camera size a test sets.

#include <any>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "framework/save/eBoxType.h"
#include "framework/save/eTutorialStep.h"
#include "game/progress/tutorial/TutorialSeams.h"

namespace tutorial_test {

struct DroppedBox {
  engine::Vector2 location;
  eBoxType boxType;
};

class FakeTutorialField {
 public:
  // A box's finger position, as the field's boxes have it: the box's place plus (2.7, 2.2), with a
  // non-zero depth so a test sees that the finger is put on z 0.
  static engine::Vector3 BoxFinger(engine::Vector2 location) {
    return {location.x * 3 + 2.7f, location.y * 3 + 2.2f, -4};
  }

  std::vector<DroppedBox> boxes;
  std::vector<engine::Vector3> cats;
  std::vector<int> masks;
  std::vector<std::pair<eTutorialStep, engine::Vector2>> pointedPlatforms;
  int normalLayers = 0;
  int activeButtons = 0;
  int clonerStates = 0;
  int noobPackStarts = 0;
  int editorNormalModes = 0;
  int squareButtonTutorials = 0;
  int achievementModes = 0;
  int dailyDrops = 0;
  int noobPackShows = 0;
  bool canBuyNoobPack = false;
  float cameraSize = 12;

  void InstallInto(TutorialSeams& seams) {
    seams.TutorialCloneBox = [this](engine::Vector2 location, eBoxType type) {
      boxes.push_back({location, type});
    };
    seams.BoxFingerPosition = [this](engine::Vector2 location) -> std::optional<engine::Vector3> {
      for (const DroppedBox& box : boxes)
        if (box.location == location) return BoxFinger(location);
      return std::nullopt;
    };
    seams.CatFingerPositions = [this] { return cats; };
    seams.ShowTutorialOnPlatform = [this](eTutorialStep step, engine::Vector2 location) {
      pointedPlatforms.emplace_back(step, location);
    };
    seams.SetAllNormalLayer = [this] { ++normalLayers; };
    seams.SetEventMask = [this](int mask) { masks.push_back(mask); };
    seams.ActiveButtons = [this] { ++activeButtons; };
    seams.SetBoxClonerSetNowState = [this] { ++clonerStates; };
    seams.StartNoobPack = [this] { ++noobPackStarts; };
    seams.CameraSize = [this] { return cameraSize; };
    seams.SetEditorNormalMode = [this] { ++editorNormalModes; };
    seams.SetSquareBtnTutorial = [this] { ++squareButtonTutorials; };
    seams.SetAchievementMode = [this] { ++achievementModes; };
    seams.CanBuyNoobPack = [this] { return canBuyNoobPack; };
    seams.ShowDailyDrop = [this] { ++dailyDrops; };
    seams.NoobPackPopShow = [this] { ++noobPackShows; };
  }
};

}  // namespace tutorial_test
