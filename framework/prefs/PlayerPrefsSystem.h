#pragma once
// The game's own settings kept in the engine's stored preferences (sound,
// language, background, the primary save slot, free-gacha flags, the stored
// offline earnings), plus three process-wide flags that are never stored.
// Every property reads or writes the store on each access; nothing is cached,
// so the other front end on the same store always sees the same values.
// Nothing here saves the store: the engine flushes it.

#include <cstdint>

#include "framework/prefs/eLanguage.h"

class PlayerPrefsSystem {
 public:
  PlayerPrefsSystem() = delete;

  // Flags are stored as the int 1 or 0 and read as "not 0".
  static bool IsLoadBackupData();
  static void SetIsLoadBackupData(bool value);
  static bool IsMuteBGM();
  static void SetIsMuteBGM(bool value);
  static bool IsMuteSound();
  static void SetIsMuteSound(bool value);
  static bool IsRate();
  static void SetIsRate(bool value);
  static bool IsFreeGacha1();
  static void SetIsFreeGacha1(bool value);
  static bool IsFreeGacha2();
  static void SetIsFreeGacha2(bool value);

  // Stored as the member's name; ZH_TW until the start-up writes the device language.
  static eLanguage NowLanguage();
  static void SetNowLanguage(eLanguage value);

  // Number of the chosen background; 1 when none was chosen.
  static int BackGround();
  static void SetBackGround(int value);

  // Stored as decimal text, since an int preference cannot hold 64 bits.
  static std::int64_t SaveOffline();
  static void SetSaveOffline(std::int64_t value);

  static bool IsNewData() { return isNewData_; }
  static void SetIsNewData(bool value) { isNewData_ = value; }
  static bool IsDelete() { return isDelete_; }
  static void SetIsDelete(bool value) { isDelete_ = value; }
  static bool IsLoading() { return isLoading_; }
  static void SetIsLoading(bool value) { isLoading_ = value; }

  // Development aid: forgets the game's settings (not "SaveOffline", not the
  // framework's keys) and stops the player record from being saved this run.
  static void DeleteAll();

 private:
  static inline bool isNewData_ = false;
  static inline bool isDelete_ = false;
  static inline bool isLoading_ = false;
};
