// The store on disk: what survives a reopen, what a save writes, and what
// happens when a save or an open fails.

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using engine::LogType;
using engine::PreferenceStore;
using prefs_test::ConsoleCapture;
using prefs_test::RawDb;
using prefs_test::ScratchFolder;

// Tests the preference store against a real SQLite file in a scratch folder. The store collects
// changes in memory, and Save, or closing the store, writes them in one transaction. Tests look at
// the file either by reopening a store or through RawDb, a second connection that reads rows
// directly and can also take the write lock to make a save fail. Stores and raw connections are
// locals of the tests, so they are closed before the fixture's folder goes. The captured console
// shows which failures were logged.
class PreferenceStoreFileTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder_.Path() / "prefs.db"; }

  ScratchFolder folder_;
  ConsoleCapture console_;
};

TEST_F(PreferenceStoreFileTest, OpenCreatesMissingFoldersAndAVersionedWalDatabase) {
  const auto file = folder_.Path() / "nested" / "deeper" / "prefs.db";
  {
    auto store = PreferenceStore::Open(file);
    EXPECT_EQ(store->File(), file);
    store->SetInt("a", 1);
    store->Save();
  }
  ASSERT_TRUE(std::filesystem::exists(file));
  RawDb raw(file);
  EXPECT_EQ(raw.QueryText("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(raw.QueryText("PRAGMA user_version"), "1");
  EXPECT_EQ(console_.Count(LogType::Error), 0u);
}

TEST_F(PreferenceStoreFileTest, IntsSurviveReopen) {
  // Includes both ends of the int range, where a narrowing or a sign error on the way through the
  // database would show.
  const std::vector<int> values = {0, 1, -1, std::numeric_limits<int>::max(),
                                   std::numeric_limits<int>::min()};
  {
    auto store = PreferenceStore::Open(File());
    for (std::size_t i = 0; i < values.size(); ++i) store->SetInt("int" + std::to_string(i), values[i]);
    store->Save();
  }
  auto store = PreferenceStore::Open(File());
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The fallback 12345 is not among the values, so a lost key cannot pass as a stored one.
    EXPECT_EQ(store->GetInt("int" + std::to_string(i), 12345), values[i]) << i;
  }
}

TEST_F(PreferenceStoreFileTest, FloatsSurviveReopenBitForBit) {
  // Zero with a sign, the smallest denormal, the infinities and NaNs are values that a conversion
  // to text or a careless cast could change.
  const std::vector<float> values = {0.1f,
                                     -0.0f,
                                     1.0f / 3.0f,
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::lowest(),
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity(),
                                     std::numeric_limits<float>::quiet_NaN(),
                                     std::bit_cast<float>(std::uint32_t{0xFFC00001})};  // NaN with a payload
  {
    auto store = PreferenceStore::Open(File());
    for (std::size_t i = 0; i < values.size(); ++i) store->SetFloat("float" + std::to_string(i), values[i]);
    store->Save();
  }
  auto store = PreferenceStore::Open(File());
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Bits are compared because float equality is no use here: NaN never equals itself, and -0.0f
    // equals 0.0f although their bits differ.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("float" + std::to_string(i), 99.0f)),
              std::bit_cast<std::uint32_t>(values[i]))
        << i;
  }
}

TEST_F(PreferenceStoreFileTest, StringsAndKeysAreStoredVerbatim) {
  // Quotes, SQL fragments, wildcards and parameter markers would do harm if a text were pasted
  // into a statement and not bound. The other entries cover the empty text, multi-byte characters,
  // control characters and a long value.
  const std::vector<std::string> texts = {
      "",
      "plain",
      "it's \"quoted\"",
      "'); DROP TABLE prefs; --",
      "%_\\ ? ?1 :name @x $y",
      "繁體中文：貓咪合併",
      "简体中文：猫咪合并",
      "にゃんこ 🐱",
      "line one\nline two\ttab",
      std::string(100000, 'x'),
  };
  {
    auto store = PreferenceStore::Open(File());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      store->SetString("text" + std::to_string(i), texts[i]);
      // The same texts as keys, holding their index.
      store->SetInt("key:" + texts[i], static_cast<int>(i));
    }
    store->Save();
  }
  auto store = PreferenceStore::Open(File());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The fallback differs from each stored text, so the empty string at index 0 is told apart
    // from a missing key.
    EXPECT_EQ(store->GetString("text" + std::to_string(i), "<absent>"), texts[i]) << i;
    EXPECT_EQ(store->GetInt("key:" + texts[i], -1), static_cast<int>(i)) << i;
  }
  EXPECT_EQ(console_.Count(LogType::Error), 0u);
}

