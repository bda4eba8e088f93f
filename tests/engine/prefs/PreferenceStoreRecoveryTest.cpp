// A preference file that cannot be read in place is moved aside under a fresh
// name and replaced by a fresh store, which takes over whatever rows of the
// moved copy can still be read; a file that is only unavailable is left alone.
// (Single unreadable rows are set aside on their own: DamagedStoreTest.)

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::LogType;
using engine::PreferenceStore;
using prefs_test::ConsoleCapture;
using prefs_test::RawDb;
using prefs_test::ReadBytes;
using prefs_test::ScratchFolder;
using prefs_test::WriteBytes;

std::string Garbage(std::size_t size) {
  std::string bytes;
  // Fixed rather than random, so a test can build the same bytes again to compare. The values
  // start 11, 48, 85, and as 37 is odd all 256 byte values occur before the pattern repeats.
  for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<char>((i * 37 + 11) % 256));
  return bytes;
}

fs::path Sibling(const fs::path& file, const std::string& suffix) {
  fs::path result = file;
  // Appends to the file name itself, so prefs.db becomes prefs.db.broken-1; the / operator would
  // name a child instead.
  result += suffix;
  return result;
}

// Writes a database with the store's own layout, then lets `tamper` spoil it.
void WriteValidStore(const fs::path& file, int keys) {
  // The store is released on return, so callers tamper with the file after this function has let
  // go of it.
  auto store = PreferenceStore::Open(file);
  for (int i = 0; i < keys; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
  store->Save();
}

struct BrokenCase {
  const char* name;
  std::function<void(const fs::path&)> make;
};

// The cases go from files that are no database, through one damaged past its first page, to sound
// databases whose tables or version do not fit.
std::vector<BrokenCase> BrokenCases() {
  return {
      {"short garbage", [](const fs::path& f) { WriteBytes(f, "not a database at all"); }},
      {"page of garbage", [](const fs::path& f) { WriteBytes(f, Garbage(8192)); }},
      {"corrupt table pages",
       [](const fs::path& f) {
         // 200 values of 200 bytes are 40,000 bytes, well over the three pages of 4096 asserted
         // below.
         WriteValidStore(f, 200);
         std::string bytes = ReadBytes(f);
         ASSERT_GT(bytes.size(), 3u * 4096u);
         // The first 4096 bytes are kept, so the SQLite header still looks right and the damage
         // shows only when later pages are read.
         const std::string noise = Garbage(bytes.size() - 4096);
         bytes.replace(4096, noise.size(), noise);
         WriteBytes(f, bytes);
       }},
      {"tables of another program",
       [](const fs::path& f) {
         RawDb raw(f);
         raw.Exec("CREATE TABLE other(x)");
       }},
      {"newer schema version",
       [](const fs::path& f) {
         WriteValidStore(f, 1);
         RawDb raw(f);
         raw.Exec("PRAGMA user_version = 2");
       }},
      {"table without a value column",
       [](const fs::path& f) {
         RawDb raw(f);
         raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER); PRAGMA user_version = 1");
       }},
  };
}

class PreferenceStoreRecoveryTest : public ::testing::Test {
 protected:
  fs::path File() const { return folder_.Path() / "prefs.db"; }

  ScratchFolder folder_;
  ConsoleCapture console_;
};

TEST_F(PreferenceStoreRecoveryTest, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
  for (const auto& c : BrokenCases()) {
    SCOPED_TRACE(c.name);
    // A copy left by the previous case would push this one to .broken-2 and fail the checks on
    // names.
    fs::remove_all(folder_.Path());
    fs::create_directories(folder_.Path());
    c.make(File());
    const std::string brokenBytes = ReadBytes(File());
    console_.Clear();

    {
      // The inner scope ends this store before its files are examined and opened again.
      auto store = PreferenceStore::Open(File());
      // A store that fell back to memory reports an empty path, so this shows that the fresh one
      // is on disk.
      EXPECT_EQ(store->File(), File());
      // Only a copy with a readable table has rows to take over.
      if (std::string(c.name) == "newer schema version") {
        EXPECT_TRUE(store->HasKey("key0"));
      }
      store->SetInt("fresh", 1);
      store->Save();
    }

    const fs::path aside = Sibling(File(), ".broken-1");
    ASSERT_TRUE(fs::exists(aside));
    // Compared inside EXPECT_TRUE so that a failure does not print kilobytes of binary data.
    EXPECT_TRUE(ReadBytes(aside) == brokenBytes) << "the copy differs from the broken file";
    EXPECT_TRUE(console_.HasLineWith({File().string(), aside.string()}));
    // Opening once more proves that the value reached the disk; the next line proves that the
    // fresh file was not itself taken for broken.
    EXPECT_EQ(PreferenceStore::Open(File())->GetInt("fresh"), 1);
    EXPECT_FALSE(fs::exists(Sibling(File(), ".broken-2")));
  }
}

