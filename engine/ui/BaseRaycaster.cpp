#include "engine/ui/BaseRaycaster.h"

#include <algorithm>
#include <limits>

namespace engine::EventSystems {

// A world torn down at once destroys its objects without disabling them first.
BaseRaycaster::~BaseRaycaster() { std::erase(raycasters_, this); }

int BaseRaycaster::sortOrderPriority() const { return std::numeric_limits<int>::min(); }
int BaseRaycaster::renderOrderPriority() const { return std::numeric_limits<int>::min(); }

void BaseRaycaster::OnEnable() {
  if (std::find(raycasters_.begin(), raycasters_.end(), this) == raycasters_.end())
    raycasters_.push_back(this);
}

void BaseRaycaster::OnDisable() { std::erase(raycasters_, this); }

}  // namespace engine::EventSystems
