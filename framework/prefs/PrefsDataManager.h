#pragma once
// The one entry for the framework's own preference keys (the PrefsDefine
// names): a static facade that forwards every call to its store, a
// StorePrefsData created the first time the facade is used.

#include <memory>
#include <string>
#include <string_view>

#include "framework/prefs/IPrefsData.h"

namespace Orvane::Framework::Device {

class PrefsDataManager {
 public:
  PrefsDataManager() = delete;

  static bool HasData(std::string_view key);
  static void WriteData(std::string_view key, std::string_view value);
  // Without this a string literal would convert to bool and be stored as 1.
  static void WriteData(std::string_view key, const char* value);
  static void WriteData(std::string_view key, int value);
  static void WriteData(std::string_view key, float value);
  // Stored as the int 1 or 0.
  static void WriteData(std::string_view key, bool value);

  // The stored value, or `defaultValue` when the key is absent.
  static std::string ReadString(std::string_view key, std::string_view defaultValue = "");
  static int ReadInt(std::string_view key, int defaultValue = 0);
  static float ReadFloat(std::string_view key, float defaultValue = 0.0f);
  // True only when the stored int (or the default taken as 1/0) is exactly 1.
  static bool ReadBool(std::string_view key, bool defaultValue = false);

  static void DeleteData(std::string_view key);
  static void Erase();
  static void Save();

 private:
  static IPrefsData& Data();

  static inline std::unique_ptr<IPrefsData> data;
};

}  // namespace Orvane::Framework::Device
