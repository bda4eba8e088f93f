/*
 * Drives one item button through its cycle: Setup binds the tap and shows the icon, CheckStatus
 * brings lock, marker and look in line with ownership, and OnTap sends the tap to the page or to
 * the gacha menu. Ownership is asked from the save data at each check and tap, not cached.
 * Subclasses change the visuals through ShowIcon and ApplyLook.
 */
#include "game/collection/editor/EditorButton.h"

#include <utility>

#include "content/resources/ResourceDecoders.h"
#include "content/resources/ResourceStation.h"
#include "content/ui/UIStation.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/collection/CollectionSeams.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "services/analytics/AnalyticsSystem.h"

// Setup calls this directly as well, so bound_ keeps a second run from adding a second click
// listener, which would handle every tap twice.
void EditorButton::Awake() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* target = btnRectTran ? btnRectTran->gameObject() : gameObject();
  if (auto* button = target->GetComponent<engine::UI::Button>())
    button->onClick().Add(ENGINE_BIND(void(), this, EditorButton, OnTap));
}

void EditorButton::Setup(const std::string& itemId, std::function<void(EditorButton*)> onChange) {
  Awake();
  itemName = itemId;
  btnClick = std::move(onChange);
  gameObject()->SetName(ObjectName(itemId));
  ShowIcon();
}

void EditorButton::ShowIcon() {
  if (auto* image = icon.Get()) {
    image->SetSprite(ResourceStation::LoadAsset<SpritePtr>(eBundle::itemsprite, itemName));
    image->SetPreserveAspect(true);
  }
}

bool EditorButton::IsUsable() const { return PlayerDataSystem::Instance()->HaveOnlyItem(itemName); }

void EditorButton::CheckStatus() {
  const bool usable = IsUsable();
  if (auto* image = lock.Get()) image->gameObject()->SetActive(!usable);
  if (usable) {
    ShowNewMark(CollectionSeams::NewItem(itemName));
  } else {
    ShowNewMark(false);
    // Moving to the end shifts the other buttons forward, so locked buttons checked in list order
    // keep their order among themselves.
    transform()->SetAsLastSibling();
  }
  ApplyLook(usable);
}

void EditorButton::ApplyLook(bool /*usable*/) {}

void EditorButton::ShowNewMark(bool isNew) {
  // The marker is loaded the first time the item is new and then reused; an item that was never
  // new has none, and hiding it does nothing.
  if (isNew && !animateNew) {
    if (engine::GameObject* mark = UIStation::LoadElement("AnimateNew", transform())) {
      if (auto* rect = mark->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({0, NEW_MARK_Y});
      animateNew = mark;
    }
  }
  engine::GameObject* mark = animateNew.Get();
  if (!mark) return;
  mark->SetActive(isNew);
  if (auto* animator = mark->GetComponent<engine::Animator>()) animator->Play(isNew ? "Show" : "Wait");
}

void EditorButton::OnTap() {
  if (IsUsable()) {
    if (btnClick) btnClick(this);
    return;
  }
  if (!TutorialSystem::Instance()->CanIAP()) return;
  AnalyticsSystem::PlatformEditor_GoIAP();
  CollectionSeams::OpenIAP(onReturnFromIAP);
}

void EditorButton::SetSelected(bool selected) {
  selected_ = selected;
  engine::RectTransform* graphic = btnRectTran.Get();
  if (!graphic) return;
  // The target is an absolute height, 40 raised or 0 resting, so repeated calls do not add up.
  engine::Tweens::LocalMoveY(graphic->transform(), selected ? MOVE_UP_Y : 0.0f, SELECT_TIME)
      .SetTarget(graphic);
}
