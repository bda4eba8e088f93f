/*
 * Holds one grid place of the tower: its plate pictures and colours, and the slots for a cat and a
 * box. Initialize sets it up without touching the player data; the methods that place, move or
 * change something afterwards copy the result into the player record through SetPlatformSaveState.
 * Moves between two platforms update the slots and the occupants' back references together.
 * Connector checks go to the two checkers made in Initialize, and taps arrive in OnTap, where a
 * flag chooses between tutorial and editor handling.
 */
#include "game/field/platform/Platform.h"

#include <bit>

#include <fmt/format.h>

#include "content/resources/ResourceStation.h"
#include "content/tables/PlateTable.h"
#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "engine/input/EventTriggerListener.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/utility/UsefullMethod.h"
#include "game/field/box/Box.h"
#include "game/field/cat/Cat.h"
#include "game/field/platform/PlatformEditorHook.h"
#include "game/field/platform/PlatformManager.h"
#include "game/progress/tutorial/TutorialSystem.h"

using Orvane::Framework::OVLog;

namespace {

// Engine layer numbers of the layer masks.
constexpr int kTutorialLayer = std::countr_zero(static_cast<unsigned>(UsefullMethod::LAYER_TUTORIAL));

SpritePtr PlateSprite(const std::string& name) {
  return ResourceStation::LoadAsset<SpritePtr>(eBundle::plate, name);
}

}  // namespace

void Platform::Awake() {
  // The renderers must be collected before Initialize, which sets their sprites and tint.
  FindPlateRenders();
  SetToPlatformSelected();
}

void Platform::FindPlateRenders() {
  plateRenders.clear();
  for (engine::Transform* child : transform()->children()) {
    // Several children may be named "Plate". Their order becomes the index that ShowPlateSprites
    // uses to choose a picture, so reordering them in the template changes which layer shows what.
    if (child->gameObject()->Name() != "Plate") continue;
    if (auto* renderer = child->gameObject()->GetComponent<engine::SpriteRenderer>())
      plateRenders.emplace_back(renderer);
  }
}

void Platform::Initialize(int plateID, const std::string& adornment, float x, float y,
                          const std::string& hexPlate, const std::string& hexPillar) {
  data.PlateID = plateID;
  data.Adornment = adornment;
  location = {x, y};
  if (y == 0) {
    // The ground row carries the tower; it is neither a drop target nor editable.
    if (hitBox) hitBox->SetEnabled(false);
    if (wrench) wrench->SetActive(false);
  }
  gameObject()->SetName(fmt::format("{}_{}", x, y));
  // Both checkers are built from location, so it has to be set before this point.
  downChecker = std::make_unique<DownChecker>(location);
  // The leading :: is needed because the member function UpDownCheck hides the type of the same
  // name inside this class; Cat and Box are written that way for the same reason.
  upDownChecker = std::make_unique<::UpDownCheck>(location);
  colorCode.HexPlate = hexPlate;
  colorCode.HexPillar = hexPillar;
  ChangePlateAndColor(plateID, hexPlate);
}

// ------------------------------------------------------------------ slots

::Cat* Platform::Cat() const { return cat_.Get(); }
::Box* Platform::Box() const { return box_.Get(); }

void Platform::SetCat(::Cat* cat) {
  // This sets only the platform's side of the link, and callers pair it with the cat's
  // SetPlatform. Null empties the slot but leaves the old cat's parent as it was.
  cat_ = cat;
  if (cat) cat->transform()->SetParent(transform());
}

void Platform::SetBox(::Box* box) {
  box_ = box;
  if (box) box->transform()->SetParent(transform());
}

bool Platform::IsEmpty() const { return !HasCat() && !HasBox(); }
bool Platform::HasCat() const { return Cat() != nullptr; }
bool Platform::HasBox() const { return Box() != nullptr; }

bool Platform::IsOnPlace(float px, float py) const { return hitBox && hitBox->OverlapPoint({px, py}); }

void Platform::EnableBright(bool flag) {
  if (brightRender) brightRender->gameObject()->SetActive(flag);
}

engine::Vector3 Platform::FingerPosition() const { return transform()->position() + FingerOffset; }

// ------------------------------------------------------------------ cats and boxes

void Platform::CloneCat(const std::string& id, float earnTime, bool doSave) {
  auto* cat = ResourceStation::PoolSpawn<::Cat>(eBundle::cat, "Cat", transform());
  if (!cat) {
    OVLog::WarnFormat("Platform {0}: no cat template, cat {1} not placed", gameObject()->Name(), id);
    return;
  }
  // The slot must be filled and the cat given its id and earn time before the save state is taken,
  // because that state is read back from the cat in the slot.
  SetCat(cat);
  cat->SetPlatform(this);
  cat->transform()->SetLocalPosition({});
  cat->SetData(id);
  cat->SetEarnTime(earnTime);
  SetPlatformSaveState(doSave);
}

