#pragma once
// How a field of one C++ type is read from a template and turned into the
// value handed to its setter. Each supported type has a specialisation with
//   using Parsed = ...;   // what parsing keeps (made once per template)
//   static bool Parse(const nlohmann::json&, TemplateParseContext&, Parsed&, std::string& error);
//   static std::optional<V> Resolve(const Parsed&, TemplateBuildContext&);   // once per copy; nothing = skip
// Plain values (bool, whole numbers, float, double, text, Vector2, Vector3,
// Color, AnimationCurve, RectOffset, ColorBlock) resolve to themselves;
// enums are written by member name (see TemplateEnum); sprites, fonts and
// sprite states are asset references resolved through the template's
// TemplateAssets; pointers to components, GameObject*, Transform* and
// Ref<T> are child paths resolved once the whole tree exists; a
// std::vector of any of these is a JSON list. Upper layers add their own
// types by specialising TemplateValue the same way.

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/template/TemplateBuildContext.h"
#include "engine/template/TemplateEnum.h"
#include "engine/template/TemplateParseContext.h"
#include "engine/template/TemplateValueReader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteState.h"

namespace engine {

class Font;
class Sprite;

namespace detail {
template <class V>
inline constexpr bool kTemplateValueMissing = false;

template <class V, bool (*Read)(const nlohmann::json&, V&, std::string&)>
struct PlainTemplateValue {
  using Parsed = V;
  static bool Parse(const nlohmann::json& json, TemplateParseContext&, Parsed& out, std::string& error) {
    return Read(json, out, error);
  }
  static std::optional<V> Resolve(const Parsed& parsed, TemplateBuildContext&) { return parsed; }
};
}  // namespace detail

template <class V>
struct TemplateValue {
  static_assert(detail::kTemplateValueMissing<V>,
                "templates cannot read fields of this type: specialise engine::TemplateValue for it");
};

template <>
struct TemplateValue<bool> : detail::PlainTemplateValue<bool, &TemplateValueReader::ReadBool> {};
template <>
struct TemplateValue<float> : detail::PlainTemplateValue<float, &TemplateValueReader::ReadFloat> {};
template <>
struct TemplateValue<double> : detail::PlainTemplateValue<double, &TemplateValueReader::ReadDouble> {};
template <>
struct TemplateValue<std::string>
    : detail::PlainTemplateValue<std::string, &TemplateValueReader::ReadString> {};
template <>
struct TemplateValue<Vector2> : detail::PlainTemplateValue<Vector2, &TemplateValueReader::ReadVector2> {};
template <>
struct TemplateValue<Color> : detail::PlainTemplateValue<Color, &TemplateValueReader::ReadColor> {};
template <>
struct TemplateValue<AnimationCurve>
    : detail::PlainTemplateValue<AnimationCurve, &TemplateValueReader::ReadCurve> {};
template <>
struct TemplateValue<UI::RectOffset>
    : detail::PlainTemplateValue<UI::RectOffset, &TemplateValueReader::ReadRectOffset> {};
template <>
struct TemplateValue<UI::ColorBlock>
    : detail::PlainTemplateValue<UI::ColorBlock, &TemplateValueReader::ReadColorBlock> {};

template <>
struct TemplateValue<Vector3> {
  using Parsed = Vector3;
  static bool Parse(const nlohmann::json& json, TemplateParseContext&, Parsed& out, std::string& error) {
    return TemplateValueReader::ReadVector3(json, out, error);
  }
  static std::optional<Vector3> Resolve(const Parsed& parsed, TemplateBuildContext&) { return parsed; }
};

template <class V>
requires(std::is_integral_v<V> && !std::is_same_v<V, bool>) struct TemplateValue<V> {
  using Parsed = V;
  static bool Parse(const nlohmann::json& json, TemplateParseContext&, Parsed& out, std::string& error) {
    long long v = 0;
    if (!TemplateValueReader::ReadInteger(json, v, error)) return false;
    bool fits = false;
    if constexpr (std::is_signed_v<V>)
      fits = v >= static_cast<long long>(std::numeric_limits<V>::min()) &&
             v <= static_cast<long long>(std::numeric_limits<V>::max());
    else
      fits = v >= 0 && static_cast<unsigned long long>(v) <=
                           static_cast<unsigned long long>(std::numeric_limits<V>::max());
    if (!fits) {
      error = "the number " + std::to_string(v) + " does not fit a " + TypeName<V>();
      return false;
    }
    out = static_cast<V>(v);
    return true;
  }
  static std::optional<V> Resolve(const Parsed& parsed, TemplateBuildContext&) { return parsed; }
};

template <>
struct TemplateValue<std::string_view> {
  using Parsed = std::string;
  static bool Parse(const nlohmann::json& json, TemplateParseContext&, Parsed& out, std::string& error) {
    return TemplateValueReader::ReadString(json, out, error);
  }
  // Views the parsed text, which lives as long as the template.
  static std::optional<std::string_view> Resolve(const Parsed& parsed, TemplateBuildContext&) {
    return parsed;
  }
};

template <class E>
requires std::is_enum_v<E>
struct TemplateValue<E> {
  static_assert(HasTemplateEnum<E>,
                "list the enum's member names in a specialisation of engine::TemplateEnum");
  using Parsed = E;
  static bool Parse(const nlohmann::json& json, TemplateParseContext&, Parsed& out, std::string& error) {
    std::string name;
    if (!TemplateValueReader::ReadString(json, name, error)) {
      error = "expected a member name of " + TypeName<E>() + ", found " + TemplateValueReader::Excerpt(json);
      return false;
    }
    std::string names;
    for (const auto& member : TemplateEnum<E>::members) {
      if (member.name == name) {
        out = member.value;
        return true;
      }
      names += (names.empty() ? "" : ", ") + std::string(member.name);
    }
    error = "unknown member '" + name + "' of " + TypeName<E>() + " (" + names + ")";
    return false;
  }
  static std::optional<E> Resolve(const Parsed& parsed, TemplateBuildContext&) { return parsed; }
};

template <>
struct TemplateValue<std::shared_ptr<const Sprite>> {
  using Parsed = TemplateAssetRef;
  static bool Parse(const nlohmann::json& json, TemplateParseContext&, Parsed& out, std::string& error) {
    return TemplateValueReader::ReadAssetRef(json, out, error);
  }
  static std::optional<std::shared_ptr<const Sprite>> Resolve(const Parsed& ref,
                                                              TemplateBuildContext& context);
};

template <>
struct TemplateValue<std::shared_ptr<Font>> {
  using Parsed = TemplateAssetRef;
  static bool Parse(const nlohmann::json& json, TemplateParseContext&, Parsed& out, std::string& error) {
    return TemplateValueReader::ReadAssetRef(json, out, error);
  }
  static std::optional<std::shared_ptr<Font>> Resolve(const Parsed& ref, TemplateBuildContext& context);
};

template <>
struct TemplateValue<UI::SpriteState> {
  using Parsed = TemplateSpriteStateRefs;
  static bool Parse(const nlohmann::json& json, TemplateParseContext&, Parsed& out, std::string& error) {
    return TemplateValueReader::ReadSpriteState(json, out, error);
  }
  static std::optional<UI::SpriteState> Resolve(const Parsed& refs, TemplateBuildContext& context);
};

// Objects of the same template, by child path.
namespace detail {
struct TemplateObjectValue {
  using Parsed = TemplateObjectRef;
  static bool Parse(const nlohmann::json& json, TemplateParseContext& context, Parsed& out,
                    std::string& error) {
    return TemplateValueReader::ReadObjectRef(json, context, out, error);
  }
  // The object named (nullptr for a null reference); nothing when it was not built.
  static std::optional<GameObject*> Object(const Parsed& ref, TemplateBuildContext& context) {
    if (ref.node < 0) return static_cast<GameObject*>(nullptr);
    GameObject* object = context.ObjectAt(ref.node);
    if (!object) return std::nullopt;
    return object;
  }
  template <class T>
  static std::optional<T*> Find(const Parsed& ref, TemplateBuildContext& context) {
    const std::optional<GameObject*> object = Object(ref, context);
    if (!object) return std::nullopt;
    if (!*object) return static_cast<T*>(nullptr);
    T* found = (*object)->GetComponent<T>();
    // Naming an object's rect transform makes it an interface element even before its graphic wakes up.
    if constexpr (std::is_same_v<T, RectTransform>)
      if (!found) found = (*object)->AddComponent<RectTransform>();
    if (!found) {
      context.ReportOnce("the object at '" + ref.path + "' has no " + TypeName<T>());
      return std::nullopt;
    }
    return found;
  }
};
}  // namespace detail

template <class T>
requires std::is_base_of_v<Component, T>
struct TemplateValue<T*> : detail::TemplateObjectValue {
  static std::optional<T*> Resolve(const Parsed& ref, TemplateBuildContext& context) {
    return Find<T>(ref, context);
  }
};

template <class T>
requires std::is_base_of_v<Component, T>
struct TemplateValue<Ref<T>> : detail::TemplateObjectValue {
  static std::optional<Ref<T>> Resolve(const Parsed& ref, TemplateBuildContext& context) {
    const std::optional<T*> found = Find<T>(ref, context);
    if (!found) return std::nullopt;
    return Ref<T>(*found);
  }
};

template <>
struct TemplateValue<GameObject*> : detail::TemplateObjectValue {
  static std::optional<GameObject*> Resolve(const Parsed& ref, TemplateBuildContext& context) {
    return Object(ref, context);
  }
};

template <>
struct TemplateValue<Transform*> : detail::TemplateObjectValue {
  static std::optional<Transform*> Resolve(const Parsed& ref, TemplateBuildContext& context) {
    const std::optional<GameObject*> object = Object(ref, context);
    if (!object) return std::nullopt;
    return *object ? (*object)->transform() : nullptr;
  }
};

template <class V>
struct TemplateValue<std::vector<V>> {
  using Item = TemplateValue<V>;
  using Parsed = std::vector<typename Item::Parsed>;
  static bool Parse(const nlohmann::json& json, TemplateParseContext& context, Parsed& out,
                    std::string& error) {
    std::vector<const nlohmann::json*> items;
    if (!TemplateValueReader::ReadList(json, items, error)) return false;
    Parsed parsed(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (!Item::Parse(*items[i], context, parsed[i], error)) {
        error = "item " + std::to_string(i) + ": " + error;
        return false;
      }
    }
    out = std::move(parsed);
    return true;
  }
  // An item that cannot be resolved (a missing sprite) keeps its place as an empty value.
  static std::optional<std::vector<V>> Resolve(const Parsed& parsed, TemplateBuildContext& context) {
    std::vector<V> values;
    values.reserve(parsed.size());
    for (const auto& item : parsed) {
      std::optional<V> value = Item::Resolve(item, context);
      values.push_back(value ? std::move(*value) : V{});
    }
    return values;
  }
};

}  // namespace engine
