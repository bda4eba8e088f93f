#include "content/ui/GUIBase.h"

#include "content/ui/UIStation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void GUIBase::Show() {
  const bool wasOpen = isOpen;
  gameObject()->SetActive(true);
  transform()->SetAsLastSibling();
  isOpen = true;
  // The popup kit, not each popup, does the advertisements of an opening (once per opening).
  if (!wasOpen) UIStation::PopupShown(this);
}

void GUIBase::Hide() {
  const bool wasOpen = isOpen;
  gameObject()->SetActive(false);
  isOpen = false;
  // The popup kit, not each popup, takes a closed popup out of the popup line and does the
  // advertisements of a closing.
  UIStation::PopupHidden(this, wasOpen);
}

void GUIBase::ListenUntilDestroyed(int eventType,
                                   Orvane::Framework::Event::UIEventManager::Listener listener) {
  using Orvane::Framework::Event::UIEventManager;
  UIEventManager::Instance()->AddEventListener(eventType, listener);
  UndoWhenDestroyed([eventType, listener] {
    if (UIEventManager::HasInstance()) UIEventManager::Instance()->RemoveEventListener(eventType, listener);
  });
}

void GUIBase::RunTeardowns() {
  // Taken first: an undo must not run twice, and one may add nothing while they run.
  std::vector<std::function<void()>> teardowns = std::move(teardowns_);
  teardowns_.clear();
  for (auto& undo : teardowns)
    if (undo) undo();
}
