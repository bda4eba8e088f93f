/*
 * Maps template field names to the members of two component types, so that templates can fill them
 * in. Nothing is registered until RegisterDailyComponents is called.
 */
#include "game/daily/DailyComponents.h"

#include "engine/template/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/daily/DailyElement.h"
#include "game/daily/wheel/PopupDailyWheel.h"
#include "game/daily/wheel/PopupDailyWheelNew.h"
#include "game/daily/wheel/WheelCatTail.h"

void RegisterDailyComponents() {
  using engine::TemplateFields;
  // The first string names the component and the others its fields. They are matched as text, so
  // renaming a member here does not change the name a template must use.
  engine::TemplateRegistry::Register<DailyElement>(
      "DailyElement", {
                          TemplateFields::Bind("TextDay", &DailyElement::TextDay),
                          TemplateFields::Bind("ImageGet", &DailyElement::ImageGet),
                          TemplateFields::Bind("TextCount", &DailyElement::TextCount),
                          TemplateFields::Bind("ImageItem", &DailyElement::ImageItem),
                          TemplateFields::Bind("RectTransformImageGet", &DailyElement::RectTransformImageGet),
                          TemplateFields::Bind("RectTransformButtonX", &DailyElement::RectTransformButtonX),
                      });
  using T = WheelCatTail;
  // Two members end in an underscore because their plain names are already the popup classes'
  // names; the bound strings leave the underscore out. The tail has a field for each of the two
  // wheel popups.
  engine::TemplateRegistry::Register<T>(
      "WheelCatTail", {
                          TemplateFields::Bind("IsPopupDailyWheelNew", &T::IsPopupDailyWheelNew),
                          TemplateFields::Bind("PopupDailyWheel", &T::PopupDailyWheel_),
                          TemplateFields::Bind("PopupDailyWheelNew", &T::PopupDailyWheelNew_),
                          TemplateFields::Bind("RectTransformCatTail", &T::RectTransformCatTail),
                          TemplateFields::Bind("AnimationCurveCatTail", &T::AnimationCurveCatTail),
                          TemplateFields::Bind("Pegs", &T::Pegs),
                      });
}
