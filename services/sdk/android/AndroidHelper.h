#pragma once
// The phone's plug-in objects, looked up once per process on first use: the
// HostPlugin object (its static "instance"), the app's activity (that
// object's "getContext", only when there is one) and the SDKPlugin object
// (its static "getInstance"). A missing class gives an empty handle (the
// native bridge logs it); a failure inside a native lookup reaches the
// caller, and the next use tries again. Main thread only.

#include "engine/platform/NativeValue.h"

namespace Orvane::Framework::SDK {

class AndroidHelper {
 public:
  AndroidHelper() = delete;

  static const engine::NativeObject& plugin();
  static const engine::NativeObject& activityContext();
  static const engine::NativeObject& sdkPlugin();

  // Forgets the looked-up objects; the next use looks them up again (tests).
  static void Reset();

 private:
  static void EnsureLoaded();

  static inline bool loaded_ = false;
  static inline engine::NativeObject plugin_;
  static inline engine::NativeObject activityContext_;
  static inline engine::NativeObject sdkPlugin_;
};

}  // namespace Orvane::Framework::SDK
