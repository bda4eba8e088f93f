#pragma once
// One argument or result of a call into the platform's native classes: void,
// a Java-style bool, int (32-bit), long (64-bit), float, double, string, or a
// handle of a native object. Arguments are built only from exactly these C++
// types, so an enum or an unsigned number cannot reach the native side as a
// type its method does not take; cast it first.

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class NativeClass;
// A native object (an instance returned by a native call) is reached exactly
// like a class: its methods are called by name.
using NativeObject = std::shared_ptr<NativeClass>;

enum class NativeType { Void, Bool, Int, Long, Float, Double, String, Object };

// The Java name of the type ("int", "long", ...), for log lines.
std::string_view NativeTypeName(NativeType type);

// The native type a C++ type stands for, when it stands for one.
template <class T>
constexpr std::optional<NativeType> NativeTypeOf() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_void_v<U>)
    return NativeType::Void;
  else if constexpr (std::is_same_v<U, bool>)
    return NativeType::Bool;
  else if constexpr (std::is_integral_v<U> && std::is_signed_v<U> && sizeof(U) == 4 &&
                     !std::is_same_v<U, wchar_t>)
    return NativeType::Int;
  else if constexpr (std::is_integral_v<U> && std::is_signed_v<U> && sizeof(U) == 8 &&
                     !std::is_same_v<U, wchar_t>)
    return NativeType::Long;
  else if constexpr (std::is_same_v<U, float>)
    return NativeType::Float;
  else if constexpr (std::is_same_v<U, double>)
    return NativeType::Double;
  else if constexpr (std::is_convertible_v<const U&, std::string_view>)
    return NativeType::String;
  else if constexpr (std::is_convertible_v<U, NativeObject> && !std::is_same_v<U, std::nullptr_t>)
    return NativeType::Object;
  else
    return std::nullopt;
}

template <class T>
concept NativeArgument = NativeTypeOf<T>()
.has_value() && !std::is_void_v<std::remove_cvref_t<T>>;

class NativeValue {
 public:
  // Void first, so a default value means "no answer".
  using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                               NativeObject>;

  NativeValue() = default;
  template <NativeArgument T>
  NativeValue(T&& value)  // NOLINT(google-explicit-constructor)
      : storage_(Convert(std::forward<T>(value))) {}

  NativeType Type() const { return static_cast<NativeType>(storage_.index()); }
  bool IsVoid() const { return Type() == NativeType::Void; }

  // The value when it holds exactly the native type of T (int is not long).
  template <class T>
  std::optional<T> As() const {
    constexpr auto wanted = NativeTypeOf<T>();
    static_assert(wanted.has_value() && *wanted != NativeType::Void, "not a native result type");
    static_assert(!std::is_convertible_v<T, std::string_view> || std::is_same_v<T, std::string>,
                  "string results are read as std::string");
    if (Type() != *wanted) return std::nullopt;
    if constexpr (*wanted == NativeType::Int)
      return static_cast<T>(std::get<std::int32_t>(storage_));
    else if constexpr (*wanted == NativeType::Long)
      return static_cast<T>(std::get<std::int64_t>(storage_));
    else if constexpr (*wanted == NativeType::String)
      return T(std::get<std::string>(storage_));
    else if constexpr (*wanted == NativeType::Object)
      return std::get<NativeObject>(storage_);
    else
      return std::get<T>(storage_);
  }

  // A short text of the value ("int 5", "string \"a\""), for log lines and test messages.
  std::string Describe() const;

  friend bool operator==(const NativeValue& a, const NativeValue& b) { return a.storage_ == b.storage_; }

 private:
  template <class T>
  static Storage Convert(T&& value) {
    constexpr NativeType type = *NativeTypeOf<T>();
    if constexpr (type == NativeType::Int)
      return static_cast<std::int32_t>(value);
    else if constexpr (type == NativeType::Long)
      return static_cast<std::int64_t>(value);
    else if constexpr (type == NativeType::String)
      return std::string(std::string_view(value));
    else if constexpr (type == NativeType::Object)
      return NativeObject(std::forward<T>(value));
    else
      return static_cast<std::remove_cvref_t<T>>(value);
  }

  Storage storage_;
};

using NativeArgs = std::vector<NativeValue>;

}  // namespace engine
