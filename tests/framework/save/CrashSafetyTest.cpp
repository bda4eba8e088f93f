// A save must survive the process being killed at any moment. A child process
// loads the record and then, frame after frame, changes a count, saves the
// record and flushes the preference store as the engine does at the end of a
// frame, telling the parent each frame it finished. The parent kills it with
// SIGKILL after a randomly chosen number of frames, wherever it then is, and
// checks that the saves load completely and hold at least the last finished
// frame's count. Repeated a few hundred times on the same store.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Console.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/EditorMaster.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/save/RootMaster.h"
#include "tests/framework/save/SaveFixture.h"

namespace {

// Counts start above 2^53, so the check also covers counts a double cannot hold.
constexpr std::int64_t kBase = (std::int64_t{1} << 53) + 1;

bool WriteAll(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::read(fd, bytes, size);
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// The child: never returns into the test framework.
[[noreturn]] void SaveForever(const std::filesystem::path& storeFile, bool files, int reportFd) {
  engine::Console::SetSink([](engine::LogType, std::string_view) {});
  auto store = engine::PreferenceStore::Open(storeFile);
  engine::InstallPreferences(store.get());
  SLMaster::SetUseFileSaves(files);
  PlayerDataSystem& system = *PlayerDataSystem::Instance();
  system.SetRules(nullptr);
  system.Initialize();
  std::int64_t count = system.GetItemCount("1");
  if (count < kBase) count = kBase;
  while (true) {
    ++count;
    system.SetItemCount("1", count);  // saves the record
    store->Save();                    // the end of the frame
    if (!WriteAll(reportFd, &count, sizeof count)) ::_exit(2);
  }
}

class CrashSafetyTest : public save_test::SaveFixture {
 protected:
  void KillWhileSaving(bool files, int rounds);
};

void CrashSafetyTest::KillWhileSaving(bool files, int rounds) {
  const auto storeFile = Folder() / "prefs.db";
  std::mt19937 random(20200501);
  std::uniform_int_distribution<int> framesBeforeKill(1, 20);
  std::int64_t lastReported = 0;

  for (int round = 0; round < rounds; ++round) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(report[0]);
      SaveForever(storeFile, files, report[1]);
    }
    ::close(report[1]);
    const int frames = framesBeforeKill(random);
    bool childAlive = true;
    for (int i = 0; i < frames && childAlive; ++i) {
      std::int64_t count = 0;
      childAlive = ReadAll(report[0], &count, sizeof count);
      if (childAlive) lastReported = count;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(report[0]);
    ASSERT_TRUE(childAlive) << "the saving process stopped on its own in round " << round;

    // What a new launch finds.
    auto store = engine::PreferenceStore::Open(storeFile);
    engine::InstallPreferences(store.get());
    std::unique_ptr<SLMaster> master = SLMaster::GetSLMaster();
    if (files) {
      ASSERT_NE(dynamic_cast<EditorMaster*>(master.get()), nullptr);
    } else {
      ASSERT_NE(dynamic_cast<RootMaster*>(master.get()), nullptr);
    }
    PlayerPrefsSystem::SetIsNewData(false);
    const PlayerData data = master->Load();
    engine::InstallPreferences(&Store());
    store.reset();

    ASSERT_FALSE(master->LoadFailed()) << "round " << round;
    ASSERT_FALSE(PlayerPrefsSystem::IsNewData()) << "round " << round;
    ASSERT_TRUE(data.Items.contains("1")) << "round " << round;
    ASSERT_GE(data.Items.at("1").Count, lastReported) << "round " << round;
    ASSERT_EQ(data.Items.size(), 10u) << "round " << round;
  }
}

TEST_F(CrashSafetyTest, PreferenceSavesSurviveAKillAtAnyMoment) {
  SLMaster::SetUseFileSaves(false);
  KillWhileSaving(false, 300);
}

TEST_F(CrashSafetyTest, FileSavesSurviveAKillAtAnyMoment) {
  SLMaster::SetUseFileSaves(true);
  KillWhileSaving(true, 100);
}

}  // namespace
