#pragma once
// Everything the tutorial asks of the rest of the game, as replaceable hooks.
// The play-field hooks forward to the platform manager, the game system and
// the cats and boxes on the field (see TutorialFieldLinks); the hooks of
// pieces that plug in later (the platform editor, the achievements, daily
// reward and starter-pack popups) start neutral: each writes a debug line
// naming what it would have done and does nothing else (or answers "no").
// A feature replaces its member when it starts; tests put fakes in.
//
// Locations are platform grid locations (whole numbers held in floats).

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "framework/save/eBoxType.h"
#include "framework/save/eTutorialStep.h"

struct TutorialSeams {
  // ---- play field
  // Drops a tutorial box on the platform at the location, without saving.
  std::function<void(engine::Vector2 location, eBoxType boxType)> TutorialCloneBox;
  // Where the finger points at the box on the platform at the location; nothing when there is none.
  std::function<std::optional<engine::Vector3>(engine::Vector2 location)> BoxFingerPosition;
  // The finger positions of the first two cats on the field (GetCats(2)), in field order.
  std::function<std::vector<engine::Vector3>()> CatFingerPositions;
  // Points the finger at the platform at the location and makes the platforms selectable for T2.
  std::function<void(eTutorialStep step, engine::Vector2 location)> ShowTutorialOnPlatform;
  // Every platform back on its normal layer with its normal tap handler.
  std::function<void()> SetAllNormalLayer;
  // The play field's touch filter (UsefullMethod masks).
  std::function<void(int mask)> SetEventMask;
  std::function<void()> ActiveButtons;
  // The box cloner picks its state from the tips.
  std::function<void()> SetBoxClonerSetNowState;
  // Starts the starter pack's offer timer.
  std::function<void()> StartNoobPack;
  // The play-field camera's size, which scales the finger off the play field.
  std::function<float()> CameraSize;

  // ---- pieces that plug in later
  // The platform editor leaves its tutorial mode for its normal one.
  std::function<void()> SetEditorNormalMode;
  // The editor points the finger at its square plate button (ShowTutorial(e_2_ClickSquare, ...)).
  std::function<void()> SetSquareBtnTutorial;
  // The achievements popup recomputes its mode from the tips.
  std::function<void()> SetAchievementMode;
  // The starter pack may be bought now.
  std::function<bool()> CanBuyNoobPack;
  // File the daily reward and the starter-pack popups in the popup line. The defaults file them only
  // once the game has their popup classes (UIStation::AddToLine by identity); a hook never files an
  // entry that opens nothing.
  std::function<void()> ShowDailyDrop;
  std::function<void()> NoobPackPopShow;

  // Every hook filled: the field hooks linked to the real field, the others neutral.
  static TutorialSeams Defaults();
  // Every hook neutral: logs and does nothing (answers nothing, no cats, camera size 0).
  static TutorialSeams Neutral();
};

// Fills the play-field hooks with forwards to the real play field.
void LinkTutorialField(TutorialSeams& seams);
