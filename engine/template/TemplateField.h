#pragma once
// One field a component type accepts in templates: its name, how its JSON
// value is read (once, when the template is parsed, into a ready value)
// and how that ready value is applied to a new component (every time the
// template is instantiated). Fields are usually made with TemplateFields::Bind,
// which derives both halves from a setter or a data member.

#include <any>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class TemplateBuildContext;
class TemplateParseContext;

class TemplateField {
 public:
  // Reads the JSON value into `out`; false with a reason in `error` when the value is unusable.
  using Reader = std::function<bool(const nlohmann::json& json, TemplateParseContext& context, std::any& out,
                                    std::string& error)>;
  // Applies a value the reader made to a component of the registered type.
  using Applier =
      std::function<void(Component& component, const std::any& value, TemplateBuildContext& context)>;

  TemplateField(std::string name, Reader reader, Applier applier)
      : name_(std::move(name)), reader_(std::move(reader)), applier_(std::move(applier)) {}

  const std::string& name() const { return name_; }
  bool Read(const nlohmann::json& json, TemplateParseContext& context, std::any& out,
            std::string& error) const {
    return reader_(json, context, out, error);
  }
  void Apply(Component& component, const std::any& value, TemplateBuildContext& context) const {
    applier_(component, value, context);
  }

 private:
  std::string name_;
  Reader reader_;
  Applier applier_;
};

}  // namespace engine
