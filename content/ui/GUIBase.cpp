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
