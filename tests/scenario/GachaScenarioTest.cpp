// The gacha played through the game binary: a player at cat level 4 with a given number of gems
// opens the gacha from the main screen and draws for free, by video and by gems.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefs/PreferenceStore.h"
#include "engine/time/DateTime.h"
#include "support/GameProcess.h"
#include "support/ShippedContent.h"

namespace {

// Scripts and saves are found beside this source file through the path the compiler recorded, so
// the source tree must still be there when the tests run.
const std::filesystem::path kHere = std::filesystem::path(__FILE__).parent_path();
// Holds the flag as well as the time, so Play adds it to the command line as it stands.
constexpr const char* kClock = "--clock 2026-12-23T09:00:00+08:00";

class GachaScenario : public ::testing::Test {
 protected:
  // Both save slots hold the player of saves/gacha-cat-lv4.json with that many free gems.
  void SeedSave(std::int64_t freeGems) const {
    nlohmann::json save = nlohmann::json::parse(test::ReadFile(kHere / "saves" / "gacha-cat-lv4.json"));
    // Only the gem count differs between tests; the rest of the player comes from the JSON file.
    save["Items"]["101"]["Count"] = freeGems;
    for (const char* slot : {"GameSave1.dat", "GameSave2.dat"}) std::ofstream(dataDir / slot) << save.dump();
  }

  // Call SeedSave first: the run reads its save slots from dataDir and leaves its preferences
  // there for StoredFlag.
  test::RunResult Play(const std::string& script) const {
    return test::RunGame(std::string("--headless ") + kClock + " --save-files --data-dir " +
                         dataDir.string() + " --script " + (kHere / "scripts" / script).string());
  }

  // The last dump the script printed.
  static nlohmann::json LastDump(const std::string& output) {
    // Stays null when no line starts with a brace, and the callers' at() then throws, which fails
    // the test. A malformed dump line does not throw here but replaces the earlier one with a
    // discarded value, on which at() throws too.
    nlohmann::json last;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
      if (!line.empty() && line.front() == '{') last = nlohmann::json::parse(line, nullptr, false);
    return last;
  }

  // Gives 0 for a key that was never stored and -1 when the store cannot be opened, so a missing
  // store does not pass for an unset flag.
  int StoredFlag(const char* key) const {
    const auto store = engine::PreferenceStore::Open(dataDir / "prefs.db");
    return store ? store->GetInt(key, 0) : -1;
  }

  test::ScratchFolder data{"catmerge-gacha"};
  // Must stay declared after data: members are initialised in declaration order, and this one
  // calls data.path().
  const std::filesystem::path& dataDir = data.path();
};

// The parts worn by the first four cats.
std::set<std::string> PartsOfTheFirstFourCats() {
  const nlohmann::json cats =
      nlohmann::json::parse(test::ReadFile(test::ShippedBundles() / "table" / "CatTable.json"));
  std::set<std::string> parts;
  for (const char* cat : {"Cat1_1", "Cat1_2", "Cat1_3", "Cat1_4"})
    for (const char* slot : {"Decoration1", "Decoration2", "Decoration3"})
      parts.insert(cats.at(cat).value(slot, std::string()));
  return parts;
}

TEST_F(GachaScenario, TheFirstFreeDrawGivesAPartOfAnOwnedCatAndTheNextWaitsFourHours) {
  SeedSave(0);
  const test::RunResult run = Play("gacha-free-draw.script");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json dump = LastDump(run.output);
  const nlohmann::json& drawn = dump.at("gacha").at("lastDraw");
  // Stops the test here, since drawn[0] below needs an element.
  ASSERT_EQ(drawn.size(), 1u) << dump.dump();
  const std::string id = drawn[0].at("id");
  EXPECT_EQ(PartsOfTheFirstFourCats().count(id), 1u) << id << " is not a part of an owned cat";
  EXPECT_EQ(dump.at("gacha").at("newItems"), nlohmann::json::array({id}));
  EXPECT_EQ(dump.at("record").at("Items").at(id).at("Count"), 1);

  const auto now = engine::DateTime::ParseIso8601(dump.at("now").get<std::string>());
  const auto target = engine::DateTime::ParseIso8601(dump.at("gacha").at("freeTarget").get<std::string>());
  ASSERT_TRUE(now && target);
  // The game's clock may move on between the draw and the dump, so a little less than four hours
  // is accepted: 3.99 hours is 14364 seconds, which leaves 36 seconds of play.
  const double hours = (*target - *now).TotalSeconds() / 3600;
  EXPECT_GT(hours, 3.99);
  EXPECT_LE(hours, 4.0);
  EXPECT_EQ(StoredFlag("IsFreeGacha1"), 1);
  EXPECT_EQ(StoredFlag("IsFreeGacha2"), 0);
}

// One gem short of the 60 a single draw costs; the popup and the gem count are left to the script,
// whose failure shows in the exit code.
TEST_F(GachaScenario, FiftyNineGemsOpenTheNoGemPopupAndSpendNothing) {
  SeedSave(59);
  const test::RunResult run = Play("gacha-no-gem.script");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(GachaScenario, ASingleDrawCosts60AndEndsOnItsResult) {
  SeedSave(60);
  const test::RunResult run = Play("gacha-single-draw.script");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json dump = LastDump(run.output);
  ASSERT_EQ(dump.at("gacha").at("lastDraw").size(), 1u);
}

TEST_F(GachaScenario, TenPlusOneCosts600AddsElevenWithOneOffItemsOnceAndEndsOnTheSummary) {
  SeedSave(600);
  const test::RunResult run = Play("gacha-ten-draw.script");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json dump = LastDump(run.output);
  const nlohmann::json& drawn = dump.at("gacha").at("lastDraw");
  ASSERT_EQ(drawn.size(), 11u);
  const nlohmann::json items =
      nlohmann::json::parse(test::ReadFile(test::ShippedBundles() / "table" / "ItemTable.json"));
  std::set<std::string> oneOffs;
  for (const nlohmann::json& item : drawn) {
    const std::string id = item.at("id");
    if (items.at(id).value("Only", 0) == 1) {
      // insert reports false for an id already in the set, so a second copy of a one-off item
      // fails, while other items may repeat.
      EXPECT_TRUE(oneOffs.insert(id).second) << id << " came twice";
    }
  }
  // Each of the eleven was added: the record's counts of the drawn ids sum to the draws.
  std::set<std::string> ids;
  // Repeated ids are merged because the record holds one total for each id. With nine different
  // ids, one of them drawn three times, the sum is 8 + 3 = 11; adding the total once per draw
  // would give 8 + 9 = 17.
  for (const nlohmann::json& item : drawn) ids.insert(item.at("id").get<std::string>());
  std::int64_t counted = 0;
  for (const std::string& id : ids)
    counted += dump.at("record").at("Items").at(id).at("Count").get<std::int64_t>();
  // Holds only while the seeded save owns none of the drawn items, as earlier copies would raise
  // the sum.
  EXPECT_EQ(counted, 11);
}

TEST_F(GachaScenario, TheVideoDrawIsOfferedOnlyWhileTheFreeDrawWaits) {
  SeedSave(0);
  const test::RunResult run = Play("gacha-video-draw.script");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(StoredFlag("IsFreeGacha2"), 1) << "the video draw is the second free-machine draw";
}

}  // namespace
