#pragma once
// A component type as templates know it: the class name templates write in
// "type", how to add one to an object, and its fields in the order they are
// applied (the order they were registered in, so a slider's range is set
// before its value). Types are immutable once registered and shared with
// every template read while they were registered.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/template/TemplateField.h"

namespace engine {

class Component;
class GameObject;

class TemplateComponentType {
 public:
  using Factory = std::function<Component*(GameObject& object)>;

  // A later field with the name of an earlier one replaces it; "type" and "enabled" are taken by every
  // component and are left out (both logged).
  TemplateComponentType(std::string name, Factory factory, std::vector<TemplateField> fields);

  const std::string& name() const { return name_; }
  Component* AddTo(GameObject& object) const { return factory_(object); }
  const std::vector<TemplateField>& fields() const { return fields_; }
  // The place of the named field in fields(); -1 when the type has no such field.
  int IndexOf(std::string_view field) const;

 private:
  std::string name_;
  Factory factory_;
  std::vector<TemplateField> fields_;
  std::map<std::string, int, std::less<>> index_;
};

}  // namespace engine
