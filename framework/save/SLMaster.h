#pragma once
// Where the player record is stored: a strategy with two slots, a primary and
// a backup, that swap roles after every successful save, so a save cut off
// half-way never destroys the last good copy. The preference flag
// "IsLoadBackupData" says which slot is primary and is read on every use
// (false: slot 1 is primary, true: slot 2).
//
// Built apps store the slots as two preference strings (RootMaster);
// development runs can store them as two files instead (EditorMaster),
// chosen with SetUseFileSaves (the game's "--save-files" option).
//
// When neither slot can be read, Load sets both texts aside under new names
// before anything could overwrite them, logs it, reports it through
// LoadFailed() and returns a new record, so the game goes on and nothing of
// the old texts is lost.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/PlayerData.h"

class SLMaster {
 public:
  // The items every new game starts with, one of each.
  static constexpr std::string_view DefaultItem_Platform1_ID = "12010";
  static constexpr std::string_view DefaultItem_Platform2_ID = "12020";
  static constexpr std::string_view DefaultItem_Platform3_ID = "12030";
  static constexpr std::string_view DefaultItem_Color1_ID = "13010";
  static constexpr std::string_view DefaultItem_Color2_ID = "13020";
  static constexpr std::string_view DefaultItem_Color3_ID = "13030";
  static constexpr std::string_view DefaultItem_Wall1_ID = "14010";
  static constexpr std::string_view DefaultItem_Wall2_ID = "14020";
  static constexpr std::string_view DefaultItem_Wall3_ID = "14030";

  // Texts longer than this are shortened in the load log lines.
  static constexpr std::size_t MaxLoggedTextBytes = 64 * 1024;

  SLMaster();
  virtual ~SLMaster();
  SLMaster(const SLMaster&) = delete;
  SLMaster& operator=(const SLMaster&) = delete;

  // The nine default item ids, platforms, colours, then walls.
  const std::vector<std::string> defaultItems;

  // The record of the primary slot, else of the backup slot, else (no slot
  // readable, or no save at all) a new record. Never fails.
  virtual PlayerData Load() = 0;
  // Writes the record to the primary slot, then the backup slot, then flips
  // the primary. False when nothing or only the primary could be written;
  // the flag then still points at a complete copy.
  virtual bool Save(const PlayerData& data) = 0;
  // Removes both slots and stops further saves in this run.
  virtual void DeleteSave() = 0;
  // True while saves do not reach the disk; the game goes on with the record
  // in memory and keeps saving, and the player is told.
  virtual bool StorageFailing() const { return false; }

  // True when the last Load found saved texts but could read neither; they
  // were set aside and a new record was returned. LoadFailedReport() says
  // where the texts were kept.
  bool LoadFailed() const { return loadFailed_; }
  const std::string& LoadFailedReport() const { return loadFailedReport_; }
  // The last Load returned a new record (no save, or none readable).
  bool LoadedNew() const { return loadedNew_; }

  // A new file strategy when file saves are switched on, else a new preference strategy.
  static std::unique_ptr<SLMaster> GetSLMaster();
  static void SetUseFileSaves(bool useFiles) { useFileSaves_ = useFiles; }
  static bool UseFileSaves() { return useFileSaves_; }

 protected:
  // Logs "New Game", marks the run as a new game and makes a record holding the default items.
  PlayerData NewData();

  // Forgets the outcome of the previous Load.
  void BeginLoad();
  // Logs one slot's load lines ("<prefix><slot>" and the text) and parses the
  // text; nothing, with the reason in `error`, when there is no text or it
  // does not hold a record.
  static std::optional<PlayerData> ParseSlot(std::string_view logPrefix, std::string_view slot,
                                             const std::optional<std::string>& text, std::string& error,
                                             std::size_t* repairs = nullptr);
  // The record of the two slots: the primary's when it reads whole; else the
  // backup's when that reads whole; else whichever reads at all with its
  // fields repaired, the primary first. `read(isBackup, repairs, error)` reads one slot.
  template <class ReadSlot>
  static std::optional<PlayerData> ChooseSlot(std::string_view primary, std::string_view backup,
                                              ReadSlot read);
  // Logs why a slot was not taken as it stands.
  static void LogUnreadable(std::string_view slot, bool readInPart, std::size_t repairs,
                            const std::string& error);
  // Records that neither slot could be read and where their texts were kept.
  void ReportLoadFailure(const std::vector<std::string>& keptAs);
  // The game clock's now as "yyyyMMddHHmmss", for the names of set-aside copies.
  static std::string UnreadableStamp();
  // Flips which slot is primary.
  static void SwapSlots();

 private:
  bool loadFailed_ = false;
  bool loadedNew_ = false;
  std::string loadFailedReport_;

  static inline bool useFileSaves_ = false;
};

template <class ReadSlot>
std::optional<PlayerData> SLMaster::ChooseSlot(std::string_view primary, std::string_view backup,
                                               ReadSlot read) {
  std::string error;
  std::size_t repairs = 0;
  std::optional<PlayerData> first = read(false, repairs, error);
  if (first && repairs == 0) return first;
  LogUnreadable(primary, first.has_value(), repairs, error);
  error.clear();
  std::size_t backupRepairs = 0;
  std::optional<PlayerData> second = read(true, backupRepairs, error);
  if (second && (backupRepairs == 0 || !first)) return second;
  if (!second) LogUnreadable(backup, false, 0, error);
  return first;
}
