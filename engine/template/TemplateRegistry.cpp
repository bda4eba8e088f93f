#include "engine/template/TemplateRegistry.h"

#include "engine/template/EngineTemplateComponents.h"

namespace engine {

void TemplateRegistry::EnsureEngineTypes() {
  if (engineTypesRegistered_) return;
  // Set first: the engine's registrations come back through Register.
  engineTypesRegistered_ = true;
  EngineTemplateComponents::Register();
}

void TemplateRegistry::Register(std::shared_ptr<const TemplateComponentType> type) {
  if (!type) return;
  // The engine's types go in first, so an upper layer's registration of the same name wins.
  EnsureEngineTypes();
  std::string name = type->name();
  types_.insert_or_assign(std::move(name), std::move(type));
}

void TemplateRegistry::Unregister(std::string_view typeName) {
  EnsureEngineTypes();
  if (auto it = types_.find(typeName); it != types_.end()) types_.erase(it);
}

std::shared_ptr<const TemplateComponentType> TemplateRegistry::Find(std::string_view typeName) {
  EnsureEngineTypes();
  auto it = types_.find(typeName);
  return it == types_.end() ? nullptr : it->second;
}

std::vector<std::string> TemplateRegistry::TypeNames() {
  EnsureEngineTypes();
  std::vector<std::string> names;
  names.reserve(types_.size());
  for (const auto& [name, type] : types_) names.push_back(name);
  return names;
}

}  // namespace engine
