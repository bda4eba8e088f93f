// The preference-string save slots: a new game, the slot alternation, the
// fall-back to the backup, both slots unreadable, failed saves and deletion.

#include "framework/save/RootMaster.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/save/PlayerDataJson.h"
#include "tests/framework/save/SaveFixture.h"

namespace {

using RootMasterTest = save_test::SaveFixture;

// The day count serves as a marker: slots written with different counts show which one a load has
// read.
std::string TextWithLoginDays(int days) {
  PlayerData data;
  data.LoginDays = days;
  std::string error;
  return PlayerDataJson::Write(data, error).value();
}

// Throws when the text cannot be read, so an unreadable slot fails the calling test instead of
// giving a day count.
int LoginDaysIn(const std::string& text) {
  std::string error;
  return PlayerDataJson::Read(text, error).value().LoginDays;
}

TEST_F(RootMasterTest, FirstStartMakesANewGameWithTheDefaultItems) {
  RootMaster master;
  const PlayerData data = master.Load();

  std::vector<std::string> items;
  for (const auto& [id, item] : data.Items) {
    items.push_back(id);
    EXPECT_EQ(item.Count, 1) << id;
  }
  // Compared in iteration order, so the ids must come out ascending, and defaultItems must list
  // them in that same order for the next check.
  EXPECT_EQ(items, (std::vector<std::string>{"12010", "12020", "12030", "13010", "13020", "13030", "14010",
                                             "14020", "14030"}));
  EXPECT_EQ(items, master.defaultItems);
  EXPECT_EQ(data.LoginDays, 0);
  EXPECT_EQ(data.TiroStep, eTutorialStep::None);
  EXPECT_TRUE(data.StageDatas.empty());
  EXPECT_TRUE(LoggedLine("New Game"));
  EXPECT_TRUE(PlayerPrefsSystem::IsNewData());
  // Two missing slots count as a first start, not as a failed load.
  EXPECT_FALSE(master.LoadFailed());
}

TEST_F(RootMasterTest, AfterTheFirstSaveBothSlotsHoldTheSameTextAndTheFlagIsSet) {
  RootMaster master;
  const PlayerData data = master.Load();
  // Pins the flag's starting value, so that finding it true after the save proves that one save
  // flips it.
  ASSERT_FALSE(PlayerPrefsSystem::IsLoadBackupData());

  EXPECT_TRUE(master.Save(data));

  const std::string first = Store().GetString("GameSave1");
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(Store().GetString("GameSave2"), first);
  EXPECT_TRUE(PlayerPrefsSystem::IsLoadBackupData());
  std::string error;
  // Compares an optional with a record: if Read fails, the empty optional is unequal to the data
  // and the error is printed.
  EXPECT_EQ(PlayerDataJson::Read(first, error), data) << error;
}

TEST_F(RootMasterTest, TwoSavesLeaveBothSlotsEqualAndTheFlagWhereItStarted) {
  RootMaster master;
  PlayerData data = master.Load();
  master.Save(data);
  data.LoginDays = 4;
  master.Save(data);

  EXPECT_EQ(LoginDaysIn(Store().GetString("GameSave1")), 4);
  EXPECT_EQ(Store().GetString("GameSave2"), Store().GetString("GameSave1"));
  // Each successful save flips the flag, so two saves take it from false to true and back to
  // false.
  EXPECT_FALSE(PlayerPrefsSystem::IsLoadBackupData());
}

TEST_F(RootMasterTest, EverySaveLeavesExactlyItsOwnTextInBothSlots) {
  // Each save writes into the buffer and the slot strings of the saves before;
  // a record that shrinks, grows or fails in between must leave no trace.
  RootMaster master;
  PlayerData data = master.Load();
  struct Step {
    const char* name;
    std::string version;
  };
  // The lengths go down, to nothing, up past the first and down again, so leftovers from a longer
  // text or a missing growth of the buffer would show in the comparison.
  const std::vector<Step> steps = {
      {"long", std::string(5000, 'v')},         {"short", "1"},         {"empty", ""},
      {"longer still", std::string(9000, 'w')}, {"short again", "2.0"},
  };
  for (const auto& step : steps) {
    data.AppVersion = step.version;
    ASSERT_TRUE(master.Save(data)) << step.name;
    std::string error;
    const std::string expected = PlayerDataJson::Write(data, error).value();
    EXPECT_EQ(Store().GetString("GameSave1"), expected) << step.name;
    EXPECT_EQ(Store().GetString("GameSave2"), expected) << step.name;

    PlayerData spoiled = data;
    // 0xC3 opens a two-byte UTF-8 sequence and nothing follows it, so the text is invalid and
    // cannot be serialised.
    spoiled.AppVersion = "\xC3";
    // The failing save follows the good one in every step, so the next step also proves that an
    // abandoned write leaves nothing behind.
    EXPECT_FALSE(master.Save(spoiled)) << step.name;
    EXPECT_EQ(Store().GetString("GameSave1"), expected) << step.name;
    EXPECT_EQ(Store().GetString("GameSave2"), expected) << step.name;
  }
  EXPECT_EQ(master.Load().AppVersion, "2.0");
}

TEST_F(RootMasterTest, TheFlagPicksThePrimaryKeyEachTime) {
  RootMaster master;
  EXPECT_EQ(master.UseKey(), "GameSave1");
  EXPECT_EQ(master.UseKeyBackup(), "GameSave2");
  PlayerPrefsSystem::SetIsLoadBackupData(true);
  // The same object now answers the other way round: the keys follow the flag at each call and are
  // not fixed when the RootMaster is made.
  EXPECT_EQ(master.UseKey(), "GameSave2");
  EXPECT_EQ(master.UseKeyBackup(), "GameSave1");

  // Load reads the primary one, with its log lines.
  Store().SetString("GameSave1", TextWithLoginDays(1));
  Store().SetString("GameSave2", TextWithLoginDays(2));
  // The flag is still true, so GameSave2 is the primary slot and its 2 is loaded, although
  // GameSave1 is readable too.
  EXPECT_EQ(master.Load().LoginDays, 2);
  EXPECT_TRUE(LoggedLine("Load Root GameSave2"));
  EXPECT_TRUE(LoggedLine(TextWithLoginDays(2)));
  EXPECT_FALSE(LoggedFragment("Backup"));
}

// Some of these primaries have just one bad field, which RecordSalvageTest shows can be repaired
// when both slots share the damage. Here the backup is intact, and an intact backup is preferred
// to a repaired primary.
TEST_F(RootMasterTest, AnUnreadablePrimaryFallsBackToTheBackupWithTheLogLines) {
  const std::string good = TextWithLoginDays(1);
  struct Case {
    const char* name;
    std::optional<std::string> primary;  // nullopt: the key is missing
  };
  const std::vector<Case> cases = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"truncated", good.substr(0, good.size() - 7)},
      {"not JSON", "this is not a saved game"},
      {"wrong shape", "[1,2,3]"},
      {"wrong member type", R"({"LoginDays":"three"})"},
      {"number out of range", R"({"TodayUseWheelTimes":300})"},
      {"int out of range", R"({"LoginDays":1099511627776})"},
      {"nested too deep", std::string(100, '[')},
  };
  // Run with both flag values, so the fall-back is tested from GameSave1 to GameSave2 and the
  // other way.
  for (const bool flag : {false, true}) {
    const std::string primaryKey = flag ? "GameSave2" : "GameSave1";
    const std::string backupKey = flag ? "GameSave1" : "GameSave2";
    for (const auto& c : cases) {
      // Wiping the store first makes the "missing" case real: otherwise the primary key would
      // still hold the text of the case before.
      Store().DeleteAll();
      ClearLines();
      PlayerPrefsSystem::SetIsNewData(false);
      PlayerPrefsSystem::SetIsLoadBackupData(flag);
      if (c.primary) Store().SetString(primaryKey, *c.primary);
      Store().SetString(backupKey, TextWithLoginDays(7));

      RootMaster master;
      const PlayerData data = master.Load();

      const std::string label = std::string(c.name) + ", primary " + primaryKey;
      // Only the backup holds 7, so this value proves where the record came from.
      EXPECT_EQ(data.LoginDays, 7) << label;
      EXPECT_TRUE(LoggedLine("Load Root " + primaryKey)) << label;
      EXPECT_TRUE(LoggedLine("Load Root Backup " + backupKey)) << label;
      EXPECT_TRUE(LoggedFragment("Save slot " + primaryKey + " is unreadable")) << label;
      EXPECT_FALSE(master.LoadFailed()) << label;
      EXPECT_FALSE(PlayerPrefsSystem::IsNewData()) << label;
      // Loading changes no slot.
      EXPECT_EQ(Store().HasKey(primaryKey), c.primary.has_value()) << label;
      if (c.primary) {
        // The bad text must still be there unchanged: falling back neither repairs nor clears the
        // primary slot.
        EXPECT_EQ(Store().GetString(primaryKey), *c.primary) << label;
      }
    }
  }
}

