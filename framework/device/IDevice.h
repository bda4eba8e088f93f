#pragma once
// What a device backend offers the game: the app's version, the start signal
// for the native side, vibration, permissions, restarting the app, the app
// market and web addresses, and a small key/value store kept by the device. `Device` forwards
// to one backend: AndroidDevice on a phone, StandaloneDevice on the desktop.

#include <cstdint>
#include <string>

#include "framework/device/DeviceDefine.h"

namespace Orvane::Framework::Device {

class IDevice {
 public:
  virtual ~IDevice() = default;

  virtual void Init() = 0;
  virtual DeviceDefine::DeviceType DeviceType() = 0;
  virtual void SaveData(const std::string& key, int value) = 0;
  virtual int ReadData(const std::string& key) = 0;
  virtual void EraseData(const std::string& key) = 0;
  // The framework's own version, not the app's.
  virtual int GetVersionCode() = 0;
  virtual std::string GetVersionName() = 0;
  virtual int GetAppVersionCode() = 0;
  virtual std::string GetAppVersionName() = 0;
  virtual void GameStart() = 0;
  // Vibrates for `time` milliseconds.
  virtual void Vibrate(std::int64_t time) = 0;
  virtual void RestartApp() = 0;
  virtual bool JumpToAppMarket(const std::string& marketPackageName) = 0;
  // Opens a web or app-market address (the rating link, the legal pages); false when nothing could open it.
  virtual bool OpenURL(const std::string& url) = 0;
  virtual bool IsNewVersion() = 0;
  virtual bool CheckPermission(DevicePermissionType type) = 0;
  virtual void RequestPermission(DevicePermissionType type, DevicePermissionCode code) = 0;
  virtual void GotoPermissionSetting(DevicePermissionType type, DevicePermissionCode code) = 0;
  virtual bool ResetApp() = 0;
  virtual void Dispose() = 0;
};

}  // namespace Orvane::Framework::Device
