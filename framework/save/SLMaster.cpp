/*
 * Holds what the storage kinds share: picking the storage, building a new game's record, parsing
 * and logging a slot's text, and recording how the last load went. A load begins with BeginLoad,
 * which clears the results of the one before. ParseSlot then turns text into a record, and NewData
 * or ReportLoadFailure note that no slot gave one.
 */
#include "framework/save/SLMaster.h"

#include <fmt/format.h>

#include "engine/time/GameClock.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/save/EditorMaster.h"
#include "framework/save/PlayerDataJson.h"
#include "framework/save/RootMaster.h"

using Orvane::Framework::OVLog;

SLMaster::SLMaster()
    : defaultItems{std::string(DefaultItem_Platform1_ID), std::string(DefaultItem_Platform2_ID),
                   std::string(DefaultItem_Platform3_ID), std::string(DefaultItem_Color1_ID),
                   std::string(DefaultItem_Color2_ID),    std::string(DefaultItem_Color3_ID),
                   std::string(DefaultItem_Wall1_ID),     std::string(DefaultItem_Wall2_ID),
                   std::string(DefaultItem_Wall3_ID)} {}

SLMaster::~SLMaster() = default;

std::unique_ptr<SLMaster> SLMaster::GetSLMaster() {
  if (useFileSaves_) return std::make_unique<EditorMaster>();
  return std::make_unique<RootMaster>();
}

PlayerData SLMaster::NewData() {
  OVLog::Debug("New Game");
  // Two marks are set: the stored preference flag, and loadedNew_, which belongs to this object
  // and lasts until the next BeginLoad. loadFailed_ is left alone, so after an unreadable load
  // both it and loadedNew_ are true.
  PlayerPrefsSystem::SetIsNewData(true);
  loadedNew_ = true;
  PlayerData data;
  // Each default item starts as owned, since a count above 0 is what ownership means.
  for (const auto& id : defaultItems) data.Items[id].Count = 1;
  return data;
}

void SLMaster::BeginLoad() {
  loadFailed_ = false;
  loadedNew_ = false;
  loadFailedReport_.clear();
}

void SLMaster::LogUnreadable(std::string_view slot, bool readInPart, std::size_t repairs,
                             const std::string& error) {
  if (readInPart) {
    OVLog::ErrorFormat("Save slot {0} is unreadable in part: {1} field(s) were repaired", slot, repairs);
  } else {
    OVLog::ErrorFormat("Save slot {0} is unreadable: {1}", slot, error);
  }
}

// The caller must have set the error when it passes no text, and the repair count is then left
// untouched. Otherwise the count is the number of entries the reader listed as repaired, written
// even when parsing gives no record.
std::optional<PlayerData> SLMaster::ParseSlot(std::string_view logPrefix, std::string_view slot,
                                              const std::optional<std::string>& text, std::string& error,
                                              std::size_t* repairs) {
  OVLog::Debug(std::string(logPrefix) + std::string(slot));
  if (!text) return std::nullopt;  // error already says why
  // Only the log line is shortened; the whole text is still parsed below.
  if (text->size() > MaxLoggedTextBytes) {
    OVLog::Debug(text->substr(0, MaxLoggedTextBytes) + fmt::format("... ({} bytes)", text->size()));
  } else {
    OVLog::Debug(*text);
  }
  std::vector<std::string> repaired;
  auto data = PlayerDataJson::Read(*text, error, &repaired);
  if (repairs != nullptr) *repairs = repaired.size();
  return data;
}

// Only records and logs the failure; the caller makes the new record itself, as LoadRoot does with
// NewData. Two names "a" and "b" are reported as "a, b".
void SLMaster::ReportLoadFailure(const std::vector<std::string>& keptAs) {
  loadFailed_ = true;
  std::string names;
  for (const auto& name : keptAs) {
    if (!names.empty()) names += ", ";
    names += name;
  }
  loadFailedReport_ = keptAs.empty() ? "Neither save slot could be read and there was no text to keep"
                                     : "Neither save slot could be read; their texts were kept as " + names;
  OVLog::Error(loadFailedReport_ + ". Starting a new game.");
}

// Zero-padded year to second, so 2 January 2030, 03:04:05 gives "20300102030405" and the stamps
// sort by time as plain text.
std::string SLMaster::UnreadableStamp() {
  const engine::DateTime now = engine::GameClock().Now();
  return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(), now.Hour(),
                     now.Minute(), now.Second());
}

void SLMaster::SwapSlots() { PlayerPrefsSystem::SetIsLoadBackupData(!PlayerPrefsSystem::IsLoadBackupData()); }
