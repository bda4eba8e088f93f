#pragma once
// A class (or object) of the platform's native side, reached by name: its
// methods are called by method name with typed arguments and answer one
// typed value. On Android a binding forwards the calls to Java; tests and the
// desktop register scripted stand-ins (RecordingNativeClass).
//
// The typed helper CallStatic<R> checks the answer: an answer of another
// type than R is logged and replaced by R's neutral value (0, false, "",
// null), so a mismatch between the game and the plug-in never crashes. A
// failure inside the native method itself (an exception) reaches the caller.

#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/NativeValue.h"

namespace engine {

namespace detail {
// Logs an answer of the wrong type.
void LogNativeResultMismatch(std::string_view owner, std::string_view method, const NativeValue& answer,
                             NativeType expected);
}  // namespace detail

class NativeClass {
 public:
  explicit NativeClass(std::string name) : name_(std::move(name)) {}
  virtual ~NativeClass() = default;
  NativeClass(const NativeClass&) = delete;
  NativeClass& operator=(const NativeClass&) = delete;

  // The full native name ("com.example.HostPlugin"), for log lines.
  const std::string& Name() const { return name_; }

  // Calls a method by name; the answer is void for methods without a result.
  virtual NativeValue Call(std::string_view method, const NativeArgs& args) = 0;

  // Calls a method with typed arguments and reads its answer as R (void,
  // bool, int, std::int64_t, float, double, std::string or NativeObject).
  // On an object handle this calls the object's method.
  template <class R = void, NativeArgument... A>
  R CallStatic(std::string_view method, A&&... args) {
    NativeValue answer = Call(method, NativeArgs{NativeValue(std::forward<A>(args))...});
    return TakeResult<R>(answer, name_, method);
  }

  // Reads an answer as R, logging a mismatch and giving R's neutral value.
  template <class R>
  static R TakeResult(const NativeValue& answer, std::string_view owner, std::string_view method) {
    if constexpr (std::is_void_v<R>) {
      (void)answer;
      (void)owner;
      (void)method;
    } else {
      if (auto value = answer.As<R>()) return std::move(*value);
      detail::LogNativeResultMismatch(owner, method, answer, *NativeTypeOf<R>());
      return R{};
    }
  }

 private:
  std::string name_;
};

}  // namespace engine
