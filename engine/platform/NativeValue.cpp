/*
 * Turns native values and their types into short text. The type name comes from a plain switch
 * over the enum; the text of a value comes from visiting the variant that stores it, so the branch
 * is picked by the stored type and not by a separate tag.
 */
#include "engine/platform/NativeValue.h"

#include <fmt/format.h>

namespace engine {

std::string_view NativeTypeName(NativeType type) {
  switch (type) {
    case NativeType::Void:
      return "void";
    case NativeType::Bool:
      return "boolean";
    case NativeType::Int:
      return "int";
    case NativeType::Long:
      return "long";
    case NativeType::Float:
      return "float";
    case NativeType::Double:
      return "double";
    case NativeType::String:
      return "string";
    case NativeType::Object:
      return "object";
  }
  // The switch has no default, so a compiler that warns about unhandled enumerators can point at a
  // new one. Only a number cast to the enum from outside its listed values ends here.
  return "unknown";
}

std::string NativeValue::Describe() const {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        // The tests compare exact types, so a bool cannot slip into an integer branch. A new
        // alternative in the variant would land in the final else, which handles its value as a
        // pointer.
        if constexpr (std::is_same_v<V, std::monostate>)
          return "void";
        else if constexpr (std::is_same_v<V, bool>)
          return v ? "boolean true" : "boolean false";
        else if constexpr (std::is_same_v<V, std::int32_t>)
          return fmt::format("int {}", v);
        else if constexpr (std::is_same_v<V, std::int64_t>)
          return fmt::format("long {}", v);
        else if constexpr (std::is_same_v<V, float>)
          return fmt::format("float {}", v);
        else if constexpr (std::is_same_v<V, double>)
          return fmt::format("double {}", v);
        else if constexpr (std::is_same_v<V, std::string>) {
          // Long texts (JSON payloads) are cut so one log line stays readable.
          constexpr std::size_t kShown = 80;
          // The limit counts bytes and is inclusive: 80 bytes are shown whole, while 81 give the
          // first 80, three dots and "(81 bytes)".
          if (v.size() <= kShown) return fmt::format("string \"{}\"", v);
          return fmt::format("string \"{}...\" ({} bytes)", v.substr(0, kShown), v.size());
        } else
          return v ? "object" : "object null";
      },
      storage_);
}

}  // namespace engine
