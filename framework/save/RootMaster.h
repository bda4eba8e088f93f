#pragma once
// The storage every built app uses: the record's JSON text in two entries of
// the engine's stored preferences, "GameSave1" and "GameSave2". The store
// writes both entries and the primary flag to disk in one transaction at its
// next flush, so a killed process finds the previous or the new pair, never
// half of one.

#include <string>
#include <string_view>
#include <vector>

#include "framework/save/PlayerDataJson.h"
#include "framework/save/SLMaster.h"

class RootMaster : public SLMaster {
 public:
  static constexpr std::string_view SaveKey1 = "GameSave1";
  static constexpr std::string_view SaveKey2 = "GameSave2";

  PlayerData Load() override { return LoadRoot(); }
  bool Save(const PlayerData& data) override { return SaveRoot(data); }
  void DeleteSave() override;
  // The preference store cannot write its file (a full disk, no permission).
  bool StorageFailing() const override;

  // The primary and the backup key, as the flag says right now.
  std::string_view UseKey() const;
  std::string_view UseKeyBackup() const;

 private:
  PlayerData LoadRoot();
  bool SaveRoot(const PlayerData& data);
  // Copies both texts to keys no one else uses and flushes the store.
  std::vector<std::string> SetAsideUnreadable();

  // The last save's text, kept so the next save writes into a buffer of the
  // right size instead of growing a new one.
  std::string text_;
  // The parts of that text that later saves may reuse.
  PlayerDataJson::TextCache textCache_;
};