void Platform::CloneCatTutorial(const std::string& id, float earnTime, bool doSave) {
  CloneCat(id, earnTime, doSave);
  // CloneCat returns nothing and may have placed no cat, so the slot is read again before the
  // tutorial state and layer are applied.
  if (::Cat* cat = Cat()) {
    cat->SetState(eCatNowState::IdleTutorial);
    cat->SetLayer(kTutorialLayer);
  }
}

void Platform::CloneBox(eBoxType boxType, bool doSave) {
  auto* box = ResourceStation::PoolSpawn<::Box>(eBundle::box, "Box", transform());
  if (!box) {
    OVLog::WarnFormat("Platform {0}: no box template, box {1} not placed", gameObject()->Name(),
                      static_cast<int>(boxType));
    return;
  }
  // The same order holds as for a cat: slot first, then the box type, then the save state that
  // reads both.
  SetBox(box);
  box->SetPlatform(this);
  box->transform()->SetLocalPosition({});
  box->SetData(boxType);
  SetPlatformSaveState(doSave);
}

void Platform::CloneBoxTutorial(eBoxType boxType, bool doSave) {
  CloneBox(boxType, doSave);
  if (::Box* box = Box()) box->SetLayer(kTutorialLayer);
}

void Platform::ChangeCat(const std::string& id) {
  // On a platform without a cat the id is ignored, but the state is still recorded and saved.
  if (::Cat* cat = Cat()) cat->SetData(id);
  SetPlatformSaveState(true);
}

void Platform::SwapCatAndBox(Platform* other) {
  ::Cat* cat = other ? other->Cat() : nullptr;
  ::Box* box = Box();
  // Both occupants are checked before either slot changes, so a refused swap leaves the two
  // platforms as they were.
  if (!cat || !box) {
    OVLog::DebugFormat("Platform {0}: SwapCatAndBox needs a box here and a cat there", gameObject()->Name());
    return;
  }
  // Both old slots are emptied before the new ones are filled; otherwise each platform would end
  // up holding its old occupant beside the new one.
  SetBox(nullptr);
  other->SetCat(nullptr);
  SetCat(cat);
  cat->SetPlatform(this);
  other->SetBox(box);
  box->SetPlatform(other);
  // The other platform is only recorded here; the Save in the next call then covers both
  // platforms, so no save is made with the swap half recorded.
  other->SetPlatformSaveState(false);
  SetPlatformSaveState(true);
}

void Platform::SwapCatAndCat(Platform* other) {
  ::Cat* mine = Cat();
  ::Cat* theirs = other ? other->Cat() : nullptr;
  if (!mine || !theirs) {
    OVLog::DebugFormat("Platform {0}: SwapCatAndCat needs a cat on both platforms", gameObject()->Name());
    return;
  }
  // Each slot holds a cat before and after, so overwriting is enough; the two local pointers keep
  // both cats reachable meanwhile.
  SetCat(theirs);
  theirs->SetPlatform(this);
  other->SetCat(mine);
  mine->SetPlatform(other);
  other->SetPlatformSaveState(false);
  SetPlatformSaveState(true);
}

void Platform::CatMoveToEmpty(Platform* other) {
  ::Cat* cat = other ? other->Cat() : nullptr;
  // Passing this platform as the other one is refused too, since a platform with a cat is not
  // empty.
  if (!cat || !IsEmpty()) {
    OVLog::DebugFormat("Platform {0}: CatMoveToEmpty needs a cat there and nothing here",
                       gameObject()->Name());
    return;
  }
  other->SetCat(nullptr);
  SetCat(cat);
  cat->SetPlatform(this);
  other->SetPlatformSaveState(false);
  SetPlatformSaveState(true);
}

const PlatformSaveState& Platform::NowPlatformSaveState() {
  // The returned reference points to a reused object that the next call on this platform
  // overwrites, so a caller that needs the values longer must copy them.
  PlatformSaveState& state = TempPlatformSaveState;
  state.PlateID = data.PlateID;
  // Only the plate colour is written here; the pillar colour is not.
  state.ColorCode = colorCode.HexPlate;
  state.LayerY = static_cast<int>(location.y);
  const ::Cat* cat = Cat();
  // Empty slots are written out explicitly as an empty id, a zero timer and box type None, so
  // values from the previous call cannot linger in the reused state.
  state.CatID = cat ? cat->ID : std::string();
  state.EarnTimer = cat ? cat->EarnTimer : 0.0f;
  const ::Box* box = Box();
  state.BoxType = box ? box->BoxType : eBoxType::None;
  return state;
}

