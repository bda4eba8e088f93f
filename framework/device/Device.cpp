#include "framework/device/Device.h"

#include "engine/platform/NativeBridge.h"
#include "framework/device/AndroidDevice.h"
#include "framework/device/NativePlugin.h"
#include "framework/device/StandaloneDevice.h"
#include "framework/log/OVLog.h"

namespace Orvane::Framework::Device {

namespace {
#if defined(__ANDROID__)
constexpr bool kPhoneBuild = true;
#else
constexpr bool kPhoneBuild = false;
#endif
}  // namespace

Device::~Device() {
  if (mDevice) mDevice->Dispose();
}

std::unique_ptr<IDevice> Device::_CreateDevice() {
  if (engine::NativeBridge::FindClass(NativePlugin::HostPlugin)) return std::make_unique<AndroidDevice>();
  // Without the host class the desktop answers hold: every permission granted,
  // fixed versions. On the desktop that is the plan; a phone whose binding
  // registered the SDK but not the host class would silently lie, so say it.
  const bool phoneBinding = kPhoneBuild || engine::NativeBridge::FindClass(NativePlugin::SDKPlugin);
  if (phoneBinding)
    OVLog::Error(
        OVLog::Format("Device: the native bridge has no {0} class; the desktop device answers "
                      "instead (permissions read as granted)",
                      NativePlugin::HostPlugin));
  else
    OVLog::InfoFormat("Device: no native {0} class (desktop build); the desktop device answers",
                      NativePlugin::HostPlugin);
  return std::make_unique<StandaloneDevice>();
}

void Device::Init() {
  mDevice = _CreateDevice();
  mDevice->Init();
}

void Device::Dispose() {
  if (mDevice) mDevice->Dispose();
  // With the pointer gone, the destructor finds nothing to dispose, so the backend gets one
  // Dispose call and not two.
  mDevice.reset();
}

IDevice* Device::Backend(const char* operation) const {
  if (!mDevice) OVLog::WarnFormat("Device.{0} called without a device backend; ignored", operation);
  return mDevice.get();
}

// Tests mDevice directly, so asking for the kind without a backend logs nothing.
DeviceDefine::DeviceType Device::DeviceType() {
  return mDevice ? mDevice->DeviceType() : DeviceDefine::DeviceType::UnKnow;
}

void Device::SaveData(const std::string& key, int value) {
  if (auto* d = Backend("SaveData")) d->SaveData(key, value);
}

int Device::ReadData(const std::string& key) {
  auto* d = Backend("ReadData");
  return d ? d->ReadData(key) : 0;
}

void Device::EraseData(const std::string& key) {
  if (auto* d = Backend("EraseData")) d->EraseData(key);
}

int Device::GetVersionCode() {
  auto* d = Backend("GetVersionCode");
  return d ? d->GetVersionCode() : 0;
}

std::string Device::GetVersionName() {
  auto* d = Backend("GetVersionName");
  return d ? d->GetVersionName() : std::string();
}

int Device::GetAppVersionCode() {
  auto* d = Backend("GetAppVersionCode");
  return d ? d->GetAppVersionCode() : 0;
}

std::string Device::GetAppVersionName() {
  auto* d = Backend("GetAppVersionName");
  return d ? d->GetAppVersionName() : std::string();
}

void Device::GameStart() {
  if (isGameStart) return;
  // Set before forwarding, so a nested call returns at once. Dispose leaves it set: a second Init
  // does not send the signal again.
  isGameStart = true;
  if (auto* d = Backend("GameStart")) d->GameStart();
}

void Device::Vibrate(std::int64_t time) {
  if (auto* d = Backend("Vibrate")) d->Vibrate(time);
}

void Device::RestartApp() {
  if (auto* d = Backend("RestartApp")) d->RestartApp();
}

bool Device::JumpToAppMarket(const std::string& marketPackageName) {
  auto* d = Backend("JumpToAppMarket");
  return d && d->JumpToAppMarket(marketPackageName);
}

bool Device::OpenURL(const std::string& url) {
  auto* d = Backend("OpenURL");
  return d && d->OpenURL(url);
}

bool Device::IsNewVersion() {
  auto* d = Backend("IsNewVersion");
  return d && d->IsNewVersion();
}

bool Device::CheckPermission(DevicePermissionType type) {
  auto* d = Backend("CheckPermission");
  // No backend counts as not granted, whereas StandaloneDevice grants everything.
  return d && d->CheckPermission(type);
}

void Device::RequestPermission(DevicePermissionType type, DevicePermissionCode code) {
  if (auto* d = Backend("RequestPermission")) d->RequestPermission(type, code);
}

void Device::GotoPermissionSetting(DevicePermissionType type, DevicePermissionCode code) {
  if (auto* d = Backend("GotoPermissionSetting")) d->GotoPermissionSetting(type, code);
}

bool Device::ResetApp() {
  auto* d = Backend("ResetApp");
  return d && d->ResetApp();
}

}  // namespace Orvane::Framework::Device
