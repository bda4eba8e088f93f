/*
 * Answers whether a node carries a component of a given type name, with false for an index outside
 * the tree.
 */
#include "engine/template/TemplateData.h"

#include "engine/template/TemplateComponentType.h"

namespace engine {

bool TemplateData::HasComponent(int node, std::string_view typeName) const {
  if (node < 0 || node >= static_cast<int>(nodes_.size())) return false;
  for (const TemplateComponent& c : nodes_[node].components)
    if (c.type && c.type->name() == typeName) return true;
  return false;
}

}  // namespace engine
