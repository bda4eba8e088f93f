/*
 * Adapts IPrefsData to the engine's preference store, one engine call per operation. It holds no
 * state of its own, so instances are interchangeable and a value written here is visible to other
 * users of the same store. Writing does not save: Save() is a separate call.
 */
#include "framework/prefs/StorePrefsData.h"

#include "engine/prefs/Preferences.h"

namespace Orvane::Framework::Device {

bool StorePrefsData::HasData(std::string_view key) { return engine::Preferences().HasKey(key); }

void StorePrefsData::WriteData(std::string_view key, std::string_view value) {
  engine::Preferences().SetString(key, value);
}

void StorePrefsData::WriteData(std::string_view key, int value) { engine::Preferences().SetInt(key, value); }

void StorePrefsData::WriteData(std::string_view key, float value) {
  engine::Preferences().SetFloat(key, value);
}

std::string StorePrefsData::ReadString(std::string_view key, std::string_view defaultValue) {
  return engine::Preferences().GetString(key, defaultValue);
}

int StorePrefsData::ReadInt(std::string_view key, int defaultValue) {
  return engine::Preferences().GetInt(key, defaultValue);
}

float StorePrefsData::ReadFloat(std::string_view key, float defaultValue) {
  return engine::Preferences().GetFloat(key, defaultValue);
}

void StorePrefsData::DeleteData(std::string_view key) { engine::Preferences().DeleteKey(key); }

// Clears the whole engine store, so the settings PlayerPrefsSystem keeps there go too.
void StorePrefsData::Erase() { engine::Preferences().DeleteAll(); }

void StorePrefsData::Save() { engine::Preferences().Save(); }

}  // namespace Orvane::Framework::Device
