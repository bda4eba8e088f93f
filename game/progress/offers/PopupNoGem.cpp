/*
 * Registers a popup that adds no fields or buttons of its own; showing and closing come entirely
 * from OfferPopup.
 */
#include "game/progress/offers/PopupNoGem.h"

#include "content/ui/PopupRegistration.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

POPUP_REGISTRATION(PopupNoGem, NoGem) {
  using engine::TemplateFields;
  return OfferPopup::Fields({});
}