TEST_F(RootMasterTest, BothSlotsUnreadableKeepsBothTextsAsideAndStartsANewGame) {
  const std::string text1 = "{\"LoginDays\":";                          // cut off
  const std::string text2 = R"({"LoginDays":5,"TodayUseWheelTimes":)";  // cut off too
  Store().SetString("GameSave1", text1);
  Store().SetString("GameSave2", text2);

  RootMaster master;
  PlayerData data = master.Load();

  EXPECT_TRUE(master.LoadFailed());
  EXPECT_EQ(data.Items.size(), 9u);
  EXPECT_TRUE(LoggedLine("New Game"));
  EXPECT_TRUE(LoggedLine("Load Root Backup GameSave2"));
  // Each text is copied to its slot's key plus ".unreadable." and a time stamp, so the two copies
  // stay apart even with the same stamp.
  EXPECT_EQ(Store().GetString("GameSave1.unreadable.20200501102030"), text1);
  EXPECT_EQ(Store().GetString("GameSave2.unreadable.20200501102030"), text2);
  // The report must name both copies, so that the kept texts can be found again.
  EXPECT_NE(master.LoadFailedReport().find("GameSave1.unreadable.20200501102030"), std::string::npos);
  EXPECT_NE(master.LoadFailedReport().find("GameSave2.unreadable.20200501102030"), std::string::npos);
  EXPECT_TRUE(LoggedFragment("GameSave2.unreadable.20200501102030"));
  // Flushed at once, before the game could save over the slots.
  EXPECT_FALSE(Store().HasUnsavedChanges());

  // The new game's saves replace the slots; the kept texts stay.
  data.LoginDays = 1;
  master.Save(data);
  master.Save(data);
  EXPECT_EQ(LoginDaysIn(Store().GetString("GameSave1")), 1);
  EXPECT_EQ(Store().GetString("GameSave1.unreadable.20200501102030"), text1);
  EXPECT_EQ(Store().GetString("GameSave2.unreadable.20200501102030"), text2);

  // A later load works normally again.
  EXPECT_EQ(master.Load().LoginDays, 1);
  // The failure state belongs to the latest load: a successful one clears it on the same object.
  EXPECT_FALSE(master.LoadFailed());
}

