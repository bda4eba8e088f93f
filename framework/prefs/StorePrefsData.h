#pragma once
// PrefsDataManager's store on the engine's stored preferences: every
// operation maps onto the engine's one preference store, looked up on each
// call so it always reaches the store the running engine installed.

#include "framework/prefs/IPrefsData.h"

namespace Orvane::Framework::Device {

class StorePrefsData : public IPrefsData {
 public:
  bool HasData(std::string_view key) override;
  void WriteData(std::string_view key, std::string_view value) override;
  void WriteData(std::string_view key, int value) override;
  void WriteData(std::string_view key, float value) override;
  std::string ReadString(std::string_view key, std::string_view defaultValue) override;
  int ReadInt(std::string_view key, int defaultValue) override;
  float ReadFloat(std::string_view key, float defaultValue) override;
  void DeleteData(std::string_view key) override;
  void Erase() override;
  void Save() override;
};

}  // namespace Orvane::Framework::Device
