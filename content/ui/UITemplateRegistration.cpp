/*
 * Each class is registered under a type name together with a table that ties field names to
 * members, which lets the template reader fill those members in. The strings are the names used by
 * the content, so renaming one here means changing the templates as well.
 */
#include "content/ui/UITemplateRegistration.h"

#include "content/ui/UIStation.h"
#include "content/ui/UISystem.h"
#include "engine/template/TemplateRegistry.h"

void UITemplateRegistration::Register() {
  using engine::TemplateFields;
  engine::TemplateRegistry::Register<UIStation>(
      "UIStation", {
                       TemplateFields::Bind("canvasScaler", &UIStation::canvasScaler),
                       TemplateFields::Bind("AnimationCurveScale", &UIStation::AnimationCurveScale),
                       TemplateFields::Bind("AnimationCurveMoveIn1", &UIStation::AnimationCurveMoveIn1),
                       TemplateFields::Bind("AnimationCurveMoveIn2", &UIStation::AnimationCurveMoveIn2),
                   });
  // Every field bound here is a reference. One that a template leaves unset stays empty, and the
  // hub's methods check for that before using it.
  engine::TemplateRegistry::Register<UISystem>(
      "UISystem",
      {
          TemplateFields::Bind("canvasMain", &UISystem::canvasMain),
          TemplateFields::Bind("catHandMenu", &UISystem::catHandMenu),
          TemplateFields::Bind("rectTransformCanvasMoneyShow", &UISystem::rectTransformCanvasMoneyShow),
          TemplateFields::Bind("CanvasLevelGroup", &UISystem::CanvasLevelGroup),
          TemplateFields::Bind("CanvasMoneyGroup", &UISystem::CanvasMoneyGroup),
          TemplateFields::Bind("CanvasGemGroup", &UISystem::CanvasGemGroup),
          TemplateFields::Bind("GraphicRaycasterGemGroup", &UISystem::GraphicRaycasterGemGroup),
      });
}
