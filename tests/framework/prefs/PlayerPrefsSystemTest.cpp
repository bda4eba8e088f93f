// The game's typed settings on the engine's store: key names, defaults on a
// fresh install, the flag encoding, the language and offline-amount texts,
// the process flags and DeleteAll.

#include "framework/prefs/PlayerPrefsSystem.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/prefs/PrefsDefine.h"
#include "tests/framework/prefs/PrefsFixture.h"

namespace {

using Orvane::Framework::Device::PrefsDefine;
using PlayerPrefsSystemTest = prefs_test::PrefsFixture;

// Ties a stored key to its static getter and setter, so one loop can put the flags through the
// same checks.
struct FlagProperty {
  const char* key;
  bool (*read)();
  void (*write)(bool);
};

// A flag added here is covered by the default, encoding, key-separation and stored-type tests. The
// keys expected to vanish in the DeleteAll test are listed separately there.
const std::vector<FlagProperty> kFlagProperties = {
    {"IsLoadBackupData", &PlayerPrefsSystem::IsLoadBackupData, &PlayerPrefsSystem::SetIsLoadBackupData},
    {"IsMuteBGM", &PlayerPrefsSystem::IsMuteBGM, &PlayerPrefsSystem::SetIsMuteBGM},
    {"IsMuteSound", &PlayerPrefsSystem::IsMuteSound, &PlayerPrefsSystem::SetIsMuteSound},
    {"IsRate", &PlayerPrefsSystem::IsRate, &PlayerPrefsSystem::SetIsRate},
    {"IsFreeGacha1", &PlayerPrefsSystem::IsFreeGacha1, &PlayerPrefsSystem::SetIsFreeGacha1},
    {"IsFreeGacha2", &PlayerPrefsSystem::IsFreeGacha2, &PlayerPrefsSystem::SetIsFreeGacha2},
};

// Every stored setting on a fresh install, read through its property.
struct DefaultCase {
  const char* key;
  std::function<std::string()> read;
  std::string expected;
};

TEST_F(PlayerPrefsSystemTest, AFreshInstallReadsTheDefaultsAndStoresNothing) {
  // Values are compared as text so that the language, the integers and the flags fit one table.
  std::vector<DefaultCase> cases = {
      {"NowLanguage", [] { return std::string(ToName(PlayerPrefsSystem::NowLanguage())); }, "ZH_TW"},
      {"BackGround", [] { return std::to_string(PlayerPrefsSystem::BackGround()); }, "1"},
      {"SaveOffline", [] { return std::to_string(PlayerPrefsSystem::SaveOffline()); }, "0"},
  };
  for (const auto& flag : kFlagProperties) {
    // The init-capture copies the function pointer, so the stored lambda does not depend on the
    // loop variable.
    cases.push_back({flag.key, [read = flag.read] { return read() ? "true" : "false"; }, "false"});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(c.read(), c.expected);
    // Checked after the read, to show that falling back to a default does not write it to the
    // store.
    EXPECT_FALSE(Store().HasKey(c.key));
  }
  // A missing key is a normal state and logs nothing, unlike a stored text that cannot be parsed.
  EXPECT_TRUE(Lines().empty());
}

TEST_F(PlayerPrefsSystemTest, FlagsAreStoredAsOneOrZeroUnderTheirOwnKey) {
  for (const auto& flag : kFlagProperties) {
    SCOPED_TRACE(flag.key);
    flag.write(true);
    // The -1 default tells a missing entry apart from a stored 0.
    EXPECT_EQ(Store().GetInt(flag.key, -1), 1);
    EXPECT_TRUE(flag.read());
    flag.write(false);
    EXPECT_EQ(Store().GetInt(flag.key, -1), 0);
    // Writing false keeps the key with a 0 in it and does not delete it.
    EXPECT_TRUE(Store().HasKey(flag.key));
    EXPECT_FALSE(flag.read());
  }
}

TEST_F(PlayerPrefsSystemTest, FlagsDoNotShareKeys) {
  for (const auto& flag : kFlagProperties) {
    SCOPED_TRACE(flag.key);
    flag.write(true);
    for (const auto& other : kFlagProperties) {
      // Comparing through string_view compares the characters, not the addresses of the two
      // literals.
      if (std::string_view(other.key) != flag.key) {
        EXPECT_FALSE(other.read()) << other.key;
      }
    }
    // Cleared again because the next round expects this flag to read false.
    flag.write(false);
  }
}

struct StoredFlagCase {
  const char* name;
  std::function<void(engine::PreferenceStore&, const char*)> store;
  bool expected;
};

// The flag getters test for non-zero, so a stored 2 or -1 is true, whereas
// PrefsDataManager::ReadBool accepts just 1. A string or float under the key does not count as an
// int, and the flag reads false even for "1" or 1.0.
TEST_F(PlayerPrefsSystemTest, AFlagReadsTrueForAnyStoredIntButZero) {
  const std::vector<StoredFlagCase> cases = {
      {"int 2", [](engine::PreferenceStore& s, const char* k) { s.SetInt(k, 2); }, true},
      {"int -1", [](engine::PreferenceStore& s, const char* k) { s.SetInt(k, -1); }, true},
      {"int 0", [](engine::PreferenceStore& s, const char* k) { s.SetInt(k, 0); }, false},
      {"string \"1\"", [](engine::PreferenceStore& s, const char* k) { s.SetString(k, "1"); }, false},
      {"float 1", [](engine::PreferenceStore& s, const char* k) { s.SetFloat(k, 1.0f); }, false},
  };
  for (const auto& flag : kFlagProperties) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(flag.key) + " holding " + c.name);
      c.store(Store(), flag.key);
      EXPECT_EQ(flag.read(), c.expected);
    }
  }
}

