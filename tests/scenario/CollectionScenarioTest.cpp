// Restyling the tower and browsing the album, played from scripts on the game binary: each scenario
// starts from a saved record set to the moment it begins at (a new game's record, made by a first
// launch, with the tutorial step, the feature tips, the level's platforms and the owned cats filled in),
// and some launch again to find what the first run saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(__FILE__).parent_path() / "scripts";
constexpr const char* kClock = "2026-12-23T09:00:00+08:00";

// Feature tip bits of the record.
constexpr int kFinishedT1 = 1, kClickBoxCloner = 2, kCatLv2 = 4, kCatLv3 = 8, kCatLv4 = 16, kCatLv5 = 32,
              kEditor = 256;
constexpr int kFinishedT1Step = 6;

struct Moment {
  int tips = 0;
  std::vector<std::string> cats;  // owned, each also on a free platform
};

class CollectionScenario : public ::testing::Test {
 protected:
  test::RunResult Launch(const std::string& script) const {
    return test::RunGame(std::string("--headless --save-files --clock ") + kClock + " --data-dir " +
                         data.path().string() + " --script " + (kScripts / script).string());
  }

  // A new game's record, then the moment: the first tutorial done, the tips, level 2 (whose platform
  // stands at (4, 6)), no tutorial boxes, the cats owned and placed.
  void StartAt(const Moment& moment) {
    const test::RunResult seed = Launch("collection-seed.script");
    ASSERT_EQ(seed.exitCode, 0) << seed.output;
    for (const char* slot : {"GameSave1.dat", "GameSave2.dat"}) {
      const std::filesystem::path path = data.path() / slot;
      std::ifstream in(path);
      ASSERT_TRUE(in) << path;
      nlohmann::json record = nlohmann::json::parse(in);
      in.close();
      record["TiroStep"] = kFinishedT1Step;
      // The box machine's tip comes in the first minute: its finger is long gone by these moments.
      record["FeatureTip"] = moment.tips | kClickBoxCloner;
      record["IsTodayGetDaily"] = true;  // the day's login reward taken: the calendar stays shut
      nlohmann::json& stage = record["StageDatas"]["1"];
      stage["Level"] = 2;
      nlohmann::json& platforms = stage["PlatformSaveState"];
      platforms["4_6"] = {{"PlateID", 1}, {"ColorCode", "FFFFFFFF"}, {"LayerY", 6},
                          {"CatID", ""},  {"EarnTimer", 0.0},        {"BoxType", 0}};
      for (auto& [key, state] : platforms.items()) state["BoxType"] = 0;
      stage["CatHave"] = moment.cats;
      const std::vector<std::string> seats = {"6_4", "2_4", "6_2"};
      for (std::size_t i = 0; i < moment.cats.size() && i < seats.size(); ++i) {
        platforms[seats[i]]["CatID"] = moment.cats[i];
        stage["MaxCat"] = moment.cats[i];
      }
      std::ofstream(path) << record.dump();
    }
  }

  void Play(const std::string& script) const {
    const test::RunResult run = Launch(script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
  }

  test::ScratchFolder data{"catmerge-collection"};
};

TEST_F(CollectionScenario, TheSecondTutorialPutsTheSquarePlateOnTheSeventhPlatform) {
  StartAt({kFinishedT1 | kCatLv2 | kCatLv3 | kCatLv4 | kCatLv5, {"Cat1_5"}});
  Play("collection-t2.script");
}

TEST_F(CollectionScenario, AColourGivenToThreePlatformsSurvivesARestart) {
  StartAt({kFinishedT1 | kCatLv2 | kCatLv3 | kCatLv4 | kCatLv5 | kEditor, {"Cat1_5"}});
  Play("collection-colour.script");
  Play("collection-colour-check.script");
}

TEST_F(CollectionScenario, AChosenBackgroundSurvivesARestart) {
  StartAt({kFinishedT1 | kCatLv2 | kCatLv3 | kCatLv4 | kCatLv5 | kEditor, {"Cat1_5"}});
  Play("collection-background.script");
  Play("collection-background-check.script");
}

TEST_F(CollectionScenario, ALockedPlateDoesNothingBeforeTheFourthCatLevel) {
  // The editor's button comes with the fifth cat level; purchases would need the fourth.
  StartAt({kFinishedT1 | kCatLv2 | kCatLv3 | kCatLv5 | kEditor, {"Cat1_3"}});
  Play("collection-locked.script");
}

TEST_F(CollectionScenario, ALockedPlateOpensTheGachaMenuFromTheFourthCatLevel) {
  StartAt({kFinishedT1 | kCatLv2 | kCatLv3 | kCatLv4 | kCatLv5 | kEditor, {"Cat1_5"}});
  Play("collection-locked-gacha.script");
}

TEST_F(CollectionScenario, TheAlbumTurnsThroughAllPagesAndOpensOnlyOwnedCats) {
  StartAt({kFinishedT1 | kCatLv2 | kCatLv3, {"Cat1_1", "Cat1_3"}});
  Play("collection-album.script");
}

TEST_F(CollectionScenario, TheDecorationBooksGemButtonOpensTheGachaMenu) {
  StartAt({kFinishedT1 | kCatLv2 | kCatLv3 | kCatLv4, {"Cat1_1", "Cat1_3"}});
  Play("collection-album-gacha.script");
}

}  // namespace
