/*
 * Gives typed access to a few settings in the engine's preferences. Flags are stored as the ints 0
 * and 1, the language as its name and the 64-bit SaveOffline value as decimal text. Text that
 * cannot be parsed is logged and read as the default, but stays stored until a setter replaces it.
 */
#include "framework/prefs/PlayerPrefsSystem.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/prefs/Preferences.h"
#include "framework/log/OVLog.h"

namespace {

using Orvane::Framework::OVLog;

// These strings are the stored key names; changing one makes values saved under the old name
// unreachable.
constexpr std::string_view kIsLoadBackupData = "IsLoadBackupData";
constexpr std::string_view kIsMuteBGM = "IsMuteBGM";
constexpr std::string_view kIsMuteSound = "IsMuteSound";
constexpr std::string_view kIsRate = "IsRate";
constexpr std::string_view kNowLanguage = "NowLanguage";
constexpr std::string_view kBackGround = "BackGround";
constexpr std::string_view kSaveOffline = "SaveOffline";
constexpr std::string_view kIsFreeGacha1 = "IsFreeGacha1";
constexpr std::string_view kIsFreeGacha2 = "IsFreeGacha2";

constexpr eLanguage kDefaultLanguage = eLanguage::ZH_TW;
constexpr int kDefaultBackGround = 1;

// What DeleteAll() forgets; "SaveOffline" is deliberately not among them.
constexpr std::array<std::string_view, 8> kDeletedByDeleteAll = {
    kIsLoadBackupData, kIsMuteBGM,  kIsMuteSound,  kIsRate,
    kNowLanguage,      kBackGround, kIsFreeGacha1, kIsFreeGacha2,
};

// An absent key reads as false, and any number other than 0 as true.
bool ReadFlag(std::string_view key) { return engine::Preferences().GetInt(key, 0) != 0; }
void WriteFlag(std::string_view key, bool value) { engine::Preferences().SetInt(key, value ? 1 : 0); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A decimal number with optional surrounding blanks and sign, the form the
// stored text has always been parsed in; nothing for anything else.
bool ParseInt64(std::string_view text, std::int64_t& out) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // std::from_chars takes a leading minus but no plus, so one plus is dropped here. "+-5" keeps
  // its plus and therefore fails instead of being read as -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, out);
  // The whole text must be used up: " +42 " is trimmed to "42" and accepted, while "42x" stops
  // early and 9223372036854775808, one above the largest int64, sets the range error.
  return !text.empty() && error == std::errc() && stop == end;
}

}  // namespace

bool PlayerPrefsSystem::IsLoadBackupData() { return ReadFlag(kIsLoadBackupData); }
void PlayerPrefsSystem::SetIsLoadBackupData(bool value) { WriteFlag(kIsLoadBackupData, value); }
bool PlayerPrefsSystem::IsMuteBGM() { return ReadFlag(kIsMuteBGM); }
void PlayerPrefsSystem::SetIsMuteBGM(bool value) { WriteFlag(kIsMuteBGM, value); }
bool PlayerPrefsSystem::IsMuteSound() { return ReadFlag(kIsMuteSound); }
void PlayerPrefsSystem::SetIsMuteSound(bool value) { WriteFlag(kIsMuteSound, value); }
bool PlayerPrefsSystem::IsRate() { return ReadFlag(kIsRate); }
void PlayerPrefsSystem::SetIsRate(bool value) { WriteFlag(kIsRate, value); }
bool PlayerPrefsSystem::IsFreeGacha1() { return ReadFlag(kIsFreeGacha1); }
void PlayerPrefsSystem::SetIsFreeGacha1(bool value) { WriteFlag(kIsFreeGacha1, value); }
bool PlayerPrefsSystem::IsFreeGacha2() { return ReadFlag(kIsFreeGacha2); }
void PlayerPrefsSystem::SetIsFreeGacha2(bool value) { WriteFlag(kIsFreeGacha2, value); }

// An absent key yields the default language's name, so it leads to ZH_TW as well.
eLanguage PlayerPrefsSystem::NowLanguage() {
  const std::string text = engine::Preferences().GetString(kNowLanguage, ToName(kDefaultLanguage));
  if (const auto language = ParseLanguage(text)) return *language;
  OVLog::Warn(OVLog::Format("NowLanguage holds \"{0}\", which is no language; using {1}", text,
                            ToName(kDefaultLanguage)));
  return kDefaultLanguage;
}

void PlayerPrefsSystem::SetNowLanguage(eLanguage value) {
  const std::string_view name = ToName(value);
  // An empty name marks a value outside the known languages. Returning here keeps the stored
  // language instead of overwriting it with empty text.
  if (name.empty()) {
    OVLog::Error(OVLog::Format("NowLanguage cannot be set to the unknown language {0}; kept as it was",
                               static_cast<int>(value)));
    return;
  }
  engine::Preferences().SetString(kNowLanguage, name);
}

int PlayerPrefsSystem::BackGround() { return engine::Preferences().GetInt(kBackGround, kDefaultBackGround); }
void PlayerPrefsSystem::SetBackGround(int value) { engine::Preferences().SetInt(kBackGround, value); }

std::int64_t PlayerPrefsSystem::SaveOffline() {
  // The default "0" parses normally, so an absent key gives 0 without a warning.
  const std::string text = engine::Preferences().GetString(kSaveOffline, "0");
  std::int64_t value = 0;
  if (ParseInt64(text, value)) return value;
  OVLog::Warn(OVLog::Format("SaveOffline holds \"{0}\", which is no 64-bit number; using 0", text));
  return 0;
}

// Writes plain decimal digits with a minus sign when negative, a form ParseInt64() reads back
// exactly.
void PlayerPrefsSystem::SetSaveOffline(std::int64_t value) {
  engine::Preferences().SetString(kSaveOffline, std::to_string(value));
}

// Deletes the listed keys one at a time, because clearing the whole store would also take
// SaveOffline. Afterwards the flags read false, the language ZH_TW and the background 1. A new key
// is covered only when it is added to kDeletedByDeleteAll, whose size must grow with it.
void PlayerPrefsSystem::DeleteAll() {
  for (const auto key : kDeletedByDeleteAll) engine::Preferences().DeleteKey(key);
  OVLog::Info("Delete All PlayerPrefs");
  // Set last, once the keys are gone.
  SetIsDelete(true);
}
