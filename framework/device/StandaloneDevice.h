#pragma once
// The desktop device backend. It answers with fixed values, as a phone
// without any special state would: version code 1000, the app's version text
// as built, every permission granted, nothing to restart, no app market (a
// market address opens the market's web page in the system browser). Its
// key/value store is the game's preference store, saved at once on every write.

#include <string>

#include "framework/device/IDevice.h"

namespace Orvane::Framework::Device {

class StandaloneDevice : public IDevice {
 public:
  // The version code both GetVersionCode and GetAppVersionCode report.
  static constexpr int VersionCode = 1000;

  void Init() override {}
  DeviceDefine::DeviceType DeviceType() override { return DeviceDefine::DeviceType::Windows; }
  void SaveData(const std::string& key, int value) override;
  int ReadData(const std::string& key) override;
  void EraseData(const std::string& key) override;
  int GetVersionCode() override { return VersionCode; }
  std::string GetVersionName() override;
  int GetAppVersionCode() override { return VersionCode; }
  std::string GetAppVersionName() override;
  void GameStart() override {}
  void Vibrate(std::int64_t /*time*/) override {}
  void RestartApp() override {}
  bool JumpToAppMarket(const std::string& /*marketPackageName*/) override { return false; }
  // The system's browser; an app-market address opens the market's web page of the app.
  bool OpenURL(const std::string& url) override;
  // The web page a "market://details?id=..." address stands for; other addresses unchanged.
  static std::string DesktopAddress(const std::string& url);
  bool IsNewVersion() override { return false; }
  bool CheckPermission(DevicePermissionType /*type*/) override { return true; }
  void RequestPermission(DevicePermissionType /*type*/, DevicePermissionCode /*code*/) override {}
  void GotoPermissionSetting(DevicePermissionType /*type*/, DevicePermissionCode /*code*/) override {}
  bool ResetApp() override { return false; }
  void Dispose() override {}

  // The desktop has no camera folder.
  std::string GetDCIMDir() { return ""; }
};

}  // namespace Orvane::Framework::Device
