#pragma once
// Makes template fields from a component type's own setters and members, so
// each type lists its fields once and no reading code is repeated:
//
//   TemplateFields::Bind("color", &UI::Graphic::SetColor)           // a setter
//   TemplateFields::Bind("speed", &CatWalker::speed)                 // a data member
//   TemplateFields::Bind("label", [](Badge& b, std::string text) {   // a setter lambda
//     b.SetLabel(std::move(text));
//   })
//
// The value's C++ type (the setter's parameter, the member's type) picks how
// the JSON is read (see TemplateValue). A field bound to a base class
// (&UI::Selectable::SetInteractable) works for every registered type derived
// from it.

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/TypeName.h"
#include "engine/template/TemplateField.h"
#include "engine/template/TemplateValue.h"

namespace engine {

namespace detail {
template <class F>
struct TemplateSetterTraits : TemplateSetterTraits<decltype(&F::operator())> {};
template <class C, class R, class T, class V>
struct TemplateSetterTraits<R (C::*)(T&, V) const> {
  using Target = T;
  using Value = std::remove_cvref_t<V>;
};
template <class C, class R, class T, class V>
struct TemplateSetterTraits<R (C::*)(T&, V)> {
  using Target = T;
  using Value = std::remove_cvref_t<V>;
};
}  // namespace detail

class TemplateFields {
 public:
  // A setter member function: component.*setter(value).
  template <class T, class R, class V>
  static TemplateField Bind(std::string name, R (T::*setter)(V)) {
    using Value = std::remove_cvref_t<V>;
    return Make<T, Value>(std::move(name),
                          [setter](T& target, Value value) { (target.*setter)(std::move(value)); });
  }

  // A data member: component.*member = value.
  template <class T, class V>
  requires(!std::is_function_v<V>) static TemplateField Bind(std::string name, V T::*member) {
    return Make<T, V>(std::move(name), [member](T& target, V value) { target.*member = std::move(value); });
  }

  // A lambda (or other callable) taking the component and the value: [](Button& b, Color c) {...}.
  template <class F>
  requires requires { &std::decay_t<F>::operator(); }
  static TemplateField Bind(std::string name, F&& setter) {
    using Traits = detail::TemplateSetterTraits<std::decay_t<F>>;
    using T = typename Traits::Target;
    using Value = typename Traits::Value;
    return Make<T, Value>(std::move(name), std::function<void(T&, Value)>(std::forward<F>(setter)));
  }

 private:
  template <class T, class V>
  static TemplateField Make(std::string name, std::function<void(T&, V)> set) {
    static_assert(std::is_base_of_v<Component, T>, "template fields belong to components");
    using Value = TemplateValue<V>;
    using Parsed = typename Value::Parsed;
    TemplateField::Reader reader = [](const nlohmann::json& json, TemplateParseContext& context,
                                      std::any& out, std::string& error) {
      Parsed parsed{};
      if (!Value::Parse(json, context, parsed, error)) return false;
      out = std::move(parsed);
      return true;
    };
    TemplateField::Applier applier = [set = std::move(set), name](Component& component, const std::any& value,
                                                                  TemplateBuildContext& context) {
      T* target = dynamic_cast<T*>(&component);
      const Parsed* parsed = std::any_cast<Parsed>(&value);
      if (!target || !parsed) {
        context.ReportOnce("the field '" + name + "' belongs to " + TypeName<T>() + ", not to " +
                           component.TypeName());
        return;
      }
      std::optional<V> resolved = Value::Resolve(*parsed, context);
      if (resolved) set(*target, std::move(*resolved));
    };
    return TemplateField(std::move(name), std::move(reader), std::move(applier));
  }
};

}  // namespace engine
