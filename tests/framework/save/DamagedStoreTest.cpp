// A damaged preference store loads the player's progress: each case spoils a
// store that holds a good record in both save slots, and the game must start
// from that record. A row that cannot be read is set aside on its own (the
// other rows stay); only a file that is not ours to read in place is moved
// aside, and then its readable rows, the slots above all, are taken over.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/save/PlayerDataJson.h"
#include "framework/save/PlayerDataSystem.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/framework/save/SaveFixture.h"

namespace {

namespace fs = std::filesystem;
using prefs_test::RawDb;

constexpr std::int64_t kMoney = 4321;

std::string RecordText() {
  PlayerData data;
  data.Items["1"].Count = kMoney;
  data.StageDatas[1].Level = 9;
  std::string error;
  return PlayerDataJson::Write(data, error).value();
}

fs::path Sibling(const fs::path& file, const std::string& suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

struct DamagedStore {
  const char* name;
  std::function<void(const fs::path&)> damage;
  bool movedAside;            // the whole file had to be moved aside
  const char* unreadableKey;  // the row set aside on its own, if any
};

std::vector<DamagedStore> Cases() {
  return {
      {"a blob in NowLanguage",
       [](const fs::path& f) {
         RawDb(f).Exec("UPDATE prefs SET value = x'00ff10' WHERE key = 'NowLanguage'");
       },
       false, "NowLanguage"},
      {"a float in an int row",
       [](const fs::path& f) { RawDb(f).Exec("UPDATE prefs SET value = 1.5 WHERE key = 'IsMuteBGM'"); },
       false, "IsMuteBGM"},
      {"an unknown key of type 7",
       [](const fs::path& f) { RawDb(f).Exec("INSERT INTO prefs VALUES('Later', 7, 'x')"); }, false, "Later"},
      {"a key that is a blob",
       [](const fs::path& f) { RawDb(f).Exec("INSERT INTO prefs VALUES(x'0102', 1, 1)"); }, false, nullptr},
      {"a blob in GameSave1 (the backup slot holds the record)",
       [](const fs::path& f) { RawDb(f).Exec("UPDATE prefs SET value = x'7b7d' WHERE key = 'GameSave1'"); },
       false, "GameSave1"},
      {"a newer schema version", [](const fs::path& f) { RawDb(f).Exec("PRAGMA user_version = 2"); }, true,
       nullptr},
  };
}

class DamagedStoreTest : public save_test::SaveFixture {
 protected:
  fs::path File() const { return Folder() / "prefs.db"; }

  // A store on disk as a game leaves it: settings and the record in both slots.
  void WriteGoodStore() {
    auto store = engine::PreferenceStore::Open(File());
    store->SetString("NowLanguage", "EN");
    store->SetInt("IsMuteBGM", 1);
    store->SetInt("BackGround", 3);
    store->SetString("GameSave1", RecordText());
    store->SetString("GameSave2", RecordText());
    store->Save();
  }
};

TEST_F(DamagedStoreTest, EachDamagedStoreLoadsThePlayersProgress) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
    WriteGoodStore();
    c.damage(File());

    auto store = engine::PreferenceStore::Open(File());
    engine::InstallPreferences(store.get());
    PlayerPrefsSystem::SetIsNewData(false);
    PlayerDataSystem::Instance()->Initialize();

    EXPECT_FALSE(PlayerPrefsSystem::IsNewData()) << "a damaged store must not start a new game";
    EXPECT_FALSE(PlayerDataSystem::Instance()->LoadFailedNotice());
    EXPECT_EQ(PlayerDataSystem::Instance()->GetMoney(), kMoney);
    EXPECT_EQ(PlayerDataSystem::Instance()->GetLevel(), 9);
    EXPECT_EQ(store->GetInt("BackGround"), 3) << "an undamaged setting is kept";
    EXPECT_EQ(fs::exists(Sibling(File(), ".broken-1")), c.movedAside);
    EXPECT_FALSE(store->SaveFailing());
    if (c.unreadableKey != nullptr) {
      EXPECT_FALSE(store->HasKey(c.unreadableKey));
      EXPECT_EQ(store->UnreadableRows(), 1);
      store->Save();
      engine::InstallPreferences(nullptr);
      store.reset();
      EXPECT_EQ(RawDb(File()).QueryText(std::string("SELECT count(*) FROM prefs_unreadable WHERE key = '") +
                                        c.unreadableKey + "'"),
                "1")
          << "the unreadable row is kept aside";
    } else {
      engine::InstallPreferences(nullptr);
    }
  }
}

TEST_F(DamagedStoreTest, ADroppedTableIsMadeAgainInPlace) {
  WriteGoodStore();
  RawDb(File()).Exec("DROP TABLE prefs");
  auto store = engine::PreferenceStore::Open(File());
  EXPECT_EQ(store->File(), File());
  EXPECT_FALSE(fs::exists(Sibling(File(), ".broken-1")));
  store->SetInt("a", 1);
  store->Save();
  store.reset();
  EXPECT_EQ(engine::PreferenceStore::Open(File())->GetInt("a"), 1);
}

TEST_F(DamagedStoreTest, AFileThatCannotBeWrittenIsReadAndReachedAgainLater) {
  WriteGoodStore();
  // A folder where SQLite's write-ahead log must go makes the file readable only.
  fs::create_directories(Sibling(File(), "-wal"));

  auto store = engine::PreferenceStore::Open(File());
  engine::InstallPreferences(store.get());
  PlayerDataSystem::Instance()->Initialize();
  EXPECT_EQ(PlayerDataSystem::Instance()->GetMoney(), kMoney) << "the progress is read, not a new game";
  EXPECT_TRUE(store->SaveFailing());
  EXPECT_TRUE(PlayerDataSystem::Instance()->SavingFails());

  PlayerDataSystem::Instance()->SetMoney(kMoney + 1);  // play goes on in memory
  store->Save();
  EXPECT_TRUE(store->SaveFailing());

  fs::remove_all(Sibling(File(), "-wal"));
  store->Save();  // the next save point reaches the file again
  EXPECT_FALSE(store->SaveFailing());
  EXPECT_FALSE(PlayerDataSystem::Instance()->SavingFails());
  engine::InstallPreferences(nullptr);
  store.reset();

  auto reopened = engine::PreferenceStore::Open(File());
  engine::InstallPreferences(reopened.get());
  PlayerDataSystem::Instance()->Initialize();
  EXPECT_EQ(PlayerDataSystem::Instance()->GetMoney(), kMoney + 1);
  EXPECT_EQ(reopened->GetInt("BackGround"), 3);
  engine::InstallPreferences(nullptr);
}

TEST_F(DamagedStoreTest, RetriesOfAFailingStoreAreSpacedOut) {
  WriteGoodStore();
  fs::create_directories(Sibling(File(), "-wal"));
  auto store = engine::PreferenceStore::Open(File());
  int due = 0;
  for (int call = 0; call < 3 * engine::PreferenceStore::RetryEveryCalls; ++call)
    due += store->RetryDue() ? 1 : 0;
  EXPECT_EQ(due, 3);
}

}  // namespace
