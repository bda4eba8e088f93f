#pragma once
// Where PrefsDataManager keeps its keys: a key/value store of strings, ints
// and floats. The game runs on the engine's stored preferences
// (StorePrefsData); the contract lets another store stand in.

#include <string>
#include <string_view>

namespace Orvane::Framework::Device {

class IPrefsData {
 public:
  virtual ~IPrefsData() = default;

  virtual bool HasData(std::string_view key) = 0;
  virtual void WriteData(std::string_view key, std::string_view value) = 0;
  virtual void WriteData(std::string_view key, int value) = 0;
  virtual void WriteData(std::string_view key, float value) = 0;
  // The stored value, or `defaultValue` when the key is absent.
  virtual std::string ReadString(std::string_view key, std::string_view defaultValue) = 0;
  virtual int ReadInt(std::string_view key, int defaultValue) = 0;
  virtual float ReadFloat(std::string_view key, float defaultValue) = 0;
  virtual void DeleteData(std::string_view key) = 0;
  // Deletes every key.
  virtual void Erase() = 0;
  // Writes pending changes to disk.
  virtual void Save() = 0;
};

}  // namespace Orvane::Framework::Device
