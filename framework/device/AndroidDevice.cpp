#include "framework/device/AndroidDevice.h"

#include "engine/platform/NativeBridge.h"
#include "framework/device/NativePlugin.h"

namespace Orvane::Framework::Device {

namespace {
// The result type defaults to void, so a bare CallHost suits methods without a result; others name
// theirs, as in CallHost<int>. Argument types are deduced, so changing a parameter's type changes
// what is passed to the bridge.
template <class R = void, class... A>
R CallHost(std::string_view method, A&&... args) {
  return engine::NativeBridge::CallStatic<R>(NativePlugin::HostPlugin, method, std::forward<A>(args)...);
}
}  // namespace

void AndroidDevice::Init() {
  plugin_ = CallHost<engine::NativeObject>("instance");
  // The activity is asked for only once the plug-in object exists; otherwise activityContext_ is
  // left untouched.
  if (plugin_) activityContext_ = plugin_->CallStatic<engine::NativeObject>("getContext");
}

void AndroidDevice::SaveData(const std::string& key, int value) { CallHost("saveData", key, value); }

int AndroidDevice::ReadData(const std::string& key) { return CallHost<int>("readData", key); }

void AndroidDevice::EraseData(const std::string& key) { CallHost("eraseData", key); }

int AndroidDevice::GetAppVersionCode() { return CallHost<int>("getVersionCode"); }

std::string AndroidDevice::GetAppVersionName() { return CallHost<std::string>("getVersionName"); }

void AndroidDevice::GameStart() { CallHost("gameStart"); }

void AndroidDevice::Vibrate(std::int64_t time) { CallHost("vibrate", time); }

void AndroidDevice::RestartApp() {
  // Does nothing when Init got no plug-in object.
  if (plugin_) CallHost("restartApp");
}

bool AndroidDevice::JumpToAppMarket(const std::string& marketPackageName) {
  return CallHost<bool>("jumpToAppMarket", marketPackageName);
}

bool AndroidDevice::OpenURL(const std::string& url) { return CallHost<bool>("openURL", url); }

bool AndroidDevice::IsNewVersion() { return CallHost<bool>("isNewVersion"); }

bool AndroidDevice::CheckPermission(DevicePermissionType type) {
  // Enums cross the bridge as plain ints, so renumbering them changes what the plug-in receives.
  return CallHost<bool>("checkPermission", static_cast<int>(type));
}

void AndroidDevice::RequestPermission(DevicePermissionType type, DevicePermissionCode code) {
  CallHost("requestPermission", static_cast<int>(type), static_cast<int>(code));
}

void AndroidDevice::GotoPermissionSetting(DevicePermissionType type, DevicePermissionCode code) {
  CallHost("gotoPermissionSetting", static_cast<int>(type), static_cast<int>(code));
}

bool AndroidDevice::ResetApp() { return CallHost<bool>("resetApp"); }

}  // namespace Orvane::Framework::Device
