/*
 * Builds the field table of a component type: a vector in the order fields are applied and a map
 * from name to place in it, which the constructor must keep in step because IndexOf answers from
 * the map alone.
 */
#include "engine/template/TemplateComponentType.h"

#include "engine/core/Console.h"

namespace engine {

TemplateComponentType::TemplateComponentType(std::string name, Factory factory,
                                             std::vector<TemplateField> fields)
    : name_(std::move(name)), factory_(std::move(factory)) {
  fields_.reserve(fields.size());
  for (TemplateField& field : fields) {
    if (field.name() == "type" || field.name() == "enabled") {
      Console::LogWarning("Template component " + name_ + " cannot have a field named '" + field.name() +
                          "': templates use that key for every component; the field is left out");
      continue;
    }
    if (auto it = index_.find(field.name()); it != index_.end()) {
      Console::LogWarning("Template component " + name_ + " registers the field '" + field.name() +
                          "' twice; the later one is used");
      // Overwriting in place keeps the earlier position: a, b, a gives a at 0 and b at 1, with the
      // second a's reader and applier.
      fields_[it->second] = std::move(field);
      continue;
    }
    index_.emplace(field.name(), static_cast<int>(fields_.size()));
    fields_.push_back(std::move(field));
  }
}

int TemplateComponentType::IndexOf(std::string_view field) const {
  auto it = index_.find(field);
  return it == index_.end() ? -1 : it->second;
}

}  // namespace engine