TEST_F(PreferenceStoreRecoveryTest, MovingAsideNeverOverwritesAnEarlierCopy) {
  WriteBytes(Sibling(File(), ".broken-1"), "first broken copy");
  // A leftover log of a second copy claims that name too.
  WriteBytes(Sibling(File(), ".broken-2-wal"), "log of the second copy");
  WriteBytes(File(), Garbage(4096));

  // The result is dropped at once, as opening alone does the moving.
  PreferenceStore::Open(File());

  EXPECT_EQ(ReadBytes(Sibling(File(), ".broken-1")), "first broken copy");
  // Number 1 is taken by a file and number 2 by a log. SQLite finds a log by its database's name,
  // so a copy named .broken-2 would be paired with a log that is not its own.
  EXPECT_FALSE(fs::exists(Sibling(File(), ".broken-2")));
  EXPECT_EQ(ReadBytes(Sibling(File(), ".broken-2-wal")), "log of the second copy");
  EXPECT_TRUE(ReadBytes(Sibling(File(), ".broken-3")) == Garbage(4096));
}

TEST_F(PreferenceStoreRecoveryTest, TheWriteAheadLogMovesWithItsDatabase) {
  WriteBytes(File(), Garbage(4096));
  // Left in place, this log would lie beside the fresh database under the name SQLite looks for.
  WriteBytes(Sibling(File(), "-wal"), "stale log");

  auto store = PreferenceStore::Open(File());

  EXPECT_EQ(ReadBytes(Sibling(File(), ".broken-1-wal")), "stale log");
  store->SetInt("a", 1);
  store->Save();
  EXPECT_EQ(PreferenceStore::Open(File())->GetInt("a"), 1);
}

TEST_F(PreferenceStoreRecoveryTest, AFileLockedByAnotherProgramIsNotMovedAside) {
  WriteValidStore(File(), 3);
  const std::string before = ReadBytes(File());
  {
    RawDb other(File());
    // In exclusive locking mode SQLite keeps the lock after COMMIT, so the file stays locked until
    // this connection closes at the end of the block.
    other.Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT");

    auto store = PreferenceStore::Open(File());
    EXPECT_TRUE(store->File().empty());  // kept in memory
    store->SetInt("a", 1);
    store->Save();
    EXPECT_EQ(store->GetInt("a"), 1);
  }
  EXPECT_FALSE(fs::exists(Sibling(File(), ".broken-1")));
  EXPECT_GE(console_.Count(LogType::Error), 1u);
  auto reopened = PreferenceStore::Open(File());
  EXPECT_TRUE(reopened->HasKey("key0"));
  // The value set while the file was locked lived in memory only and must not turn up in the file.
  EXPECT_FALSE(reopened->HasKey("a"));
}

// Returns the path to open, since each case needs a different one.
struct UnusableCase {
  const char* name;
  std::function<fs::path(const fs::path& folder)> make;
};

TEST_F(PreferenceStoreRecoveryTest, AnUnusablePlaceGivesAWorkingStoreInMemory) {
  const std::vector<UnusableCase> cases = {
      {"folder cannot be created",
       [](const fs::path& folder) {
         // A plain file stands where a parent folder is needed, which fails whatever rights the
         // user running the test has.
         WriteBytes(folder / "plainfile", "x");
         return folder / "plainfile" / "prefs.db";
       }},
      {"path is a folder",
       [](const fs::path& folder) {
         fs::create_directories(folder / "prefs.db");
         return folder / "prefs.db";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    console_.Clear();
    const fs::path file = c.make(folder_.Path());
    auto store = PreferenceStore::Open(file);
    EXPECT_TRUE(store->File().empty());
    store->SetString("a", "kept in memory");
    store->Save();
    EXPECT_EQ(store->GetString("a"), "kept in memory");
    EXPECT_TRUE(console_.HasLineWith({"in memory"}));
    EXPECT_TRUE(store->SaveFailing()) << "nothing the player does is kept: the game must say so";
    // For the second case this also means that the folder in the way is not renamed as if it were
    // a broken file.
    EXPECT_FALSE(fs::exists(Sibling(file, ".broken-1")));
  }
}

}  // namespace
