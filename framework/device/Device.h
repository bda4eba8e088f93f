#pragma once
// The game's one entry to what only the host device can do. It picks its
// backend once, when the shared instance is created: AndroidDevice when the
// native plug-in class HostPlugin can be found (a phone, or a test that
// registered a scripted stand-in), StandaloneDevice otherwise (the desktop).
// Every operation is forwarded to the backend, except that the game's start
// signal reaches the native side only once per process.

#include <memory>
#include <string>

#include "framework/device/IDevice.h"
#include "framework/singleton/TSingleton.h"

namespace Orvane::Framework::Device {

class Device : public Utility::TSingleton<Device>, public IDevice {
 public:
  Device() = default;
  ~Device() override;

  // Creates the backend and initialises it.
  void Init() override;
  // Disposes the backend and forgets it; the shared instance stays, answering
  // neutral values. (TSingleton<Device>::Dispose() forgets the instance too.)
  void Dispose() override;

  // The backend's kind, or UnKnow when there is none.
  DeviceDefine::DeviceType DeviceType() override;
  void SaveData(const std::string& key, int value) override;
  int ReadData(const std::string& key) override;
  void EraseData(const std::string& key) override;
  int GetVersionCode() override;
  std::string GetVersionName() override;
  int GetAppVersionCode() override;
  std::string GetAppVersionName() override;
  // Forwards the first call only.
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

  // The backend, for diagnostics and tests (nullptr after Dispose).
  IDevice* Backend() const { return mDevice.get(); }

 private:
  static std::unique_ptr<IDevice> _CreateDevice();
  // The backend, or nullptr after logging that the call has none.
  IDevice* Backend(const char* operation) const;

  std::unique_ptr<IDevice> mDevice;
  bool isGameStart = false;
};

}  // namespace Orvane::Framework::Device
