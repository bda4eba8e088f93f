#pragma once
// One slot of the tower: a plate on the grid that holds at most one cat or
// one box. It draws its plate (one or more "Plate" sprites tinted with the
// plate colour), a highlight ("Bright") lit while a cat of the same kind is
// dragged, and the editor's selection frame with its wrench. It owns the
// checkers that re-evaluate the connectors around it, and records its own
// saved state (plate, colour, row, cat or box) in the player record.
//
// Invariant: at most one of Cat() and Box() is set, and a cat or box on a
// platform has that platform as its parent and as its back-reference.
// Platforms of the ground row (y = 0) cannot be tapped and show no wrench.

#include <memory>
#include <string>
#include <vector>

#include "content/tables/PlatformData.h"
#include "content/tables/sColorCode.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/save/PlatformSaveState.h"
#include "framework/save/eBoxType.h"
#include "game/field/platform/DownChecker.h"
#include "game/field/platform/UpDownCheck.h"

class Cat;
class Box;

class Platform : public engine::Component {
 public:
  // The finger of the tutorial points here, relative to the platform.
  static constexpr engine::Vector3 FingerOffset{3.0f, 2.9f, 0.0f};

  // Stores the data and the location; on the ground row switches off the hit box and hides the wrench;
  // names the object "x_y"; creates the checkers; stores the colours and shows the plate.
  void Initialize(int plateID, const std::string& adornment, float x, float y, const std::string& hexPlate,
                  const std::string& hexPillar);

  engine::Vector2 location;

  // ---- slots
  ::Cat* Cat() const;
  ::Box* Box() const;
  // Set the slot (nullptr empties it); a cat or box is re-parented to this platform.
  void SetCat(::Cat* cat);
  void SetBox(::Box* box);
  bool IsEmpty() const;
  bool HasCat() const;
  bool HasBox() const;

  // The hit box contains the world point.
  bool IsOnPlace(float px, float py) const;
  // Shows or hides the highlight sprite.
  void EnableBright(bool flag);
  // World position + FingerOffset.
  engine::Vector3 FingerPosition() const;

  // ---- cats and boxes from the object pool, at the platform's origin
  void CloneCat(const std::string& id, float earnTime, bool doSave);
  // The same, then the cat waits in IdleTutorial on the "Tutorial" layer.
  void CloneCatTutorial(const std::string& id, float earnTime, bool doSave);
  void CloneBox(eBoxType boxType, bool doSave);
  // The same, then the box lies on the "Tutorial" layer.
  void CloneBoxTutorial(eBoxType boxType, bool doSave);
  // The present cat becomes the kind id; saves with a write.
  void ChangeCat(const std::string& id);
  // This platform holds a box: the cat of other comes here, the box goes there.
  void SwapCatAndBox(Platform* other);
  void SwapCatAndCat(Platform* other);
  // The cat of other comes to this empty platform.
  void CatMoveToEmpty(Platform* other);
  // Refreshes the saved state, hands it to the player record, and writes the save file when doSave.
  void SetPlatformSaveState(bool doSave);
  // The saved state as it stands now (refreshes TempPlatformSaveState).
  const PlatformSaveState& NowPlatformSaveState();

  // ---- plate and colour
  // Plate sprites of plateID tinted with hex, and the highlight sprite; no write.
  void ChangePlateAndColor(int plateID, const std::string& hex);
  // The editor's plate change: sprites without touching the colours, then a write.
  void ChangePlate(int plateID);
  // Stores both colours, tints the plate sprites; no write.
  void ChangeColors(const std::string& hexPlate, const std::string& hexPillar);
  int PlateID() const { return data.PlateID; }

  // ---- the editor's frame
  // Shown: "frame_S" when another platform stands two rows above (hasUp), else "frame_L", wrench hidden.
  // Hidden: no frame sprite, wrench shown.
  void SwitchFrameState(bool isShow, bool hasUp);
  // No frame sprite and no wrench.
  void CloseFrame();
  bool IsWrenchShown() const;

  // ---- connectors
  void DownCheck();
  void UpDownCheck();

  // ---- taps: the normal handler selects the platform while the editor is open; the tutorial handler
  // selects it, moves the tutorial on and gives every platform its normal handler and layer back.
  void SetToPlatformSelected();
  void SetToPlatformSelectedTutorial();
  bool HasTutorialHandler() const { return tutorialHandler_; }

  // ---- state, named as the design names it
  PlatformData data;
  sColorCode colorCode;
  PlatformSaveState TempPlatformSaveState;
  std::unique_ptr<DownChecker> downChecker;
  std::unique_ptr<::UpDownCheck> upDownChecker;

  // Set from the template ("Frame", "Bright", "Frame/wrench", the root's hit box and sorting group);
  // plateRenders are all children named "Plate", found when the platform wakes.
  std::vector<engine::Ref<engine::SpriteRenderer>> plateRenders;
  engine::Ref<engine::SpriteRenderer> frameRenders;
  engine::Ref<engine::SpriteRenderer> brightRender;
  engine::GameObject* wrench = nullptr;
  engine::Ref<engine::BoxCollider2D> hitBox;
  engine::Ref<engine::SortingGroup> sortingGroup;

 protected:
  void Awake() override;

 private:
  void FindPlateRenders();
  void OnTap(engine::GameObject* tapped);
  void ShowPlateSprites(int plateID, bool spriteForAir);

  engine::Ref<::Cat> cat_;
  engine::Ref<::Box> box_;
  bool tutorialHandler_ = false;
};
