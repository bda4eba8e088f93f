// Plays the daily rewards from a saved record: a first launch writes the save files, the test rewrites
// the day's fields of both slots (login day, next day boundary, collected, wheel counts, the tips of a
// player past the tutorial), and the next launch plays a script against them.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "support/GameProcess.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(__FILE__).parent_path() / "scripts";
// The tutorial and the tips up to a level-5 cat: the daily reward and both wheels are open to the player.
constexpr int kTipsUpToCatLv5 = 1 | 2 | 4 | 8 | 16 | 32;
constexpr int kFinishedT1 = 6;

// The sector under the pointer for a rounded final angle, by the wheels' bounds.
int SectorOf(int c) {
  const int bounds[] = {22, 97, 142, 217, 263, 338};
  if (c <= bounds[0] || c > bounds[5]) return 0;
  for (int sector = 1; sector < 6; ++sector)
    if (c <= bounds[sector]) return sector;
  return 0;
}

class DailyScenario : public ::testing::Test {
 protected:
  test::RunResult Launch(const std::string& clock, const std::string& script) const {
    return test::RunGame("--headless --save-files --clock " + clock + " --data-dir " + data.path().string() +
                         " --script " + (kScripts / script).string());
  }

  // A first launch at `clock` makes the save; then every slot gets the fields.
  void Seed(const std::string& clock, const nlohmann::json& fields) const {
    const test::RunResult first = Launch(clock, "daily-seed.script");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    int slots = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
      const std::string name = entry.path().filename().string();
      if (name != "GameSave1.dat" && name != "GameSave2.dat") continue;
      std::ifstream in(entry.path());
      nlohmann::json record = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
      record["TiroStep"] = kFinishedT1;
      record["FeatureTip"] = kTipsUpToCatLv5;
      record.update(fields);
      std::ofstream(entry.path()) << record.dump();
      ++slots;
    }
    ASSERT_GT(slots, 0) << "the first launch wrote no save file";
  }

  void Play(const std::string& clock, const std::string& script) const {
    const test::RunResult run = Launch(clock, script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
  }

  test::ScratchFolder data{"catmerge-daily"};
};

TEST_F(DailyScenario, TheNextDayOpensTheCalendarAndCollectingPaysTheDayOnce) {
  Seed("2026-12-23T09:00:00+08:00",
       {{"LoginDays", 3}, {"IsTodayGetDaily", true}, {"Tommorow", "2026-12-24T08:00:00+08:00"}});
  Play("2026-12-24T09:00:00+08:00", "daily-next-day.script");
}

TEST_F(DailyScenario, AMachineDayStampsThenDraws) {
  Seed("2026-12-23T09:00:00+08:00",
       {{"LoginDays", 2}, {"IsTodayGetDaily", true}, {"Tommorow", "2026-12-24T08:00:00+08:00"}});
  Play("2026-12-24T09:00:00+08:00", "daily-machine-day.script");
}

TEST_F(DailyScenario, Crossing8AmRollsDayTenToDayOneAndClearsTheWheelCounters) {
  Seed("2026-12-23T09:00:00+08:00", {{"LoginDays", 10},
                                     {"IsTodayGetDaily", true},
                                     {"Tommorow", "2026-12-24T08:00:00+08:00"},
                                     {"TodayUseWheelTimes", 2},
                                     {"TodayUseNewWheelTimes", 5},
                                     {"RecordGetWheelRewardIndexes", {1, 4}}});
  Play("2026-12-24T07:50:00+08:00", "daily-rollover-day10.script");
}

TEST_F(DailyScenario, TheAdWheelsTwelfthSpinShowsComeBackTomorrow) {
  Seed("2026-12-23T09:00:00+08:00",
       {{"LoginDays", 1}, {"IsTodayGetDaily", true}, {"Tommorow", "2026-12-24T08:00:00+08:00"}});
  Play("2026-12-23T10:00:00+08:00", "adwheel-twelve-spins.script");
}

TEST_F(DailyScenario, QuittingMidSpinNeitherGivesTheSpinBackNorLosesItsPrize) {
  Seed("2026-12-23T09:00:00+08:00",
       {{"LoginDays", 1}, {"IsTodayGetDaily", true}, {"Tommorow", "2026-12-24T08:00:00+08:00"}});
  Play("2026-12-23T10:00:00+08:00", "adwheel-quit-mid-spin.script");
  Play("2026-12-23T10:05:00+08:00", "adwheel-after-quit.script");
}

TEST_F(DailyScenario, TheLuckyWheelsFreeSpinRestsOnTheSectorOfItsDrawnAngleAndPaysIt) {
  Seed("2026-12-23T09:00:00+08:00",
       {{"LoginDays", 1}, {"IsTodayGetDaily", true}, {"Tommorow", "2026-12-24T08:00:00+08:00"}});
  const test::RunResult run = Launch("2026-12-23T10:00:00+08:00", "wheel-free-spin.script");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The dump taken with the prize shown: the wheel stands on its target, under the sector drawn.
  const std::size_t at = run.output.find("{\"frame\"");
  ASSERT_NE(at, std::string::npos) << run.output;
  const nlohmann::json dump = nlohmann::json::parse(run.output.substr(at, run.output.find('\n', at) - at));
  const double target = dump["wheel"]["target"], angle = dump["wheel"]["angle"];
  // The angle's distance from the target, across the 0/360 seam.
  const double off = std::remainder(angle - target, 360.0);
  EXPECT_NEAR(off, 0.0, 0.5) << "angle " << angle << " target " << target;
  EXPECT_EQ(dump["wheel"]["sector"], SectorOf(static_cast<int>(std::nearbyint(target))));
}

TEST_F(DailyScenario, QuittingTheLuckyWheelMidSpinDoesNotGiveTheSpinBack) {
  Seed("2026-12-23T09:00:00+08:00",
       {{"LoginDays", 1}, {"IsTodayGetDaily", true}, {"Tommorow", "2026-12-24T08:00:00+08:00"}});
  Play("2026-12-23T10:00:00+08:00", "wheel-quit-mid-spin.script");
  Play("2026-12-23T10:05:00+08:00", "wheel-after-quit.script");
}

}  // namespace