void Platform::SetPlatformSaveState(bool doSave) {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  // The record is updated in either case; doSave decides only whether Save is called right away.
  record->SetPlatformState(location.x, location.y, NowPlatformSaveState());
  if (doSave) record->Save();
}

// ------------------------------------------------------------------ plate and colour

void Platform::ShowPlateSprites(int plateID, bool spriteForAir) {
  const int count = ResourceStation::LoadJson<PlateTable>()->SpriteCount(std::to_string(plateID));
  // Plate 0 is air: its base and bright pictures stay hidden unless the caller asks for them, as
  // ChangePlate does.
  const bool showFirst = plateID != 0 || spriteForAir;
  for (std::size_t k = 0; k < plateRenders.size(); ++k) {
    engine::SpriteRenderer* renderer = plateRenders[k].Get();
    if (!renderer) continue;
    if (k == 0) {
      renderer->SetSprite(showFirst ? PlateSprite(fmt::format("stage_{}", plateID)) : nullptr);
    } else {
      // The count includes the base picture. For plate 4 with a count of 3, the renderers get
      // stage_4, stage_4_1 and stage_4_2, and further ones are cleared so nothing remains from a
      // plate with more layers.
      renderer->SetSprite(static_cast<int>(k) < count ? PlateSprite(fmt::format("stage_{}_{}", plateID, k))
                                                      : nullptr);
    }
  }
  if (brightRender)
    brightRender->SetSprite(showFirst ? PlateSprite(fmt::format("bright_{}", plateID)) : nullptr);
}

// Leaves colorCode alone and records nothing, so the caller must keep colorCode.HexPlate in step
// with hex, as Initialize does.
void Platform::ChangePlateAndColor(int plateID, const std::string& hex) {
  data.PlateID = plateID;
  ShowPlateSprites(plateID, false);
  const engine::Color tint = UsefullMethod::HexToColor(hex);
  for (const auto& renderer : plateRenders)
    if (renderer) renderer->SetColor(tint);
}

void Platform::ChangePlate(int plateID) {
  data.PlateID = plateID;
  ShowPlateSprites(plateID, true);
  SetPlatformSaveState(true);
}

void Platform::ChangeColors(const std::string& hexPlate, const std::string& hexPillar) {
  colorCode.HexPlate = hexPlate;
  // Connectors read this value when they are checked, so the new pillar colour reaches them only
  // through a connector check made after this call.
  colorCode.HexPillar = hexPillar;
  const engine::Color tint = UsefullMethod::HexToColor(hexPlate);
  for (const auto& renderer : plateRenders)
    if (renderer) renderer->SetColor(tint);
  // Recorded without saving, so the change waits for a later Save.
  SetPlatformSaveState(false);
}

// ------------------------------------------------------------------ the editor's frame

void Platform::SwitchFrameState(bool isShow, bool hasUp) {
  // Frame and wrench exclude each other: showing the frame hides the wrench, and hiding the frame
  // brings the wrench back except on the ground row. CloseFrame is the call that removes both.
  if (frameRenders) frameRenders->SetSprite(isShow ? PlateSprite(hasUp ? "frame_S" : "frame_L") : nullptr);
  // The ground row is never edited, so it never offers the wrench.
  if (wrench) wrench->SetActive(!isShow && location.y != 0);
}

void Platform::CloseFrame() {
  if (frameRenders) frameRenders->SetSprite(nullptr);
  if (wrench) wrench->SetActive(false);
}

bool Platform::IsWrenchShown() const { return wrench && wrench->activeSelf(); }

// ------------------------------------------------------------------ connectors

void Platform::DownCheck() {
  if (downChecker) downChecker->Check();
}

void Platform::UpDownCheck() {
  if (upDownChecker) upDownChecker->Check();
}

// ------------------------------------------------------------------ taps

void Platform::SetToPlatformSelected() {
  // Clearing the flag here makes this the way back from tutorial handling; both modes share the
  // one OnTap handler.
  tutorialHandler_ = false;
  auto* listener = engine::EventTriggerListener::Get(gameObject());
  if (listener) listener->onClick = ENGINE_BIND(void(engine::GameObject*), this, Platform, OnTap);
}

void Platform::SetToPlatformSelectedTutorial() {
  SetToPlatformSelected();
  // Must follow the call above, which resets the flag.
  tutorialHandler_ = true;
}

void Platform::OnTap(engine::GameObject* /*tapped*/) {
  PlatformManager* manager = PlatformManager::Instance();
  if (tutorialHandler_) {
    // A tutorial tap selects the platform whether or not the editor is open, and the return below
    // keeps it from being added a second time.
    manager->AddSelected(location.x, location.y);
    TutorialSystem::Instance()->OnToNextStep();
    manager->SetAllNormalLayer();
    return;
  }
  if (PlatformEditorHook::IsOpen()) manager->AddSelected(location.x, location.y);
}
