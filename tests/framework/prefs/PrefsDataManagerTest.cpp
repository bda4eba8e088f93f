// The framework's preference facade: its key names, the forwarding to the
// engine's store and the bool encoding.

#include "framework/prefs/PrefsDataManager.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/prefs/PrefsDefine.h"
#include "tests/framework/prefs/PrefsFixture.h"

namespace {

using Orvane::Framework::Device::PrefsDataManager;
using Orvane::Framework::Device::PrefsDefine;
using PrefsDataManagerTest = prefs_test::PrefsFixture;

// Sets a constant beside the literal text it must equal, so that editing the constant alone fails
// the test.
struct DefineCase {
  std::string_view constant;
  std::string_view key;
};

// These names are stored on players' devices; each is checked against the
// literal key the released game uses.
TEST(PrefsDefineTest, ConstantsNameTheStoredKeys) {
  // A changed key would leave values saved under the old name unread. The keys are "New" plus the
  // constant's name, except AppLastDate, which maps to "NewAppLastDateEx".
  const std::vector<DefineCase> cases = {
      {PrefsDefine::AutoLogin, "NewAutoLogin"},
      {PrefsDefine::AppVersion, "NewAppVersion"},
      {PrefsDefine::AppFirstLogin, "NewAppFirstLogin"},
      {PrefsDefine::AppData, "NewAppData"},
      {PrefsDefine::AppRetryData, "NewAppRetryData"},
      {PrefsDefine::AppLastDate, "NewAppLastDateEx"},
      {PrefsDefine::AppRVLeftTimes, "NewAppRVLeftTimes"},
      {PrefsDefine::AppRVCurPool, "NewAppRVCurPool"},
      {PrefsDefine::AppLastCloseDate, "NewAppLastCloseDate"},
      {PrefsDefine::AppAdCoolType, "NewAppAdCoolType"},
      {PrefsDefine::AppAdCoolTime, "NewAppAdCoolTime"},
      {PrefsDefine::AppDenyPermission, "NewAppDenyPermission"},
      {PrefsDefine::AppBindTeam, "NewAppBindTeam"},
      {PrefsDefine::AppBindAccount, "NewAppBindAccount"},
      {PrefsDefine::AppBindTeamData, "NewAppBindTeamData"},
      {PrefsDefine::AppBindAccountData, "NewAppBindAccountData"},
  };
  // Catches two constants with the same text, which would overwrite each other's data: a duplicate
  // makes the set smaller than the table.
  std::set<std::string_view> distinct;
  for (const auto& c : cases) {
    EXPECT_EQ(c.constant, c.key);
    distinct.insert(c.constant);
  }
  EXPECT_EQ(distinct.size(), cases.size());
}

// When store is false nothing is written and stored is ignored.
struct ReadBoolCase {
  const char* name;
  bool store;  // whether an int is stored under the key
  int stored;
  bool defaultValue;
  bool expected;
};

// A stored int wins over the default even when it is neither 0 nor 1: 2 with default true still
// reads false. The default applies when the key is absent.
TEST_F(PrefsDataManagerTest, ReadBoolIsTrueOnlyForExactlyOne) {
  const std::vector<ReadBoolCase> cases = {
      {"stored 1", true, 1, false, true},
      {"stored 0", true, 0, true, false},
      {"stored 2", true, 2, true, false},
      {"stored -1", true, -1, true, false},
      {"absent, default true", false, 0, true, true},
      {"absent, default false", false, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the previous row's value, without which the two absent rows would find an int under
    // the key.
    Store().DeleteAll();
    if (c.store) Store().SetInt("flag", c.stored);
    EXPECT_EQ(PrefsDataManager::ReadBool("flag", c.defaultValue), c.expected);
  }
}

// A string "1" is not converted. The entry is treated like a missing one, so the result follows
// whichever default is passed.
TEST_F(PrefsDataManagerTest, ReadBoolOfAKeyHoldingAnotherTypeFallsBackToTheDefault) {
  Store().SetString("flag", "1");
  EXPECT_TRUE(PrefsDataManager::ReadBool("flag", true));
  EXPECT_FALSE(PrefsDataManager::ReadBool("flag", false));
}

TEST_F(PrefsDataManagerTest, WriteBoolStoresOneOrZero) {
  PrefsDataManager::WriteData("on", true);
  PrefsDataManager::WriteData("off", false);
  EXPECT_EQ(Store().GetInt("on", -1), 1);
  EXPECT_EQ(Store().GetInt("off", -1), 0);
  EXPECT_TRUE(PrefsDataManager::ReadBool("on"));
  // The default of true shows that the stored 0 is really read; a missing key would give true
  // here.
  EXPECT_FALSE(PrefsDataManager::ReadBool("off", true));
}

TEST_F(PrefsDataManagerTest, WritesLandInTheEngineStoreWithTheirType) {
  const std::string owned = "from a std::string";
  // Overload choice matters here: C++ prefers the built-in pointer-to-bool conversion over
  // building a string object, so a literal reaches the bool overload unless a better match for
  // const char* exists.
  PrefsDataManager::WriteData("literal", "2024-01-01");
  PrefsDataManager::WriteData("owned", owned);
  PrefsDataManager::WriteData("int", 42);
  PrefsDataManager::WriteData("float", 0.25f);
  EXPECT_EQ(Store().GetString("literal"), "2024-01-01");
  EXPECT_EQ(Store().GetString("owned"), owned);
  EXPECT_EQ(Store().GetInt("int"), 42);
  // 0.25 has an exact binary form, so plain equality is enough.
  EXPECT_EQ(Store().GetFloat("float"), 0.25f);
  // A string literal stays a string; it must not turn into the bool true.
  EXPECT_EQ(Store().GetInt("literal", -1), -1);
}

// Values are put straight into the store, so the reads are tested apart from WriteData. The
// defaults differ from the stored values, which shows which of the two came back.
TEST_F(PrefsDataManagerTest, ReadsGiveTheStoredValueOrTheDefault) {
  Store().SetString("s", "text");
  Store().SetInt("i", -9);
  Store().SetFloat("f", 1.5f);
  EXPECT_EQ(PrefsDataManager::ReadString("s", "d"), "text");
  EXPECT_EQ(PrefsDataManager::ReadInt("i", 3), -9);
  EXPECT_EQ(PrefsDataManager::ReadFloat("f", 3.0f), 1.5f);
  EXPECT_EQ(PrefsDataManager::ReadString("absent", "d"), "d");
  EXPECT_EQ(PrefsDataManager::ReadInt("absent", 3), 3);
  EXPECT_EQ(PrefsDataManager::ReadFloat("absent", 3.0f), 3.0f);
  EXPECT_FALSE(PrefsDataManager::HasData("absent"));
}

TEST_F(PrefsDataManagerTest, HasDataAndDeleteData) {
  PrefsDataManager::WriteData(PrefsDefine::AppVersion, "1.2.3");
  EXPECT_TRUE(PrefsDataManager::HasData(PrefsDefine::AppVersion));
  PrefsDataManager::DeleteData(PrefsDefine::AppVersion);
  EXPECT_FALSE(PrefsDataManager::HasData(PrefsDefine::AppVersion));
  // Asks the store by literal key, to confirm that the facade adds no prefix of its own.
  EXPECT_FALSE(Store().HasKey("NewAppVersion"));
}

// Erase goes further than PlayerPrefsSystem::DeleteAll, which leaves the offline amount and the
// framework keys in place; here both are gone as well.
TEST_F(PrefsDataManagerTest, EraseDeletesEveryKeyOfBothFrontEnds) {
  PrefsDataManager::WriteData(PrefsDefine::AutoLogin, true);
  PlayerPrefsSystem::SetSaveOffline(5);
  PlayerPrefsSystem::SetIsMuteSound(true);
  PrefsDataManager::Erase();
  EXPECT_FALSE(Store().HasKey("NewAutoLogin"));
  EXPECT_FALSE(Store().HasKey("SaveOffline"));
  EXPECT_FALSE(PlayerPrefsSystem::IsMuteSound());
}

TEST_F(PrefsDataManagerTest, SaveFlushesTheEngineStore) {
  PrefsDataManager::WriteData(PrefsDefine::AppRVLeftTimes, 3);
  // Without a pending change beforehand, the check after Save would pass even if Save did nothing.
  ASSERT_TRUE(Store().HasUnsavedChanges());
  PrefsDataManager::Save();
  EXPECT_FALSE(Store().HasUnsavedChanges());
}

// Both front ends use the key text unchanged, so a name used by one is visible to the other, and a
// new framework key must not reuse a setting's name.
TEST_F(PrefsDataManagerTest, BothFrontEndsShareOneNameSpace) {
  PlayerPrefsSystem::SetIsMuteBGM(true);
  EXPECT_EQ(PrefsDataManager::ReadInt("IsMuteBGM"), 1);
  PrefsDataManager::WriteData("BackGround", 6);
  EXPECT_EQ(PlayerPrefsSystem::BackGround(), 6);
}

TEST_F(PrefsDataManagerTest, TheStoreIsLookedUpOnEveryCall) {
  // The facade's store was created by an earlier test against another engine
  // store; it must follow the store installed now.
  PrefsDataManager::WriteData("first", 1);
  // Owned by this test, so it must stay alive for as long as it is installed.
  auto other = engine::PreferenceStore::InMemory();
  engine::InstallPreferences(other.get());
  PrefsDataManager::WriteData("second", 2);
  // "first" went to the fixture's store, so it must be invisible while the other store is
  // installed.
  EXPECT_FALSE(PrefsDataManager::HasData("first"));
  EXPECT_EQ(other->GetInt("second"), 2);
  // Puts the fixture's store back before other is destroyed at the end of the scope, so the engine
  // is not left with a dangling pointer.
  engine::InstallPreferences(&Store());
  EXPECT_FALSE(Store().HasKey("second"));
}

}  // namespace