// The store holds the enumerator's name, not its number, so JA is saved as "JA" and renumbering
// the enum would not change the meaning of saved data.
TEST_F(PlayerPrefsSystemTest, EveryLanguageIsStoredByItsName) {
  for (const auto language : {eLanguage::EN, eLanguage::ZH_TW, eLanguage::ZH_CH, eLanguage::JA}) {
    SCOPED_TRACE(std::string(ToName(language)));
    PlayerPrefsSystem::SetNowLanguage(language);
    EXPECT_EQ(Store().GetString("NowLanguage"), ToName(language));
    EXPECT_EQ(PlayerPrefsSystem::NowLanguage(), language);
  }
}

// Matching is exact: other case, a trailing blank, a number and an empty text are all rejected and
// fall back to the default language.
TEST_F(PlayerPrefsSystemTest, AStoredTextThatIsNoLanguageReadsZhTwAndIsLogged) {
  for (const char* text : {"FR", "zh_tw", "", "2", "ZH_TW "}) {
    SCOPED_TRACE(text);
    Store().SetString("NowLanguage", text);
    // Captured lines pile up over the loop, so the count is what ties one new line to this read;
    // Logged alone could match a line from an earlier round.
    const auto before = Lines().size();
    EXPECT_EQ(PlayerPrefsSystem::NowLanguage(), eLanguage::ZH_TW);
    EXPECT_EQ(Lines().size(), before + 1);
    EXPECT_TRUE(Logged("NowLanguage"));
    // Reading never repairs the stored text.
    EXPECT_EQ(Store().GetString("NowLanguage"), text);
  }
}

TEST_F(PlayerPrefsSystemTest, SettingAnUnknownLanguageIsLoggedAndKeepsTheStoredOne) {
  PlayerPrefsSystem::SetNowLanguage(eLanguage::JA);
  // 7 has no language name, so the setter has to refuse it before touching the store, and "JA"
  // stays in place.
  PlayerPrefsSystem::SetNowLanguage(static_cast<eLanguage>(7));
  EXPECT_EQ(Store().GetString("NowLanguage"), "JA");
  EXPECT_TRUE(Logged("NowLanguage"));
}

