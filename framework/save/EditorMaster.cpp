/*
 * Keeps the player record as JSON text in two files, with a preference flag deciding which is
 * primary and which is backup. Loading offers both files to ChooseSlot, and if neither gives a
 * record it sets copies of them aside before starting a new one. Saving writes the primary, then
 * the backup, then swaps the roles, so the flag must change only after the writes it depends on.
 */
#include "framework/save/EditorMaster.h"

#include <system_error>

#include "engine/platform/AppPaths.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/save/PlayerDataJson.h"
#include "framework/save/SaveFile.h"

using Orvane::Framework::OVLog;

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool Exists(const std::filesystem::path& file) {
  std::error_code ignored;
  // The error-code overload doesn't throw; a failed query counts as a missing file.
  return std::filesystem::exists(file, ignored);
}

// The file's text without a leading byte-order mark, which editors may add.
std::optional<std::string> ReadText(const std::filesystem::path& file, std::string& error) {
  auto text = ::SaveFile::Read(file, error);
  if (text && text->starts_with(kUtf8Bom)) text->erase(0, kUtf8Bom.size());
  return text;
}

// `base`, or `base` with ".1", ".2", ... when that file exists.
std::filesystem::path FreePath(const std::filesystem::path& base) {
  if (!Exists(base)) return base;
  for (int n = 1;; ++n) {
    std::filesystem::path candidate = base;
    // Each try starts again from `base`, so the numbers don't pile up: if "x" and "x.1" exist, the
    // result is "x.2".
    candidate += "." + std::to_string(n);
    if (!Exists(candidate)) return candidate;
  }
}

}  // namespace

EditorMaster::EditorMaster()
    : PathFile1(engine::AppPaths::PersistentDataPath() / FileName1),
      PathFile2(engine::AppPaths::PersistentDataPath() / FileName2) {}

const std::filesystem::path& EditorMaster::UsePath() const {
  // With the flag set, GameSave2.dat is the primary and GameSave1.dat the backup. The flag is read
  // on each call, so the answer changes once the slots swap.
  return PlayerPrefsSystem::IsLoadBackupData() ? PathFile2 : PathFile1;
}

const std::filesystem::path& EditorMaster::UsePathBackup() const {
  return PlayerPrefsSystem::IsLoadBackupData() ? PathFile1 : PathFile2;
}

PlayerData EditorMaster::LoadFile() {
  BeginLoad();
  if (!Exists(PathFile1) && !Exists(PathFile2)) return NewData();

  // Copied out once, so the lambda below keeps to the same two files even if the flag changes
  // meanwhile.
  const std::string primary = UsePath().string();
  const std::string backup = UsePathBackup().string();
  auto data = ChooseSlot(primary, backup, [&](bool isBackup, std::size_t& repairs, std::string& error) {
    const std::string& file = isBackup ? backup : primary;
    return ParseSlot(isBackup ? "Load File Backup " : "Load File ", file, ReadText(file, error), error,
                     &repairs);
  });
  if (data) return std::move(*data);

  // Copies must be made before returning a new record, because later saves write to these same two
  // paths.
  ReportLoadFailure(SetAsideUnreadable());
  return NewData();
}

std::vector<std::string> EditorMaster::SetAsideUnreadable() {
  const std::string stamp = UnreadableStamp();
  std::vector<std::string> keptAs;
  for (const std::filesystem::path& file : {PathFile1, PathFile2}) {
    if (!Exists(file)) continue;
    std::string error;
    // Read without ReadText, so a leading byte-order mark stays in the copy. The `::` is needed
    // because the member function SaveFile hides the global name.
    const auto bytes = ::SaveFile::Read(file, error);
    std::filesystem::path aside = file;
    aside += ".unreadable." + stamp;
    aside = FreePath(aside);
    if (!bytes || !::SaveFile::Write(aside, *bytes, error)) {
      OVLog::ErrorFormat("Could not keep a copy of {0}: {1}", file.string(), error);
      continue;
    }
    keptAs.push_back(aside.string());
  }
  return keptAs;
}

bool EditorMaster::SaveFile(const PlayerData& data) {
  std::string error;
  // The whole text is built before a file is touched, so a refused record leaves both files as
  // they were.
  const auto text = PlayerDataJson::Write(data, error);
  if (!text) {
    OVLog::ErrorFormat("Saving the player record failed, nothing was written: {0}", error);
    return false;
  }
  if (!::SaveFile::Write(UsePath(), *text, error)) {
    // A slot that cannot be written (a folder or a device in its place) must
    // not stop every save for good: the record goes to the other slot, which
    // becomes the primary, so the next load reads it.
    std::string backupError;
    if (text->empty() || !::SaveFile::Write(UsePathBackup(), *text, backupError)) {
      OVLog::ErrorFormat("Saving the player record failed, neither save file could be written: {0}; {1}",
                         error, backupError);
      storageFailing_ = true;
      return false;
    }
    OVLog::ErrorFormat("Writing the primary save failed, the record went to the other file: {0}", error);
    storageFailing_ = false;
    SwapSlots();
    // Returns false although the record was stored, since only one file holds it.
    return false;
  }
  storageFailing_ = false;
  if (text->empty()) return false;
  if (!::SaveFile::Write(UsePathBackup(), *text, error)) {
    // The primary holds the new record; keeping the flag makes the next load read it.
    OVLog::ErrorFormat("Writing the backup save failed, the primary stays primary: {0}", error);
    return false;
  }
  SwapSlots();
  return true;
}

void EditorMaster::DeleteSave() {
  for (const std::filesystem::path& file : {PathFile1, PathFile2}) {
    std::error_code error;
    if (Exists(file) && !std::filesystem::remove(file, error)) {
      OVLog::ErrorFormat("Could not delete {0}: {1}", file.string(), error.message());
    }
  }
  // Set even when a removal failed, which is only logged.
  PlayerPrefsSystem::SetIsDelete(true);
}
