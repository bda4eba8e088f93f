#pragma once
// The storage of development runs: the record's JSON text (UTF-8) in two
// files, "GameSave1.dat" and "GameSave2.dat", in the persistent data folder,
// so a developer can read, edit or swap saves by hand. Every file is written
// crash-safely (SaveFile): a killed process leaves each file whole.
//
// A missing primary file counts as an unreadable slot: with a backup file
// present the backup is loaded; only when both files are missing does a new
// game start. A save whose primary file cannot be written goes to the other
// file, which becomes the primary; only regular files are opened (a FIFO or a
// folder in a file's place is an unreadable slot, never a hang).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/SLMaster.h"

class EditorMaster : public SLMaster {
 public:
  static constexpr std::string_view FileName1 = "GameSave1.dat";
  static constexpr std::string_view FileName2 = "GameSave2.dat";

  // Takes the persistent data folder as it is now.
  EditorMaster();

  const std::filesystem::path PathFile1;
  const std::filesystem::path PathFile2;

  PlayerData Load() override { return LoadFile(); }
  bool Save(const PlayerData& data) override { return SaveFile(data); }
  void DeleteSave() override;
  bool StorageFailing() const override { return storageFailing_; }

  // The primary and the backup file, as the flag says right now.
  const std::filesystem::path& UsePath() const;
  const std::filesystem::path& UsePathBackup() const;

 private:
  PlayerData LoadFile();
  bool SaveFile(const PlayerData& data);
  // Copies both files next to themselves under names no file has yet.
  std::vector<std::string> SetAsideUnreadable();

  // The last save could write neither file.
  bool storageFailing_ = false;
};
