// A damaged record loads the player's progress: each case below spoils one
// field of an otherwise good record (in both slots, as a save writes them)
// and the game must start from that record, with the spoilt field repaired
// (nearest valid value or its neutral value) and everything else kept.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/save/PlayerDataJson.h"
#include "framework/save/PlayerDataSystem.h"
#include "tests/framework/save/SaveFixture.h"

namespace {

using Json = nlohmann::ordered_json;

// The "money 2^64" case spells this number out as 1234 in the text it searches for, so the two
// must change together: if the search text is not found, std::string::replace throws.
constexpr std::int64_t kMoney = 1234;
// Reaches the loader through TableRules. It must stay above kMoney, or the undamaged amount would
// be cut as well and the checks for kMoney would fail.
constexpr std::int64_t kMaxMoney = 1000000;
constexpr int kMaxLevel = 100;

class TableRules : public PlayerDataRules {
 public:
  std::int64_t MaxMoney() override { return kMaxMoney; }
  int MaxLevel() override { return kMaxLevel; }
};

// A record in the middle of a game: money, gems, a level, a tutorial step, one stage.
std::string GoodRecordText() {
  PlayerData data;
  // Item "1" is the amount GetMoney returns, and "101" the one GetFreeGem returns. No case touches
  // the second, so the loop can expect 40 every time.
  data.Items["1"].Count = kMoney;
  data.Items["101"].Count = 40;
  data.LoginDays = 3;
  data.TiroStep = eTutorialStep::Finished_T1;
  data.TodayUseWheelTimes = 1;
  StageData& stage = data.StageDatas[1];
  stage.Level = 7;
  stage.Exp = 55;
  stage.CatHave = {"Cat1_1", "Cat1_2"};
  // Indexing creates the platform with default fields and only the cat is set. The timer case
  // relies on this, because it looks for a timer written as 0.0.
  stage.PlatformSaveState["4_4"].CatID = "Cat1_2";
  std::string error;
  // value() throws when Write fails, so a good record that cannot be written stops the test
  // instead of passing on an empty text.
  return PlayerDataJson::Write(data, error).value();
}

struct DamagedRecord {
  const char* name;
  // Spoils the parsed good record; `text` (when set) spoils the written text instead.
  std::function<void(Json&)> damage;
  // Needed for values a Json tree cannot carry through dump(): it writes NaN as null, and 2^64
  // does not fit its integers. Edits are made on the compact text, so search strings must match it
  // without spaces.
  std::function<void(std::string&)> text;
  std::function<void(PlayerDataSystem&)> check;
};

std::vector<DamagedRecord> Cases() {
  // The trailing Json& matters: with a deduced return type the lambda would return a copy, and
  // assigning to it would leave the record undamaged.
  auto money = [](Json& r) -> Json& { return r["Items"]["1"]["Count"]; };
  auto stage = [](Json& r) -> Json& { return r["StageDatas"]["1"]; };
  auto moneyIs = [](std::int64_t expected) {
    // The expected amount is captured by value because the returned check runs long after moneyIs
    // has returned.
    return [expected](PlayerDataSystem& s) { EXPECT_EQ(s.GetMoney(), expected); };
  };
  return {
      {"money 1e300", [=](Json& r) { money(r) = 1e300; }, nullptr, moneyIs(kMaxMoney)},
      {"money 2^64", nullptr,
       [](std::string& t) {
         const std::string from = "\"1\":{\"Count\":1234}";
         // One more than the largest unsigned 64-bit integer, 18446744073709551615. The expected
         // result is the ceiling, not a wrapped 0.
         t.replace(t.find(from), from.size(), "\"1\":{\"Count\":18446744073709551616}");
       },
       moneyIs(kMaxMoney)},
      {"money -5", [=](Json& r) { money(r) = -5; }, nullptr, moneyIs(0)},
      {"money past the ceiling", [=](Json& r) { money(r) = kMaxMoney + 1; }, nullptr, moneyIs(kMaxMoney)},
      {"money as text", [=](Json& r) { money(r) = "1234"; }, nullptr, moneyIs(0)},
      {"a timer that is NaN", nullptr,
       [](std::string& t) {
         const std::string from = "\"EarnTimer\":0.0";
         t.replace(t.find(from), from.size(), "\"EarnTimer\":NaN");
       },
       [](PlayerDataSystem& s) {
         EXPECT_EQ(s.GetMoney(), kMoney);
         // ASSERT_NE leaves only this lambda when it fails, which is enough to keep the next two
         // lines from dereferencing null.
         ASSERT_NE(s.GetPlatformSaveState({4, 4}), nullptr);
         EXPECT_EQ(s.GetPlatformSaveState({4, 4})->EarnTimer, 0.0f);
         EXPECT_EQ(s.GetPlatformSaveState({4, 4})->CatID, "Cat1_2");
       }},
      {"a date that cannot be read", [=](Json& r) { stage(r)["LeaveStageTime"] = "yesterday"; }, nullptr,
       [](PlayerDataSystem& s) {
         EXPECT_EQ(s.GetMoney(), kMoney);
         EXPECT_EQ(s.GetLeaveStageTime(), save_test::StartTime());  // a new stage's value: now
       }},
      {"a wrong type", [=](Json& r) { stage(r)["Level"] = "7"; }, nullptr,
       [](PlayerDataSystem& s) {
         EXPECT_EQ(s.GetMoney(), kMoney);
         // The text "7" is not converted to a number. Level falls back to 1, its lowest valid
         // value, while Exp beside it keeps its 55.
         EXPECT_EQ(s.GetLevel(), 1);
         EXPECT_EQ(s.GetExp(), 55);
       }},
      {"TodayUseWheelTimes -1", [](Json& r) { r["TodayUseWheelTimes"] = -1; }, nullptr,
       [](PlayerDataSystem& s) {
         EXPECT_EQ(s.GetMoney(), kMoney);
         // The counter is held to 0..255: -1 comes up to 0 here, and 300 comes down to 255 in the
         // next case.
         EXPECT_EQ(s.GetTodayUseWheelTimes(), 0);
       }},
      {"TodayUseWheelTimes 300", [](Json& r) { r["TodayUseWheelTimes"] = 300; }, nullptr,
       [](PlayerDataSystem& s) { EXPECT_EQ(s.GetTodayUseWheelTimes(), 255); }},
      {"a stage key \"xyz\"", [=](Json& r) { r["StageDatas"]["xyz"] = r["StageDatas"]["1"]; }, nullptr,
       [](PlayerDataSystem& s) {
         EXPECT_EQ(s.GetMoney(), kMoney);
         // The copied stage has a key that is no number, so that entry is dropped whole. The stage
         // under "1" stays, with its level 7.
         EXPECT_EQ(s.Record().StageDatas.size(), 1u);
         EXPECT_EQ(s.GetLevel(), 7);
       }},
      {"level -1", [=](Json& r) { stage(r)["Level"] = -1; }, nullptr,
       [](PlayerDataSystem& s) { EXPECT_EQ(s.GetLevel(), 1); }},
      {"level 2^31-1", [=](Json& r) { stage(r)["Level"] = std::numeric_limits<int>::max(); }, nullptr,
       [](PlayerDataSystem& s) { EXPECT_EQ(s.GetLevel(), kMaxLevel); }},
      {"TiroStep 999", [](Json& r) { r["TiroStep"] = 999; }, nullptr,
       [](PlayerDataSystem& s) { EXPECT_EQ(s.Record().TiroStep, eTutorialStep::Finished_T2); }},
      {"LoginDays 40", [](Json& r) { r["LoginDays"] = 40; }, nullptr,
       [](PlayerDataSystem& s) { EXPECT_EQ(s.GetLogineDays(), 10); }},
      {"an unknown box", [=](Json& r) { stage(r)["PlatformSaveState"]["4_4"]["BoxType"] = 77; }, nullptr,
       [](PlayerDataSystem& s) {
         // An unknown box becomes None, whereas the out-of-range TiroStep 999 above is brought to
         // Finished_T2.
         EXPECT_EQ(s.GetPlatformSaveState({4, 4})->BoxType, eBoxType::None);
       }},
      {"a cat list that is not a list", [=](Json& r) { stage(r)["CatHave"] = 5; }, nullptr,
       [](PlayerDataSystem& s) {
         EXPECT_EQ(s.GetMoney(), kMoney);
         // A value that is no list leaves an empty list. In the next case the list itself is
         // sound, so only the bad element goes and "Cat1_2" remains.
         EXPECT_TRUE(s.GetCatHave().empty());
       }},
      {"a cat id that is a number", [=](Json& r) { stage(r)["CatHave"][0] = 3; }, nullptr,
       [](PlayerDataSystem& s) { EXPECT_EQ(s.GetCatHave(), std::vector<std::string>{"Cat1_2"}); }},
      {"an unknown achievement name",
       [=](Json& r) {
         // A braced list of pairs that each start with a string builds a JSON object, so this
         // replaces the records with one unknown and one known name.
         stage(r)["AchievementRecords"] = Json{{"NoSuchThing", 4}, {"MergeTimes", 9}};
       },
       nullptr,
       [](PlayerDataSystem& s) {
         EXPECT_EQ(s.AchievementRecords().size(), 1u);
         EXPECT_EQ(s.AchievementRecords()[eAchievementType::MergeTimes], 9);
       }},
  };
}

class RecordSalvageTest : public save_test::SaveFixture {};

TEST_F(RecordSalvageTest, EachDamagedRecordLoadsThePlayersProgress) {
  const std::string good = GoodRecordText();
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.name);
    std::string text = good;
    if (c.damage) {
      // Parsed afresh from the good text for each case, so damage from one case cannot add to the
      // next.
      Json record = Json::parse(good);
      c.damage(record);
      text = record.dump();
    }
    if (c.text) c.text(text);
    // Both slots get the same damaged text, so an intact backup cannot stand in for it and the
    // expected progress can only come from repairing the record.
    Store().SetString("GameSave1", text);
    Store().SetString("GameSave2", text);
    // The new-game flag and the log lines are cleared before each load, because the checks below
    // must see only what this case caused.
    PlayerPrefsSystem::SetIsNewData(false);
    ClearLines();