// When the stamped name is taken, a counter is added and raised until a free key is found. Here
// the plain name and ".1" are in use, so the new text goes to ".2".
TEST_F(RootMasterTest, KeptTextsNeverOverwriteEarlierKeptTexts) {
  Store().SetString("GameSave1.unreadable.20200501102030", "kept before");
  Store().SetString("GameSave1.unreadable.20200501102030.1", "kept before too");
  Store().SetString("GameSave1", "bad one");
  // Only one slot exists; it is kept, the missing one is not invented.

  RootMaster master;
  master.Load();

  // One unreadable slot beside a missing one is a failed load, unlike two missing slots, which
  // simply start a new game.
  EXPECT_TRUE(master.LoadFailed());
  EXPECT_EQ(Store().GetString("GameSave1.unreadable.20200501102030"), "kept before");
  EXPECT_EQ(Store().GetString("GameSave1.unreadable.20200501102030.1"), "kept before too");
  EXPECT_EQ(Store().GetString("GameSave1.unreadable.20200501102030.2"), "bad one");
  EXPECT_FALSE(Store().HasKey("GameSave2.unreadable.20200501102030"));
}

TEST_F(RootMasterTest, KeptTextsAreOnDiskBeforeLoadReturns) {
  const auto file = Folder() / "prefs.db";
  auto onDisk = engine::PreferenceStore::Open(file);
  // Replaces the fixture's store with one backed by a file, so that RootMaster works on the file
  // until the last line puts the fixture's store back.
  engine::InstallPreferences(onDisk.get());
  onDisk->SetString("GameSave1", "garbage 1");
  onDisk->SetString("GameSave2", "garbage 2");
  // Puts the garbage on disk beforehand, leaving the copies made by Load as the only thing the
  // second reader can be missing.
  onDisk->Save();

  RootMaster master;
  master.Load();

  // A second reader of the same file sees the copies while the game still runs.
  auto reader = engine::PreferenceStore::Open(file);
  EXPECT_EQ(reader->GetString("GameSave1.unreadable.20200501102030"), "garbage 1");
  EXPECT_EQ(reader->GetString("GameSave2.unreadable.20200501102030"), "garbage 2");
  reader.reset();
  // InstallPreferences was given a raw pointer, and onDisk is destroyed when the test ends. The
  // fixture's store must be back in place before then, or later users would reach a dead object.
  engine::InstallPreferences(&Store());
}

