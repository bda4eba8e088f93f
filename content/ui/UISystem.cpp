/*
 * Calls meant for the main screen are passed on to whichever canvas or menu is bound, and each
 * reference is resolved at the moment of the call. Initialize puts the top-bar groups into their
 * lowered state before starting the main canvas and then the menu. The three group methods share
 * Override, and the tip methods hold no state of their own.
 */
#include "content/ui/UISystem.h"

#include "engine/core/Transform.h"
#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

void UISystem::Initialize() {
  // Lowering the groups first gives a known start whatever the template had set, and also switches
  // the gem group's raycaster on.
  OverrideCanvasLevelGroup(false);
  OverrideCanvasMoneyGroup(false);
  OverrideCanvasGemGroup(false);
  if (auto* main = canvasMain.Get()) main->Initialize();
  if (auto* menu = catHandMenu.Get()) menu->Initialize();
}

void UISystem::Override(engine::Canvas* canvas, bool value) {
  // The group's own sorting order (set in its template) is above the popups'; override turns it on.
  if (canvas) canvas->SetOverrideSorting(value);
}

void UISystem::OverrideCanvasLevelGroup(bool value) { Override(CanvasLevelGroup.Get(), value); }

void UISystem::OverrideCanvasMoneyGroup(bool value) { Override(CanvasMoneyGroup.Get(), value); }

void UISystem::OverrideCanvasGemGroup(bool value) {
  Override(CanvasGemGroup.Get(), value);
  // The raycaster runs opposite to the sorting: value true raises the group and disables its
  // touches, false lowers it and enables them again.
  if (auto* raycaster = GraphicRaycasterGemGroup.Get()) raycaster->SetEnabled(!value);
}

engine::Vector3 UISystem::GemGroupPosition() {
  engine::Canvas* group = CanvasGemGroup.Get();
  // Child indexes start at 0, so 2 is the third child. Reordering the group's children in the
  // content moves the point that gems fly to.
  engine::Transform* third = group ? group->transform()->GetChild(2) : nullptr;
  if (!third) {
    OVLog::Error("UISystem: the gem group has no third child to aim gems at");
    return {};
  }
  return third->position();
}

void UISystem::ShowTipsNewCat(bool show) {
  if (auto* main = canvasMain.Get()) main->ShowTipsNewCat(show);
}
void UISystem::ShowHaveFreeGift(bool show) {
  if (auto* main = canvasMain.Get()) main->ShowTipsNewCat(show);
}
void UISystem::ShowTipsFreeGacha(bool show) {
  if (auto* main = canvasMain.Get()) main->ShowTipsFreeGacha(show);
}
void UISystem::ShowTipsNewDecoration(bool show) {
  if (auto* main = canvasMain.Get()) main->ShowTipsNewDecoration(show);
}
void UISystem::ShowTipsLevelUpPowerUpItem(bool show) {
  if (auto* main = canvasMain.Get()) main->ShowTipsLevelUpPowerUpItem(show);
}
void UISystem::ShowTipsNewPlateItem(bool show) {
  if (auto* menu = catHandMenu.Get()) menu->ShowTipsNewPlateItem(show);
}
void UISystem::ShowTipsDailyWheel(bool show) {
  if (auto* menu = catHandMenu.Get()) menu->ShowTipsDailyWheel(show);
}
void UISystem::NextDayTip(bool show) {
  if (auto* menu = catHandMenu.Get()) menu->ShowTipsDailyWheel(show);
}
void UISystem::ShowTipDaily(bool show) {
  if (auto* menu = catHandMenu.Get()) menu->ShowTipDaily(show);
}
void UISystem::SwitchButton() {
  if (auto* menu = catHandMenu.Get()) menu->SwitchButton();
}