    PlayerDataSystem& system = *PlayerDataSystem::Instance();
    // The rules go in before Initialize, since the loaded money and level are held to their
    // ceilings.
    system.SetRules(std::make_shared<TableRules>());
    system.Initialize();

    EXPECT_FALSE(system.LoadFailedNotice());
    EXPECT_FALSE(PlayerPrefsSystem::IsNewData()) << "a damaged record must not start a new game";
    EXPECT_FALSE(LoggedLine("New Game"));
    // Comes from item "101".
    EXPECT_EQ(system.GetFreeGem(), 40);  // an untouched field
    c.check(system);
    EXPECT_TRUE(LoggedFragment("PlayerData: ")) << "the repair is logged";
  }
}

TEST_F(RecordSalvageTest, RepairsAreReportedFieldByFieldAndTheRestIsKept) {
  Json record = Json::parse(GoodRecordText());
  record["LoginDays"] = "three";
  record["StageDatas"]["1"]["Exp"] = -8;
  std::string error;
  std::vector<std::string> repairs;
  // The third argument collects one message per repaired field. With repairs made, Read still
  // returns a record.
  const auto data = PlayerDataJson::Read(record.dump(), error, &repairs);
  ASSERT_TRUE(data.has_value()) << error;
  // Asserted rather than expected, because the next lines index the list. They also fix the order:
  // the top-level field comes before the one inside the stage.
  ASSERT_EQ(repairs.size(), 2u);
  EXPECT_NE(repairs[0].find("LoginDays"), std::string::npos);
  // A nested field is named by its path, with the keys joined by dots.
  EXPECT_NE(repairs[1].find("StageDatas.1.Exp"), std::string::npos);
  EXPECT_EQ(data->LoginDays, 0);
  EXPECT_EQ(data->StageDatas.at(1).Exp, 0);
  EXPECT_EQ(data->StageDatas.at(1).Level, 7);
  EXPECT_EQ(data->Items.at("1").Count, kMoney);
}

TEST_F(RecordSalvageTest, TextsThatAreNoRecordAtAllAreStillRefused) {
  // In turn: an array where an object belongs, a text cut off, 70 balanced nested arrays, and a
  // text one byte over the size limit.
  for (const std::string& text :
       {std::string("[1,2]"), std::string("{\"Items\":"), std::string(70, '[') + std::string(70, ']'),
        std::string(PlayerDataJson::MaxTextBytes + 1, ' ')}) {
    std::string error;
    // Only the first 20 characters go into the failure message, because the last text is larger
    // than MaxTextBytes.
    EXPECT_FALSE(PlayerDataJson::Read(text, error).has_value()) << text.substr(0, 20);
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
