/*
 * Registers the no-space refusal under its popup id with no template fields of its own, so it
 * binds only what OfferPopup::Fields supplies.
 */
#include "game/progress/offers/PopupNoSpace.h"

#include "content/ui/PopupRegistration.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

POPUP_REGISTRATION(PopupNoSpace, NoSpace) {
  using engine::TemplateFields;
  return OfferPopup::Fields({});
}
