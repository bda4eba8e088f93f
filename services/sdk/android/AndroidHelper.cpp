/*
 * Fills three cached handles in one pass; each getter runs EnsureLoaded first and then returns a
 * reference to its static handle.
 */
#include "services/sdk/android/AndroidHelper.h"

#include "engine/platform/NativeBridge.h"
#include "framework/device/NativePlugin.h"

namespace Orvane::Framework::SDK {

using Device::NativePlugin;

void AndroidHelper::EnsureLoaded() {
  if (loaded_) return;
  plugin_ = engine::NativeBridge::CallStatic<engine::NativeObject>(NativePlugin::HostPlugin, "instance");
  if (plugin_) activityContext_ = plugin_->CallStatic<engine::NativeObject>("getContext");
  sdkPlugin_ = engine::NativeBridge::CallStatic<engine::NativeObject>(NativePlugin::SDKPlugin, "getInstance");
  // Set last, so an exception in a lookup leaves it false and the next getter repeats all of them.
  // An empty handle still counts as loaded: a class registered later is seen only after Reset.
  loaded_ = true;
}

const engine::NativeObject& AndroidHelper::plugin() {
  EnsureLoaded();
  return plugin_;
}

const engine::NativeObject& AndroidHelper::activityContext() {
  EnsureLoaded();
  return activityContext_;
}

const engine::NativeObject& AndroidHelper::sdkPlugin() {
  EnsureLoaded();
  return sdkPlugin_;
}

void AndroidHelper::Reset() {
  loaded_ = false;
  plugin_.reset();
  activityContext_.reset();
  sdkPlugin_.reset();
}

}  // namespace Orvane::Framework::SDK
