/*
 * Keeps the player record as one JSON text under two preference keys, with a stored flag saying
 * which key counts as primary. A load tries the slots through ChooseSlot, and falls back to a new
 * game when there is no save or neither slot can be read; in the second case the texts are first
 * copied to other keys. A save turns the record into text once, puts it under both keys and then
 * flips the flag, so the two keys swap roles from save to save.
 */
#include "framework/save/RootMaster.h"

#include "engine/prefs/Preferences.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/save/PlayerDataJson.h"

using Orvane::Framework::OVLog;

namespace {

std::optional<std::string> ReadKey(std::string_view key, std::string& error) {
  engine::PreferenceStore& store = engine::Preferences();
  if (!store.HasKey(key)) {
    error = "there is no save under " + std::string(key);
    return std::nullopt;
  }
  return store.GetString(key);
}

// `base`, or `base` with ".1", ".2", ... when that key is taken.
std::string FreeKey(const std::string& base) {
  engine::PreferenceStore& store = engine::Preferences();
  if (!store.HasKey(base)) return base;
  for (int n = 1;; ++n) {
    std::string key = base + "." + std::to_string(n);
    if (!store.HasKey(key)) return key;
  }
}

}  // namespace

// With the flag off, "GameSave1" is primary and "GameSave2" the backup; the SwapSlots after a save
// turns the flag on and reverses them. UseKeyBackup must stay the exact mirror, or both would name
// the same slot.
std::string_view RootMaster::UseKey() const {
  return PlayerPrefsSystem::IsLoadBackupData() ? SaveKey2 : SaveKey1;
}

std::string_view RootMaster::UseKeyBackup() const {
  return PlayerPrefsSystem::IsLoadBackupData() ? SaveKey1 : SaveKey2;
}

PlayerData RootMaster::LoadRoot() {
  BeginLoad();
  engine::PreferenceStore& store = engine::Preferences();
  // No key at all means a first start, not a failure, so nothing is reported.
  if (!store.HasKey(SaveKey1) && !store.HasKey(SaveKey2)) return NewData();

  const std::string_view primary = UseKey();
  const std::string_view backup = UseKeyBackup();
  auto data = ChooseSlot(primary, backup, [&](bool isBackup, std::size_t& repairs, std::string& error) {
    const std::string_view key = isBackup ? backup : primary;
    // The error string is shared by reference: ReadKey fills it for a missing key before
    // ParseSlot's body runs, and ParseSlot then returns nothing and leaves it as it is.
    return ParseSlot(isBackup ? "Load Root Backup " : "Load Root ", key, ReadKey(key, error), error,
                     &repairs);
  });
  if (data) return std::move(*data);

  ReportLoadFailure(SetAsideUnreadable());
  return NewData();
}

std::vector<std::string> RootMaster::SetAsideUnreadable() {
  engine::PreferenceStore& store = engine::Preferences();
  const std::string stamp = UnreadableStamp();
  std::vector<std::string> keptAs;
  for (const std::string_view key : {SaveKey1, SaveKey2}) {
    if (!store.HasKey(key)) continue;
    // Gives for example "GameSave1.unreadable.20300102030405"; a second failure within the same
    // second gets ".1" appended, so an earlier copy is not overwritten.
    std::string aside = FreeKey(std::string(key) + ".unreadable." + stamp);
    store.SetString(aside, store.GetString(key));
    keptAs.push_back(std::move(aside));
  }
  // On disk before the game goes on and could overwrite the slots (when the disk takes it).
  store.Save();
  return keptAs;
}

bool RootMaster::SaveRoot(const PlayerData& data) {
  std::string error;
  if (!PlayerDataJson::WriteTo(data, text_, error, textCache_)) {
    OVLog::ErrorFormat("Saving the player record failed, nothing was written: {0}", error);
    return false;
  }
  // One text for both slots; the store copies it into the strings the slots
  // already hold, so a save allocates nothing once those have grown.
  engine::PreferenceStore& store = engine::Preferences();
  store.SetString(UseKey(), text_);
  if (text_.empty()) return false;
  store.SetString(UseKeyBackup(), text_);
  SwapSlots();
  return true;
}

bool RootMaster::StorageFailing() const { return engine::Preferences().SaveFailing(); }

// Copies set aside by SetAsideUnreadable stay in the store.
void RootMaster::DeleteSave() {
  engine::PreferenceStore& store = engine::Preferences();
  store.DeleteKey(SaveKey1);
  store.DeleteKey(SaveKey2);
  PlayerPrefsSystem::SetIsDelete(true);
}
