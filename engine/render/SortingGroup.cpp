/*
 * Takes a new stamp from RenderRegistry each time the group is enabled.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

void SortingGroup::OnEnable() { stamp_ = RenderRegistry::NextStamp(); }

}  // namespace engine
