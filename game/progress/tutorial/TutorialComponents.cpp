#include "game/progress/tutorial/TutorialComponents.h"

#include "engine/template/TemplateRegistry.h"
#include "game/progress/tutorial/TutorialRunner.h"

void RegisterTutorialComponents() {
  // The runner has no fields of its own: what it runs is started from code.
  engine::TemplateRegistry::Register<TutorialRunner>("TutorialRunner", {});
}
