#include "content/ui/GUIBase.h"

#include "content/ui/UIStation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void GUIBase::Show() {
  gameObject()->SetActive(true);
  transform()->SetAsLastSibling();
  isOpen = true;
}

void GUIBase::Hide() {
  gameObject()->SetActive(false);
  isOpen = false;
  // The popup kit, not each popup, takes a closed popup out of the popup line.
  UIStation::PopupHidden(this);
}
