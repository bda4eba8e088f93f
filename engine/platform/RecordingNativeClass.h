#pragma once
// A scripted stand-in for a native class: it records every call with its
// arguments and answers with what the script set for the method (a fixed
// value, or a handler that may compute an answer, queue callbacks through
// NativeBridge::DeliverCallback, or throw to act as a failing native call).
// Methods without a script answer void. Used by tests and by the fake
// plug-in that lets the desktop game run against scripted native behaviour.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NativeClass.h"

namespace engine {

class RecordingNativeClass : public NativeClass {
 public:
  struct Record {
    std::string method;
    NativeArgs args;
  };
  using Handler = std::function<NativeValue(const NativeArgs&)>;

  explicit RecordingNativeClass(std::string name) : NativeClass(std::move(name)) {}

  NativeValue Call(std::string_view method, const NativeArgs& args) override;

  // Every later call of the method answers this value.
  void SetResult(std::string method, NativeValue result);
  // Every later call of the method answers what the handler returns.
  void SetHandler(std::string method, Handler handler);
  // Forgets the script of one method.
  void ClearScript(std::string_view method);

  const std::vector<Record>& Calls() const { return calls_; }
  std::vector<Record> CallsTo(std::string_view method) const;
  std::size_t CountOf(std::string_view method) const;
  // The methods called, in call order.
  std::vector<std::string> MethodNames() const;
  void ClearCalls() { calls_.clear(); }

 private:
  std::vector<Record> calls_;
  std::map<std::string, NativeValue, std::less<>> results_;
  std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace engine
