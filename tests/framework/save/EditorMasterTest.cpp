// The file save slots of development runs: slot alternation, fall-back to the
// backup file, both files unreadable, crash-safe writes and failed writes.

#include "framework/save/EditorMaster.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/save/PlayerDataJson.h"
#include "framework/save/SaveFile.h"
#include "tests/framework/save/SaveFixture.h"

namespace {

using EditorMasterTest = save_test::SaveFixture;

// Serializes a default record that differs only in its login day count, so a test can tell by that
// one number which file a load came from. If the record can't be written, value() throws and the
// test stops there.
std::string TextWithLoginDays(int days) {
  PlayerData data;
  data.LoginDays = days;
  std::string error;
  return PlayerDataJson::Write(data, error).value();
}

// Reads the day count back through the same JSON reader. Unreadable text fails the test at once
// and yields -1, which matches no count the tests expect.
int LoginDaysIn(const std::string& text) {
  std::string error;
  const auto data = PlayerDataJson::Read(text, error);
  EXPECT_TRUE(data.has_value()) << error;
  return data ? data->LoginDays : -1;
}

TEST_F(EditorMasterTest, FilesLiveInThePersistentDataFolder) {
  EditorMaster master;
  EXPECT_EQ(master.PathFile1, Folder() / "GameSave1.dat");
  EXPECT_EQ(master.PathFile2, Folder() / "GameSave2.dat");
  EXPECT_EQ(master.UsePath(), master.PathFile1);
  EXPECT_EQ(master.UsePathBackup(), master.PathFile2);
  // Only the shared flag changes here, not the master: both path methods look at it on each call,
  // so the two files swap roles at once.
  PlayerPrefsSystem::SetIsLoadBackupData(true);
  EXPECT_EQ(master.UsePath(), master.PathFile2);
  EXPECT_EQ(master.UsePathBackup(), master.PathFile1);

  SLMaster::SetUseFileSaves(true);
  EXPECT_NE(dynamic_cast<EditorMaster*>(SLMaster::GetSLMaster().get()), nullptr);
}

TEST_F(EditorMasterTest, ANewGameSavedOnceFillsBothFilesAndSetsTheFlag) {
  EditorMaster master;
  const PlayerData data = master.Load();
  EXPECT_TRUE(LoggedLine("New Game"));
  EXPECT_EQ(data.Items.size(), 9u);

  ASSERT_TRUE(master.Save(data));

  const std::string first = ReadFile(master.PathFile1);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(ReadFile(master.PathFile2), first);
  // A save that reaches both files flips the flag, so the next save begins with the other file.
  // Here it goes from false to true, and the second save below brings it back to false.
  EXPECT_TRUE(PlayerPrefsSystem::IsLoadBackupData());
  // Each file is written under a temporary name first; a finished save must leave neither
  // temporary behind.
  EXPECT_FALSE(std::filesystem::exists(SaveFile::TemporaryFor(master.PathFile1)));
  EXPECT_FALSE(std::filesystem::exists(SaveFile::TemporaryFor(master.PathFile2)));

  PlayerData changed = data;
  changed.LoginDays = 2;
  ASSERT_TRUE(master.Save(changed));
  EXPECT_EQ(LoginDaysIn(ReadFile(master.PathFile1)), 2);
  EXPECT_EQ(ReadFile(master.PathFile2), ReadFile(master.PathFile1));
  EXPECT_FALSE(PlayerPrefsSystem::IsLoadBackupData());
  EXPECT_EQ(master.Load().LoginDays, 2);
  EXPECT_TRUE(LoggedLine("Load File " + master.PathFile1.string()));
}

// Runs every kind of damage with each file as the primary. The backup holds 7 login days while the
// damaged texts derive from a record with 1, so a result of 7 can only come from the backup.
TEST_F(EditorMasterTest, AnUnreadablePrimaryFileFallsBackToTheBackupWithTheLogLines) {
  const std::string good = TextWithLoginDays(1);
  struct Case {
    const char* name;
    std::optional<std::string> primary;  // nullopt: no file
  };
  const std::vector<Case> cases = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"truncated", good.substr(0, good.size() / 3)},
      {"not JSON", "\x01\x02 binary junk"},
      {"wrong shape", "\"just a string\""},
      {"a directory in its place", std::string()},  // made below
  };
  for (const bool flag : {false, true}) {
    for (const auto& c : cases) {
      // Without this, log lines from an earlier case could satisfy the checks of this one.
      ClearLines();
      PlayerPrefsSystem::SetIsLoadBackupData(flag);
      EditorMaster master;
      std::filesystem::remove(master.PathFile1);
      std::filesystem::remove(master.PathFile2);
      // UsePath follows the flag set above, so the flag has to be set before the slots are cleared
      // and filled. The directory left by an earlier case must go too, or the next file could not
      // be written there.
      std::filesystem::remove_all(master.UsePath());
      // Tested before the text, because this case also carries a string, which would otherwise be
      // written as an ordinary empty file.
      if (std::string(c.name) == "a directory in its place") {
        std::filesystem::create_directory(master.UsePath());
      } else if (c.primary) {
        WriteFile(master.UsePath(), *c.primary);
      }
      WriteFile(master.UsePathBackup(), TextWithLoginDays(7));

      const PlayerData data = master.Load();

      const std::string label = std::string(c.name) + ", primary " + master.UsePath().string();
      EXPECT_EQ(data.LoginDays, 7) << label;
      EXPECT_TRUE(LoggedLine("Load File " + master.UsePath().string())) << label;
      EXPECT_TRUE(LoggedLine("Load File Backup " + master.UsePathBackup().string())) << label;
      // One readable slot is enough: a load counts as failed only when neither file gives a
      // record.
      EXPECT_FALSE(master.LoadFailed()) << label;
    }
  }
}

