/*
 * Moves a tab and its list in and out of view, and keeps the list's buttons current. Show has the
 * page's own Initialize fill an empty list, which it can do through AddButton, and then calls
 * Refresh, where each button checks its status before the page's AfterRefresh runs.
 */
#include "game/collection/editor/BookMark.h"

#include "content/ui/UIStation.h"
#include "engine/tween/Tweens.h"
#include "framework/utility/UsefullMethod.h"
#include "game/collection/editor/PlatformEditor.h"
#include "game/field/GameSystem.h"
#include "game/field/platform/PlatformManager.h"

void BookMark::Show() {
  if (engine::RectTransform* tab = thisRect.Get()) {
    engine::Tweens::LocalMoveY(tab->transform(), BookMark_ShowPosY, TAB_TIME).SetTarget(tab);
  }
  if (auto* image = icon.Get()) engine::Tweens::Scale(image->transform(), 1.0f, TAB_TIME).SetTarget(image);
  if (auto* marker = tip.Get()) marker->gameObject()->SetActive(false);
  if (auto* list = scrollRect.Get()) list->gameObject()->SetActive(true);
  // Built means only that the list is not empty, so a page whose Initialize added no button runs
  // it again at the next Show.
  if (IsBuilt()) {
    Refresh();
  } else {
    Initialize();
    Refresh();
  }
}

void BookMark::Hide() {
  if (engine::RectTransform* tab = thisRect.Get())
    engine::Tweens::LocalMoveY(tab->transform(), BookMark_HidePosY, TAB_TIME).SetTarget(tab);
  if (auto* image = icon.Get())
    engine::Tweens::Scale(image->transform(), Icon_Multiple_Scale, TAB_TIME).SetTarget(image);
  if (auto* list = scrollRect.Get()) list->gameObject()->SetActive(false);
}

void BookMark::Refresh() {
  for (const auto& each : buttons)
    if (EditorButton* button = each.Get()) button->CheckStatus();
  AfterRefresh();
}

void BookMark::CheckTip() {
  if (auto* marker = tip.Get()) marker->gameObject()->SetActive(ActiveTip());
}

void BookMark::ReturnToLeft() {
  if (auto* list = scrollRect.Get()) list->SetHorizontalNormalizedPosition(0);
}

void BookMark::LockScroll() {
  if (auto* list = scrollRect.Get()) list->SetHorizontal(false);
}

void BookMark::EditorModeLayOut() {
  if (GameSystem::HasInstance()) GameSystem::Instance()->ShowBackMask(MASK_TIME);
  if (PlatformManager::HasInstance()) PlatformManager::Instance()->ShowAllWrench();
}

EditorButton* BookMark::ButtonOf(const std::string& itemId) const {
  for (const auto& each : buttons)
    if (EditorButton* button = each.Get(); button && button->itemName == itemId) return button;
  return nullptr;
}

EditorButton* BookMark::AddButton(const std::string& element) {
  engine::UI::ScrollRect* list = scrollRect.Get();
  // Without a scroll list or its content, the button is placed under this object instead.
  engine::RectTransform* content = list ? list->content() : nullptr;
  auto* button = UIStation::LoadElement<EditorButton>(element, content ? content->transform() : transform());
  if (!button) return nullptr;
  buttons.push_back(button);
  // The callback may come after this page is destroyed, hence the checked Ref. It refreshes
  // through the editor, not through this page alone.
  button->onReturnFromIAP = [self = engine::Ref<BookMark>(this)] {
    if (self) self->OnLockedReturn();
  };
  return button;
}

void BookMark::OnLockedReturn() {
  if (editor) editor->Refresh();
}
