/*
 * Clamps a group's alpha and climbs the parents to decide whether controls may take input.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0f, 1.0f); }

bool CanvasGroup::GroupsAllowInteraction(const Transform* from) {
  for (const Transform* t = from; t; t = t->parent()) {
    bool stop = false;
    for (const auto& c : t->gameObject()->components()) {
      const CanvasGroup* group = c->As<CanvasGroup>();
      if (!group || !group->enabled()) continue;
      if (!group->interactable()) return false;
      // Only noted for now: the object's other groups are still checked, so a false among them
      // wins over the stop.
      stop = stop || group->ignoreParentGroups();
    }
    if (stop) return true;
  }
  return true;
}

}  // namespace engine