TEST_F(RootMasterTest, AFailedSerialisationLeavesTheSlotsAndTheFlagUntouched) {
  RootMaster master;
  PlayerData data = master.Load();
  data.LoginDays = 3;
  ASSERT_TRUE(master.Save(data));
  const std::string saved = Store().GetString("GameSave1");
  // The good save has turned the flag to true, so a failed save that flipped it would show as
  // false below.
  ASSERT_TRUE(PlayerPrefsSystem::IsLoadBackupData());

  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*spoil)(PlayerData&);
  };
  const std::vector<Case> cases = {
      {"text that is not UTF-8", [](PlayerData& d) { d.AppVersion = "\xC3"; }},
      {"text too large to load again",
       [](PlayerData& d) { d.AppVersion.assign(PlayerDataJson::MaxTextBytes, 'x'); }},
  };
  for (const auto& c : cases) {
    ClearLines();
    PlayerData spoiled = data;
    // Marks the spoiled record: if any part of it were stored, the last load would not give 3.
    spoiled.LoginDays = 9;
    c.spoil(spoiled);
    EXPECT_FALSE(master.Save(spoiled)) << c.name;
    EXPECT_EQ(Store().GetString("GameSave1"), saved) << c.name;
    EXPECT_EQ(Store().GetString("GameSave2"), saved) << c.name;
    EXPECT_TRUE(PlayerPrefsSystem::IsLoadBackupData()) << c.name;
    EXPECT_TRUE(LoggedFragment("Saving the player record failed")) << c.name;
  }
  EXPECT_EQ(master.Load().LoginDays, 3);
}

TEST_F(RootMasterTest, DeleteSaveRemovesBothSlotsAndStopsSaving) {
  RootMaster master;
  master.Save(master.Load());
  // An unrelated key, to show that deletion takes out the two slots and does not empty the whole
  // store.
  Store().SetString("Other", "kept");

  master.DeleteSave();

  EXPECT_FALSE(Store().HasKey("GameSave1"));
  EXPECT_FALSE(Store().HasKey("GameSave2"));
  EXPECT_EQ(Store().GetString("Other"), "kept");
  // The delete mark stays set after the slots are gone.
  EXPECT_TRUE(PlayerPrefsSystem::IsDelete());
}

TEST_F(RootMasterTest, GetSLMasterPicksPreferencesUnlessFileSavesAreOn) {
  EXPECT_NE(dynamic_cast<RootMaster*>(SLMaster::GetSLMaster().get()), nullptr);
  // The setting is read at each GetSLMaster call, so the same call now gives something other than
  // a RootMaster.
  SLMaster::SetUseFileSaves(true);
  EXPECT_EQ(dynamic_cast<RootMaster*>(SLMaster::GetSLMaster().get()), nullptr);
}

}  // namespace
