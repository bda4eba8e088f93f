#pragma once
// Failures caught at the frame boundary (a component callback or a sequence
// that threw). They are logged to the console and announced here so that
// crash reporting can forward them.

#include <string>
#include <string_view>

#include "engine/core/Delegate.h"

namespace engine {

struct CaughtException {
  std::string object;     // the scene object it came from ("" when none)
  std::string component;  // the component or sequence owner type
  std::string where;      // "Update", "Start", "Sequence", ...
  std::string what;       // the error text
};

class ExceptionReport {
 public:
  static Event<void(const CaughtException&)>& OnCaught() { return caught_; }
  // Logs and announces a failure; never throws.
  static void Report(const CaughtException& failure);
  // Runs fn, reporting anything it throws; returns false when it threw.
  template <class F>
  static bool Guard(F&& fn, std::string_view object, std::string_view component, std::string_view where) {
    try {
      fn();
      return true;
    } catch (const std::exception& e) {
      Report({std::string(object), std::string(component), std::string(where), e.what()});
    } catch (...) {
      Report({std::string(object), std::string(component), std::string(where), "unknown exception"});
    }
    return false;
  }

 private:
  static inline Event<void(const CaughtException&)> caught_;
};

}  // namespace engine
