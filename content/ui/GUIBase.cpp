/*
 * Opening and closing a popup toggles its scene object and keeps isOpen in step.
 */
#include "content/ui/GUIBase.h"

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
}
