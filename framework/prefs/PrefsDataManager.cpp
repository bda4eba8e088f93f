/*
 * Passes preference calls through Data() to one shared store object. Booleans travel through it as
 * ints, and null text is turned into empty text before it gets there; the rest goes through
 * unchanged.
 */
#include "framework/prefs/PrefsDataManager.h"

#include "framework/prefs/StorePrefsData.h"

namespace Orvane::Framework::Device {

// Built on demand, so no start-up call has to come before the first read or write.
IPrefsData& PrefsDataManager::Data() {
  if (!data) data = std::make_unique<StorePrefsData>();
  return *data;
}

bool PrefsDataManager::HasData(std::string_view key) { return Data().HasData(key); }

void PrefsDataManager::WriteData(std::string_view key, std::string_view value) {
  Data().WriteData(key, value);
}

void PrefsDataManager::WriteData(std::string_view key, const char* value) {
  // A std::string_view cannot be built from a null pointer, so null is stored as empty text.
  Data().WriteData(key, std::string_view(value != nullptr ? value : ""));
}

void PrefsDataManager::WriteData(std::string_view key, int value) { Data().WriteData(key, value); }

void PrefsDataManager::WriteData(std::string_view key, float value) { Data().WriteData(key, value); }

void PrefsDataManager::WriteData(std::string_view key, bool value) { Data().WriteData(key, value ? 1 : 0); }

std::string PrefsDataManager::ReadString(std::string_view key, std::string_view defaultValue) {
  return Data().ReadString(key, defaultValue);
}

int PrefsDataManager::ReadInt(std::string_view key, int defaultValue) {
  return Data().ReadInt(key, defaultValue);
}

float PrefsDataManager::ReadFloat(std::string_view key, float defaultValue) {
  return Data().ReadFloat(key, defaultValue);
}

bool PrefsDataManager::ReadBool(std::string_view key, bool defaultValue) {
  // A stored 2 reads as false here, whereas PlayerPrefsSystem's flags count it as true.
  return Data().ReadInt(key, defaultValue ? 1 : 0) == 1;
}

void PrefsDataManager::DeleteData(std::string_view key) { Data().DeleteData(key); }

void PrefsDataManager::Erase() { Data().Erase(); }

void PrefsDataManager::Save() { Data().Save(); }

}  // namespace Orvane::Framework::Device