TEST_F(EditorMasterTest, AByteOrderMarkIsSkipped) {
  EditorMaster master;
  WriteFile(master.PathFile1, "\xEF\xBB\xBF" + TextWithLoginDays(4));
  EXPECT_EQ(master.Load().LoginDays, 4);
  EXPECT_FALSE(LoggedFragment("Backup"));
}

TEST_F(EditorMasterTest, BothFilesUnreadableAreCopiedAsideAndANewGameStarts) {
  EditorMaster master;
  // Two different kinds of damage: a byte that is not valid JSON where the number belongs, and
  // below it a text that ends with two braces still open.
  const std::string text1 = "{\"LoginDays\":\xFF}";
  const std::string text2 = R"({"StageDatas":{"one":{})";
  WriteFile(master.PathFile1, text1);
  WriteFile(master.PathFile2, text2);
  // Takes the name that the copy of file 2 would get, so the copy has to move on to the suffix .1
  // and leave the older one untouched.
  WriteFile(Folder() / "GameSave2.dat.unreadable.20200501102030", "an older copy");

  PlayerData data = master.Load();

  EXPECT_TRUE(master.LoadFailed());
  EXPECT_TRUE(LoggedLine("New Game"));
  EXPECT_EQ(data.Items.size(), 9u);
  EXPECT_EQ(ReadFile(Folder() / "GameSave1.dat.unreadable.20200501102030"), text1);
  EXPECT_EQ(ReadFile(Folder() / "GameSave2.dat.unreadable.20200501102030"), "an older copy");
  EXPECT_EQ(ReadFile(Folder() / "GameSave2.dat.unreadable.20200501102030.1"), text2);
  EXPECT_NE(master.LoadFailedReport().find("GameSave2.dat.unreadable.20200501102030.1"), std::string::npos);

  data.LoginDays = 1;
  ASSERT_TRUE(master.Save(data));
  // The second save starts from the other file, so both have served as primary by now, and the
  // copies set aside must still hold the damaged texts.
  ASSERT_TRUE(master.Save(data));
  EXPECT_EQ(ReadFile(Folder() / "GameSave1.dat.unreadable.20200501102030"), text1);
  EXPECT_EQ(ReadFile(Folder() / "GameSave2.dat.unreadable.20200501102030.1"), text2);
  EXPECT_EQ(master.Load().LoginDays, 1);
}

