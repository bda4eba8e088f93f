/*
 * Registers two component types with the template registry, each with a single bindable field, so
 * that a template can fill in the text id of a TextLocalization and the canvas reference of a
 * ValueSystem.
 */
#include "game/progress/ProgressComponents.h"

#include <memory>
#include <string>

#include "content/localization/TextLocalization.h"
#include "engine/render/Sprite.h"
#include "engine/template/TemplateRegistry.h"
#include "game/progress/ValueSystem.h"
#include "game/screen/CanvasMain.h"

namespace {

using engine::TemplateFields;
using SpritePtr = std::shared_ptr<const engine::Sprite>;

}  // namespace

void RegisterProgressComponents() {
  engine::TemplateRegistry::Register<TextLocalization>(
      "TextLocalization", {TemplateFields::Bind("LocalizationID", &TextLocalization::LocalizationID)});
  engine::TemplateRegistry::Register<ValueSystem>(
      "ValueSystem", {TemplateFields::Bind("canvasMain", &ValueSystem::canvasMain)});
}
