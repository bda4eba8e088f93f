/*
 * Pairs each component name and field name a template may use with the C++ type and member behind
 * it. Renaming a member is harmless to templates, while changing a quoted string must go together
 * with the templates that use it.
 */
#include "game/field/platform/PlatformComponents.h"

#include "engine/template/TemplateRegistry.h"
#include "game/field/platform/Connector.h"
#include "game/field/platform/Platform.h"

void RegisterPlatformComponents() {
  using engine::TemplateFields;
  // plateRenders is left out because Platform collects those children itself when it wakes.
  engine::TemplateRegistry::Register<Platform>(
      "Platform", {
                      TemplateFields::Bind("frameRenders", &Platform::frameRenders),
                      TemplateFields::Bind("brightRender", &Platform::brightRender),
                      TemplateFields::Bind("wrench", &Platform::wrench),
                      TemplateFields::Bind("hitBox", &Platform::hitBox),
                      TemplateFields::Bind("sortingGroup", &Platform::sortingGroup),
                  });
  engine::TemplateRegistry::Register<Connector>(
      "Connector", {
                       TemplateFields::Bind("spriteRenderer", &Connector::spriteRenderer),
                       TemplateFields::Bind("sortingGroup", &Connector::sortingGroup),
                   });
}