TEST_F(PreferenceStoreFileTest, TypeChangesDeletionsAndDeleteAllSurviveReopen) {
  {
    auto store = PreferenceStore::Open(File());
    store->SetInt("retyped", 1);
    store->SetInt("deleted", 2);
    store->SetInt("kept", 3);
    store->Save();
    // The first save has put these rows into the file, so the second one must replace a row with
    // another type and remove one, not merely skip unsaved keys.
    store->SetString("retyped", "now text");
    store->DeleteKey("deleted");
    store->Save();
  }
  {
    auto store = PreferenceStore::Open(File());
    // Reading a text as an int gives the fallback and does not convert it.
    EXPECT_EQ(store->GetInt("retyped", -1), -1);
    EXPECT_EQ(store->GetString("retyped"), "now text");
    EXPECT_FALSE(store->HasKey("deleted"));
    EXPECT_EQ(store->GetInt("kept"), 3);
    // Keys written after a DeleteAll in the same save survive it.
    store->DeleteAll();
    store->SetInt("after", 4);
    store->Save();
  }
  auto store = PreferenceStore::Open(File());
  EXPECT_FALSE(store->HasKey("retyped"));
  EXPECT_FALSE(store->HasKey("kept"));
  EXPECT_EQ(store->GetInt("after"), 4);
}

TEST_F(PreferenceStoreFileTest, NothingReachesTheFileBeforeSave) {
  auto store = PreferenceStore::Open(File());
  store->SetInt("a", 1);
  RawDb raw(File());
  // The row is missing although the store already holds the value, so SetInt alone writes nothing.
  EXPECT_EQ(raw.StoredValue("a"), "<none>");
  store->Save();
  EXPECT_EQ(raw.StoredValue("a"), "1");
}

TEST_F(PreferenceStoreFileTest, ClosingTheStoreWritesWhatIsPending) {
  {
    auto store = PreferenceStore::Open(File());
    store->SetString("a", "pending at close");
  }
  // The store above was destroyed at the end of its block without a Save, so its closing must have
  // written the value.
  EXPECT_EQ(PreferenceStore::Open(File())->GetString("a"), "pending at close");
}

TEST_F(PreferenceStoreFileTest, SaveWritesOnlyTheChangedKeys) {
  auto store = PreferenceStore::Open(File());
  store->SetInt("changed", 1);
  store->SetInt("untouched", 2);
  store->Save();
  RawDb raw(File());
  // Another writer changes a row the store has not touched since.
  raw.Exec("UPDATE prefs SET value = 99 WHERE key = 'untouched'");
  store->SetInt("changed", 5);
  store->Save();
  EXPECT_EQ(raw.StoredValue("changed"), "5");
  EXPECT_EQ(raw.StoredValue("untouched"), "99");
}

TEST_F(PreferenceStoreFileTest, ALargeTextRewrittenShorterAndLongerReachesTheFileExactly) {
  // The save slots rewrite the same keys with texts of changing length; each
  // save must store the text the key holds at that moment, nothing of before.
  const std::vector<std::string> texts = {std::string(30000, 'a'), "short", std::string(12000, 'b') + "end",
                                          std::string(12000, 'b') + "enD"};
  auto store = PreferenceStore::Open(File());
  RawDb raw(File());
  for (const auto& text : texts) {
    store->SetString("slot", text);
    store->Save();
    EXPECT_EQ(raw.StoredValue("slot"), text) << text.size();
  }
  // Closes the store first, so that the reopened one reads from the file and not beside a store
  // that is still open.
  store.reset();
  EXPECT_EQ(PreferenceStore::Open(File())->GetString("slot"), texts.back());
}

TEST_F(PreferenceStoreFileTest, SaveWithNothingChangedDoesNotTouchTheDatabase) {
  auto store = PreferenceStore::Open(File());
  store->SetInt("a", 1);
  store->Save();
  RawDb raw(File());
  // Any attempt to write would now fail and be logged.
  raw.Exec("BEGIN IMMEDIATE");
  // Setting the value a key already has is no change, so the save below has nothing to write and
  // does not run into the lock.
  store->SetInt("a", 1);
  store->Save();
  EXPECT_EQ(console_.Count(LogType::Error), 0u);
  raw.Exec("ROLLBACK");
}

