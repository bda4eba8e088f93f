#pragma once
// The component types templates can create, by the class name they write in
// "type". The engine's own components are registered the first time the
// registry is used (see EngineTemplateComponents); upper layers register
// theirs at start-up, from their own layer, the same way:
//
//   engine::TemplateRegistry::Register<CatView>("CatView", {
//       engine::TemplateFields::Bind("walkSpeed", &CatView::SetWalkSpeed),
//       engine::TemplateFields::Bind("body", &CatView::body),  // a Ref<SpriteRenderer>, by child path
//   });
//
// Registering a name again replaces the earlier type for templates read
// from then on; templates already read keep the type they were read with.
// Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/template/TemplateComponentType.h"
#include "engine/template/TemplateFields.h"

namespace engine {

class TemplateRegistry {
 public:
  template <class T>
  static void Register(std::string typeName, std::vector<TemplateField> fields) {
    static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                  "templates create default-constructible components");
    Register(std::make_shared<const TemplateComponentType>(
        std::move(typeName), [](GameObject& object) -> Component* { return object.AddComponent<T>(); },
        std::move(fields)));
  }
  static void Register(std::shared_ptr<const TemplateComponentType> type);
  static void Unregister(std::string_view typeName);

  // The type registered under that name; nullptr when there is none.
  static std::shared_ptr<const TemplateComponentType> Find(std::string_view typeName);
  // Every registered name, sorted.
  static std::vector<std::string> TypeNames();

 private:
  static void EnsureEngineTypes();

  static inline std::map<std::string, std::shared_ptr<const TemplateComponentType>, std::less<>> types_;
  static inline bool engineTypesRegistered_ = false;
};

}  // namespace engine
