#include "framework/device/StandaloneDevice.h"

#include <string_view>

#include "engine/platform/UrlOpener.h"
#include "framework/prefs/PrefsDataManager.h"

// The build passes the project's version; a build that does not (a tool
// compiling this file on its own) reports this placeholder.
#ifndef CATMERGE_VERSION_NAME
#define CATMERGE_VERSION_NAME "0.0.0"
#endif

namespace Orvane::Framework::Device {

void StandaloneDevice::SaveData(const std::string& key, int value) {
  PrefsDataManager::WriteData(key, value);
  PrefsDataManager::Save();
}

int StandaloneDevice::ReadData(const std::string& key) { return PrefsDataManager::ReadInt(key, 0); }

void StandaloneDevice::EraseData(const std::string& key) { PrefsDataManager::DeleteData(key); }

std::string StandaloneDevice::GetVersionName() { return CATMERGE_VERSION_NAME; }

std::string StandaloneDevice::GetAppVersionName() { return CATMERGE_VERSION_NAME; }

std::string StandaloneDevice::DesktopAddress(const std::string& url) {
  constexpr std::string_view market = "market://details?id=";
  if (url.starts_with(market))
    return "https://play.google.com/store/apps/details?id=" + url.substr(market.size());
  return url;
}

bool StandaloneDevice::OpenURL(const std::string& url) {
  return engine::UrlOpener::Open(DesktopAddress(url));
}

}  // namespace Orvane::Framework::Device