TEST_F(PreferenceStoreFileTest, AFailedSaveIsLoggedAndRetriedByTheNextSave) {
  auto store = PreferenceStore::Open(File());
  RawDb raw(File());
  raw.Exec("BEGIN IMMEDIATE");  // another writer holds the database
  store->SetInt("a", 1);
  store->Save();
  // A failed save must keep the change pending, or the retry after the rollback would have nothing
  // to write.
  EXPECT_TRUE(store->HasUnsavedChanges());
  EXPECT_EQ(console_.Count(LogType::Error), 1u);
  EXPECT_TRUE(console_.HasLineWith({"prefs.db", "failed"}));
  raw.Exec("ROLLBACK");

  store->Save();
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_EQ(raw.StoredValue("a"), "1");
}

TEST_F(PreferenceStoreFileTest, ALastingFailureIsLoggedOnceUntilSavingWorksAgain) {
  auto store = PreferenceStore::Open(File());
  RawDb raw(File());
  raw.Exec("BEGIN IMMEDIATE");
  // The engine retries at the end of every frame in which a key is pending.
  for (int frame = 0; frame < 5; ++frame) {
    // Each round stores a new value, so the key is pending each time and all five saves fail, yet
    // only one error is logged.
    store->SetInt("a", frame);
    store->Save();
  }
  EXPECT_EQ(console_.Count(LogType::Error), 1u);
  raw.Exec("ROLLBACK");
  store->Save();
  // Only the newest value counts: the loop ends with 4, and the single successful save writes
  // that.
  EXPECT_EQ(raw.StoredValue("a"), "4");
  EXPECT_TRUE(console_.HasLineWith({"saving works again"}));

  raw.Exec("BEGIN IMMEDIATE");  // a new failure after a success is logged again
  store->SetInt("a", 5);
  store->Save();
  // The count runs from the start of the test: one error from the first lock and one from this
  // one.
  EXPECT_EQ(console_.Count(LogType::Error), 2u);
  raw.Exec("ROLLBACK");
}

TEST_F(PreferenceStoreFileTest, AFailureInsideTheTransactionRollsBackEverything) {
  auto store = PreferenceStore::Open(File());
  store->SetInt("old", 1);
  store->Save();
  RawDb raw(File());
  // RAISE(ABORT) undoes only the failing statement and leaves the transaction open. That "alpha"
  // is missing afterwards therefore shows that the store itself rolls back.
  raw.Exec(
      "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'poison' "
      "BEGIN SELECT RAISE(ABORT, 'refused by test'); END");
  // Saved in key order: "alpha" is written before "poison" fails, "old" is deleted too.
  store->SetInt("alpha", 2);
  store->SetInt("poison", 3);
  store->DeleteKey("old");
  store->Save();
  // The whole batch stays pending, including "alpha", whose write had worked before the rollback.
  EXPECT_TRUE(store->HasUnsavedChanges());
  EXPECT_TRUE(console_.HasLineWith({"refused by test"}));
  EXPECT_EQ(raw.StoredValue("alpha"), "<none>");
  EXPECT_EQ(raw.StoredValue("old"), "1");

  raw.Exec("DROP TRIGGER refuse");
  // With the trigger gone, the same three changes go through together without being set again.
  store->Save();
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_EQ(raw.StoredValue("alpha"), "2");
  EXPECT_EQ(raw.StoredValue("poison"), "3");
  EXPECT_EQ(raw.StoredValue("old"), "<none>");
}

TEST_F(PreferenceStoreFileTest, AFailedDeleteAllStaysPending) {
  auto store = PreferenceStore::Open(File());
  store->SetInt("a", 1);
  store->Save();
  RawDb raw(File());
  // The lock blocks other writers only. The store's save fails, while the raw connection itself
  // can still read and roll back.
  raw.Exec("BEGIN IMMEDIATE");
  store->DeleteAll();
  store->Save();
  EXPECT_TRUE(store->HasUnsavedChanges());
  raw.Exec("ROLLBACK");
  // The old row is still in the file, so the deletion exists only in the store until the next save
  // succeeds.
  EXPECT_EQ(raw.StoredValue("a"), "1");
  store->Save();
  EXPECT_EQ(raw.StoredValue("a"), "<none>");
}

}  // namespace