TEST_F(PlayerPrefsSystemTest, BackGroundIsAPlainInt) {
  // Zero and negative numbers are ordinary values here and must not be mistaken for a missing
  // entry, whose default is 1.
  for (const int value : {4, 0, -3}) {
    PlayerPrefsSystem::SetBackGround(value);
    EXPECT_EQ(Store().GetInt("BackGround", 999), value);
    EXPECT_EQ(PlayerPrefsSystem::BackGround(), value);
  }
}

// Pairs a number with its stored text; used for writing and reading back, and for reading texts
// put into the store directly.
struct OfflineCase {
  std::int64_t value;
  const char* text;
};

TEST_F(PlayerPrefsSystemTest, SaveOfflineKeepsEverySixtyFourBitValueAsDecimalText) {
  // 2147483648 is one more than a 32-bit int can hold, so a narrowing step would show there. The
  // minimum is the hardest case to parse: its magnitude is one larger than the maximum, so reading
  // the digits as a positive number and then negating would overflow.
  const std::vector<OfflineCase> cases = {
      {0, "0"},
      {-1, "-1"},
      {2147483648LL, "2147483648"},
      {5000000000LL, "5000000000"},
      {-5000000000LL, "-5000000000"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    PlayerPrefsSystem::SetSaveOffline(c.value);
    EXPECT_EQ(Store().GetString("SaveOffline"), c.text);
    EXPECT_EQ(PlayerPrefsSystem::SaveOffline(), c.value);
  }
  EXPECT_TRUE(Lines().empty());
}

// Blanks, tabs and newlines around the number are skipped, and a single leading plus is allowed.
TEST_F(PlayerPrefsSystemTest, SaveOfflineAcceptsBlanksAndAPlusSign) {
  const std::vector<OfflineCase> cases = {{42, " 42 "}, {7, "+7"}, {-5000000000LL, "\t-5000000000\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Store().SetString("SaveOffline", c.text);
    EXPECT_EQ(PlayerPrefsSystem::SaveOffline(), c.value);
  }
}

TEST_F(PlayerPrefsSystemTest, AnUnparsableSaveOfflineReadsZeroAndIsLogged) {
  // The whole text must be one integer, so "12x" does not read as 12 nor "1.5" as 1. The two long
  // numbers lie one past either end of the 64-bit range and give 0, not the nearest limit. A sign
  // needs a digit directly after it, which rules out "+", "+-5" and "- 5".
  for (const char* text : {"", "abc", "12x", "1.5", "1e9", "+-5", "--5", "9223372036854775808",
                           "-9223372036854775809", "+", "- 5"}) {
    SCOPED_TRACE(text);
    Store().SetString("SaveOffline", text);
    const auto before = Lines().size();
    EXPECT_EQ(PlayerPrefsSystem::SaveOffline(), 0);
    // Asserted, not just expected, because back() needs at least one line.
    ASSERT_EQ(Lines().size(), before + 1);
    EXPECT_NE(Lines().back().find("SaveOffline"), std::string::npos);
  }
}

TEST_F(PlayerPrefsSystemTest, PropertiesReadTheStoreOnEveryAccess) {
  PlayerPrefsSystem::SetBackGround(2);
  EXPECT_EQ(PlayerPrefsSystem::BackGround(), 2);
  // Changes the value behind the front end's back: the getter must return 5, which a cached 2
  // would break. Once the key is deleted it returns the default 1.
  Store().SetInt("BackGround", 5);
  EXPECT_EQ(PlayerPrefsSystem::BackGround(), 5);
  Store().DeleteKey("BackGround");
  EXPECT_EQ(PlayerPrefsSystem::BackGround(), 1);
}

// Setters change the store but do not flush it, so the changes stay pending until something saves
// them.
TEST_F(PlayerPrefsSystemTest, WritesAreLeftForTheEngineToSave) {
  PlayerPrefsSystem::SetIsMuteBGM(true);
  PlayerPrefsSystem::SetSaveOffline(10);
  EXPECT_TRUE(Store().HasUnsavedChanges());
}

// Has the shape of FlagProperty, but name is just a label and the key that must not appear in the
// store.
struct ProcessFlag {
  const char* name;
  bool (*read)();
  void (*write)(bool);
};

TEST_F(PlayerPrefsSystemTest, ProcessFlagsAreIndependentAndNeverStored) {
  const std::vector<ProcessFlag> flags = {
      {"IsNewData", &PlayerPrefsSystem::IsNewData, &PlayerPrefsSystem::SetIsNewData},
      {"IsDelete", &PlayerPrefsSystem::IsDelete, &PlayerPrefsSystem::SetIsDelete},
      {"IsLoading", &PlayerPrefsSystem::IsLoading, &PlayerPrefsSystem::SetIsLoading},
  };
  for (const auto& flag : flags) {
    SCOPED_TRACE(flag.name);
    flag.write(true);
    EXPECT_TRUE(flag.read());
    for (const auto& other : flags) {
      if (std::string_view(other.name) != flag.name) {
        EXPECT_FALSE(other.read()) << other.name;
      }
    }
    EXPECT_FALSE(Store().HasKey(flag.name));
    flag.write(false);
    EXPECT_FALSE(flag.read());
  }
  // The fixture's store starts fresh, so an unsaved change here would mean that one of the flags
  // had been written to it.
  EXPECT_FALSE(Store().HasUnsavedChanges());
}

// DeleteAll removes a fixed set of settings and does not empty the store. Framework keys, the
// offline amount and an unrelated key such as GameSave1 must come through unchanged.
TEST_F(PlayerPrefsSystemTest, DeleteAllForgetsTheSettingsButKeepsSaveOfflineAndFrameworkKeys) {
  const std::vector<std::string_view> frameworkKeys = {
      PrefsDefine::AutoLogin,        PrefsDefine::AppVersion,
      PrefsDefine::AppFirstLogin,    PrefsDefine::AppData,
      PrefsDefine::AppRetryData,     PrefsDefine::AppLastDate,
      PrefsDefine::AppRVLeftTimes,   PrefsDefine::AppRVCurPool,
      PrefsDefine::AppLastCloseDate, PrefsDefine::AppAdCoolType,
      PrefsDefine::AppAdCoolTime,    PrefsDefine::AppDenyPermission,
      PrefsDefine::AppBindTeam,      PrefsDefine::AppBindAccount,
      PrefsDefine::AppBindTeamData,  PrefsDefine::AppBindAccountData,
  };
  for (const auto key : frameworkKeys) Store().SetString(key, "kept");
  Store().SetString("GameSave1", "{}");
  // Gives the settings non-default values first, so that the later checks can tell deletion from
  // never having been set.
  for (const auto& flag : kFlagProperties) flag.write(true);
  PlayerPrefsSystem::SetNowLanguage(eLanguage::JA);
  PlayerPrefsSystem::SetBackGround(3);
  PlayerPrefsSystem::SetSaveOffline(5000000000LL);

  PlayerPrefsSystem::DeleteAll();

  for (const char* key : {"IsLoadBackupData", "IsMuteBGM", "IsMuteSound", "IsRate", "NowLanguage",
                          "BackGround", "IsFreeGacha1", "IsFreeGacha2"}) {
    EXPECT_FALSE(Store().HasKey(key)) << key;
  }
  EXPECT_EQ(PlayerPrefsSystem::SaveOffline(), 5000000000LL);
  for (const auto key : frameworkKeys) EXPECT_EQ(Store().GetString(key), "kept") << key;
  EXPECT_EQ(Store().GetString("GameSave1"), "{}");
  // With their keys gone, the getters are back at fresh-install values: JA becomes ZH_TW and 3
  // becomes 1.
  EXPECT_EQ(PlayerPrefsSystem::NowLanguage(), eLanguage::ZH_TW);
  EXPECT_EQ(PlayerPrefsSystem::BackGround(), 1);
  // DeleteAll also raises this process flag. It is static and would outlast the test, so the
  // fixture lowers it in TearDown.
  EXPECT_TRUE(PlayerPrefsSystem::IsDelete());
  EXPECT_TRUE(Logged("Delete All PlayerPrefs"));
}

}  // namespace
