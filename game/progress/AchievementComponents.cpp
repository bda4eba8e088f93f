/*
 * Ties the names used in the row template to the members of AchievementElement, so that a row
 * loaded from the template has its texts, pictures and button filled in before its code uses them.
 */
#include "game/progress/AchievementComponents.h"

#include "engine/template/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/progress/AchievementElement.h"

void RegisterAchievementComponents() {
  using engine::TemplateFields;
  // The names are plain strings that the compiler cannot check against the template. Renaming one
  // here, or in the template alone, parts the two. The row code tests most of these references for
  // null, so a lost binding shows as a blank part, not as a crash.
  engine::TemplateRegistry::Register<AchievementElement>(
      "AchievementElement", {
                                TemplateFields::Bind("ImageTrophy", &AchievementElement::ImageTrophy),
                                TemplateFields::Bind("TextTitle", &AchievementElement::TextTitle),
                                TemplateFields::Bind("TextInfo", &AchievementElement::TextInfo),
                                TemplateFields::Bind("SliderProgress", &AchievementElement::SliderProgress),
                                TemplateFields::Bind("TextCurrent", &AchievementElement::TextCurrent),
                                TemplateFields::Bind("TextTarget", &AchievementElement::TextTarget),
                                TemplateFields::Bind("ButtonGet", &AchievementElement::ButtonGet),
                                TemplateFields::Bind("ImageReward", &AchievementElement::ImageReward),
                                TemplateFields::Bind("TextReward", &AchievementElement::TextReward),
                                TemplateFields::Bind("RectGet", &AchievementElement::RectGet),
                                TemplateFields::Bind("RectFinish", &AchievementElement::RectFinish),
                            });
}
