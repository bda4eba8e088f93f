#pragma once
// The phone's device backend: every operation is a call of a static method
// of the native plug-in class HostPlugin (NativePlugin::HostPlugin), with
// the method names, argument orders and types the plug-in expects. Init()
// takes the plug-in object and the app's activity from the plug-in, the same
// way the SDK layer does.

#include <string>

#include "engine/platform/NativeValue.h"
#include "framework/device/IDevice.h"

namespace Orvane::Framework::Device {

class AndroidDevice : public IDevice {
 public:
  void Init() override;
  DeviceDefine::DeviceType DeviceType() override { return DeviceDefine::DeviceType::Android; }
  void SaveData(const std::string& key, int value) override;
  int ReadData(const std::string& key) override;
  void EraseData(const std::string& key) override;
  // The framework's own version, fixed.
  int GetVersionCode() override { return 0; }
  std::string GetVersionName() override { return "1.0.0"; }
  int GetAppVersionCode() override;
  std::string GetAppVersionName() override;
  void GameStart() override;
  void Vibrate(std::int64_t time) override;
  void RestartApp() override;
  bool JumpToAppMarket(const std::string& marketPackageName) override;
  bool OpenURL(const std::string& url) override;
  bool IsNewVersion() override;
  bool CheckPermission(DevicePermissionType type) override;
  void RequestPermission(DevicePermissionType type, DevicePermissionCode code) override;
  void GotoPermissionSetting(DevicePermissionType type, DevicePermissionCode code) override;
  bool ResetApp() override;
  void Dispose() override {}

  const engine::NativeObject& plugin() const { return plugin_; }
  const engine::NativeObject& activityContext() const { return activityContext_; }

 private:
  engine::NativeObject plugin_;
  engine::NativeObject activityContext_;
};

}  // namespace Orvane::Framework::Device