TEST_F(EditorMasterTest, APrimaryThatCannotBeWrittenSendsTheRecordToTheOtherFile) {
  EditorMaster master;
  PlayerData data = master.Load();
  data.LoginDays = 3;
  ASSERT_TRUE(master.Save(data));  // flag now true: primary = file 2

  // The primary's place is taken by a folder, so the new file cannot be renamed over it.
  std::filesystem::remove(master.UsePath());
  std::filesystem::create_directory(master.UsePath());
  // The two rounds take different paths. With 9, file 2 is the primary and fails, file 1 takes the
  // record and the flag turns false. With 10, file 1 is already the primary and succeeds, file 2
  // fails as the backup, and the flag must stay false.
  for (const int days : {9, 10}) {
    data.LoginDays = days;
    ClearLines();
    EXPECT_FALSE(master.Save(data));  // only one slot holds the record
    EXPECT_FALSE(master.StorageFailing()) << "the record did reach the disk";
    EXPECT_FALSE(std::filesystem::exists(SaveFile::TemporaryFor(master.PathFile2)));
    // Every save reaches the disk through file 1, which is now the primary.
    EXPECT_FALSE(PlayerPrefsSystem::IsLoadBackupData());
    EXPECT_EQ(master.Load().LoginDays, days);
    EXPECT_TRUE(LoggedLine("Load File " + master.PathFile1.string()));
  }
}

// Save returns false both when one slot fails and when both do; StorageFailing tells the two
// apart. It is true while both paths are directories and clears once file 2 can be written, though
// file 1 is still blocked.
TEST_F(EditorMasterTest, NeitherFileWritableIsAStorageFailure) {
  EditorMaster master;
  std::filesystem::create_directory(master.PathFile1);
  std::filesystem::create_directory(master.PathFile2);
  PlayerData data = master.Load();
  EXPECT_FALSE(master.Save(data));
  EXPECT_TRUE(master.StorageFailing());
  EXPECT_TRUE(LoggedFragment("neither save file could be written"));
  std::filesystem::remove(master.PathFile2);
  EXPECT_FALSE(master.Save(data));
  EXPECT_FALSE(master.StorageFailing());
}

TEST_F(EditorMasterTest, AFifoInPlaceOfTheSaveIsNoHang) {
  EditorMaster master;
  ASSERT_EQ(::mkfifo(master.PathFile1.c_str(), 0644), 0);
  WriteFile(master.PathFile2, TextWithLoginDays(6));
  EXPECT_EQ(master.Load().LoginDays, 6);  // read from the backup; opening the FIFO would block for good
  // Shows that the slot was turned down for its file type, not for its content.
  EXPECT_TRUE(LoggedFragment("is not a regular file"));
}

TEST_F(EditorMasterTest, AFailedBackupWriteKeepsTheFreshPrimaryAsPrimary) {
  EditorMaster master;
  PlayerData data = master.Load();
  std::filesystem::create_directory(master.PathFile2);
  data.LoginDays = 6;

  // The primary, file 1, is written, but the backup is not. Flipping the flag now would make the
  // directory at file 2 the primary, so it stays false and the next load begins with the fresh
  // record.
  EXPECT_FALSE(master.Save(data));

  EXPECT_EQ(LoginDaysIn(ReadFile(master.PathFile1)), 6);
  EXPECT_FALSE(PlayerPrefsSystem::IsLoadBackupData());
  EXPECT_EQ(master.Load().LoginDays, 6);
}

// Only file 1 exists here, so deleting also has to cope with a slot that was never written.
TEST_F(EditorMasterTest, DeleteSaveRemovesTheFilesThatExist) {
  EditorMaster master;
  WriteFile(master.PathFile1, TextWithLoginDays(1));

  master.DeleteSave();

  EXPECT_FALSE(std::filesystem::exists(master.PathFile1));
  EXPECT_FALSE(std::filesystem::exists(master.PathFile2));
  EXPECT_TRUE(PlayerPrefsSystem::IsDelete());
}

TEST_F(EditorMasterTest, SaveFileReplacesWholeFilesAndReportsFailures) {
  const auto file = Folder() / "f.dat";
  std::string error;
  ASSERT_TRUE(SaveFile::Write(file, "first, longer text", error)) << error;
  // The second text is shorter on purpose. Written over the old bytes without cutting the file, it
  // would read back as "second longer text".
  ASSERT_TRUE(SaveFile::Write(file, "second", error)) << error;
  EXPECT_EQ(SaveFile::Read(file, error), "second");

  EXPECT_FALSE(SaveFile::Read(Folder() / "missing.dat", error).has_value());
  // The error has to name the path, so that a log line tells which file failed.
  EXPECT_NE(error.find("missing.dat"), std::string::npos);
  EXPECT_FALSE(SaveFile::Read(Folder(), error).has_value());
  // A missing parent folder is not created by the write; it is reported as a failure.
  EXPECT_FALSE(SaveFile::Write(Folder() / "no-such-folder" / "f.dat", "x", error));
  EXPECT_NE(error.find("no-such-folder"), std::string::npos);
}

}  // namespace
