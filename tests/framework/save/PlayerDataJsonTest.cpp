// The record's JSON text both ways: golden texts written out by hand from the
// saved form's rules, texts that must load (leniently), texts that must fail
// as a whole, and the size and depth limits.

#include "framework/save/PlayerDataJson.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <set>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/framework/save/SaveFixture.h"

namespace {

using engine::DateTime;
using save_test::StartTime;
using PlayerDataJsonTest = save_test::SaveFixture;

// A StageData made while the clock shows the start time.
const std::string kFreshStage =
    R"({"Level":1,"Exp":0,"LeaveStageTime":"2020-05-01T10:20:30.1234567+08:00",)"
    R"("SpeedUpEndTime":"2020-05-01T10:20:30.1234567+08:00","Profit5XEndTime":"2020-05-01T10:20:30.1234567+08:00",)"
    R"("GiftTargetTime":"2020-05-01T10:20:30.1234567+08:00","FreeGachaTargetTime":"2020-05-01T10:20:30.1234567+08:00",)"
    R"("IsDoAdsGacha":false,"CatHave":[],"MaxCat":"","CatBuyStates":{},"AchievementRecords":{},)"
    R"("AchievementNowStates":{},"PlatformSaveState":{}})";

// Builds the record that kFullRecordText spells out, so a change to either one needs the same
// change in the other. Times not set here, such as LeaveStageTime and GiftTargetTime, come from
// StageData's constructor, so the fixture's clock must show the start time when this runs.
PlayerData FullRecord() {
  PlayerData data;
  data.AppVersion = "1.2.3";
  data.NotFirstLogin = true;
  data.LogGameAddition = true;
  // The last argument is the offset in minutes: -5 * 60 must appear as "-05:00" in the text. The
  // next date uses +08:00, so a writer that converted all dates to one offset would fail.
  data.CloseAppTime = DateTime::FromParts(2021, 2, 3, 4, 5, 6, 0, -5 * 60);
  data.Tommorow = DateTime::FromParts(2021, 2, 4, 8, 0, 0, 0, 8 * 60);
  data.TodayUseWheelTimes = 1;
  // 255 is the largest value this one-byte counter can hold; the reading cases further down treat
  // 300 for a byte as a bad field.
  data.TodayUseNewWheelTimes = 255;
  data.RecordGetWheelRewardIndexes = {3, 0, 7};
  // Gifts are saved as numbers, not names: Gem50 appears in the golden text as 6 and SpeedUp as 3.
  // Renumbering the enumeration would change what existing saves mean.
  data.DailyWheelSaveGift = DailyWheelSaveGift::Gem50;
  data.DailyWheelSaveGiftNew = DailyWheelSaveGift::SpeedUp;
  data.IsTodayGetDaily = true;
  data.LoginDays = 10;
  data.TiroStep = eTutorialStep::Finished_T2;
  // The flags are saved as one combined number. The golden text has 65541, which is 65536 + 4 + 1,
  // three bits for the three flags set here.
  data.FeatureTip = eFeatureTip::Finished_T1 | eFeatureTip::CatLv2 | eFeatureTip::CatLv8;

  StageData stage;
  stage.Level = 12;
  stage.Exp = 345;
  stage.SpeedUpEndTime = StartTime().AddHours(1);
  // A default DateTime carries no offset and is written as "0001-01-01T00:00:00", without the
  // "+08:00" that clock times get.
  stage.Profit5XEndTime = DateTime();
  stage.IsDoAdsGacha = true;
  stage.CatHave = {"Cat1_1", "Cat1_2"};
  stage.MaxCat = "Cat1_2";
  stage.CatBuyStates["Cat1_1"] = CatBuyState{2, 1, true};
  stage.AchievementRecords[eAchievementType::MergeTimes] = 4;
  stage.AchievementRecords[eAchievementType::ClickCloneBox] = 9007199254740993;  // 2^53 + 1
  // A2 is added before A1 on purpose of order: the golden text lists A2 first, so a writer that
  // sorted its keys would fail.
  stage.AchievementNowStates["A2"].RewardState = eAchievementState::Completed;
  stage.AchievementNowStates["A1"].RewardState = eAchievementState::Achieved;
  stage.PlatformSaveState["4_4"] = PlatformSaveState{2, "FF00FFAA", 4, "Cat1_2", 1.5f, eBoxType::None};
  // Covers the values that look like nothing: an empty CatID is still written as "" and a zero
  // timer as 0.0, so no member is dropped for being empty.
  stage.PlatformSaveState["6_4"] = PlatformSaveState{1, "FFFFFFFF", 4, "", 0.0f, eBoxType::Gift};
  // Stage 2 first: dictionaries keep the order entries were added in.
  data.StageDatas[2] = StageData();
  data.StageDatas[1] = stage;

  data.Items["1"].Count = 9007199254740993;
  data.Items["101"].Count = 5;
  data.BuyNoobPackState = 3;
  // The seventh argument counts ten-millionths of a second. 5000000 of them are half a second,
  // written as ".5" because trailing zeros are dropped, while the start time keeps all seven
  // digits of ".1234567".
  data.NoobPackEndTime = DateTime::FromParts(2021, 2, 5, 0, 0, 0, 5000000, 8 * 60);
  return data;
}

// Joined from pieces when the program starts, so kFreshStage has to stay defined above it in this
// file. Stage 2 is a fresh stage and uses that text unchanged. The comparison is character by
// character, so member order and the absence of spaces count too.
const std::string kFullRecordText =
    R"({"AppVersion":"1.2.3","NotFirstLogin":true,"LogGameAddition":true,)"
    R"("CloseAppTime":"2021-02-03T04:05:06-05:00","Tommorow":"2021-02-04T08:00:00+08:00",)"
    R"("TodayUseWheelTimes":1,"TodayUseNewWheelTimes":255,"RecordGetWheelRewardIndexes":[3,0,7],)"
    R"("DailyWheelSaveGift":6,"DailyWheelSaveGiftNew":3,"IsTodayGetDaily":true,"LoginDays":10,)"
    R"("TiroStep":9,"FeatureTip":65541,"StageDatas":{"2":)" +
    kFreshStage +
    R"(,"1":{"Level":12,"Exp":345,"LeaveStageTime":"2020-05-01T10:20:30.1234567+08:00",)"
    R"("SpeedUpEndTime":"2020-05-01T11:20:30.1234567+08:00","Profit5XEndTime":"0001-01-01T00:00:00",)"
    R"("GiftTargetTime":"2020-05-01T10:20:30.1234567+08:00","FreeGachaTargetTime":"2020-05-01T10:20:30.1234567+08:00",)"
    R"("IsDoAdsGacha":true,"CatHave":["Cat1_1","Cat1_2"],"MaxCat":"Cat1_2",)"
    R"("CatBuyStates":{"Cat1_1":{"MoneyTimes":2,"GemTimes":1,"HaveDiscount":true}},)"
    R"("AchievementRecords":{"MergeTimes":4,"ClickCloneBox":9007199254740993},)"
    R"("AchievementNowStates":{"A2":{"RewardState":2},"A1":{"RewardState":1}},)"
    R"("PlatformSaveState":{"4_4":{"PlateID":2,"ColorCode":"FF00FFAA","LayerY":4,"CatID":"Cat1_2","EarnTimer":1.5,"BoxType":0},)"
    R"("6_4":{"PlateID":1,"ColorCode":"FFFFFFFF","LayerY":4,"CatID":"","EarnTimer":0.0,"BoxType":3}}}},)"
    R"("Items":{"1":{"Count":9007199254740993},"101":{"Count":5}},"BuyNoobPackState":3,)"
    R"("NoobPackEndTime":"2021-02-05T00:00:00.5+08:00"})";

// Writes without a cache, which makes it the reference that the cache tests compare with. It uses
// EXPECT and falls back to "" because gtest's ASSERT macros cannot be used in a function that
// returns a value.
std::string Written(const PlayerData& data) {
  std::string error;
  const auto text = PlayerDataJson::Write(data, error);
  EXPECT_TRUE(text.has_value()) << error;
  return text.value_or("");
}

// Prints at most the first 200 characters of a text that fails to load, since some tests pass
// texts of several megabytes. After a failure the caller goes on with a constructor-made record,
// so its own checks may fail as well.
PlayerData ReadOk(const std::string& text) {
  std::string error;
  auto data = PlayerDataJson::Read(text, error);
  EXPECT_TRUE(data.has_value()) << error << "\n" << text.substr(0, 200);
  return data.value_or(PlayerData());
}

// ------------------------------------------------------------------ record -> text

TEST_F(PlayerDataJsonTest, RecordsAreWrittenAsTheGoldenTexts) {
  struct Case {
    const char* name;
    std::function<PlayerData()> make;
    std::string expected;
  };
  // The first case shows which dates a new record takes from the clock: CloseAppTime has the start
  // time, while Tommorow and NoobPackEndTime have the zero date. Empty lists and dictionaries are
  // written as [] and {}, not left out.
  const std::vector<Case> cases = {
      {"constructor values", [] { return PlayerData(); },
       R"({"AppVersion":"","NotFirstLogin":false,"LogGameAddition":false,)"
       R"("CloseAppTime":"2020-05-01T10:20:30.1234567+08:00","Tommorow":"0001-01-01T00:00:00",)"
       R"("TodayUseWheelTimes":0,"TodayUseNewWheelTimes":0,"RecordGetWheelRewardIndexes":[],)"
       R"("DailyWheelSaveGift":0,"DailyWheelSaveGiftNew":0,"IsTodayGetDaily":false,"LoginDays":0,)"
       R"("TiroStep":0,"FeatureTip":0,"StageDatas":{},"Items":{},"BuyNoobPackState":0,)"
       R"("NoobPackEndTime":"0001-01-01T00:00:00"})"},
      {"every field set", FullRecord, kFullRecordText},
      {"escaped texts and negative numbers",
       [] {
         PlayerData data;
         data.AppVersion = "q\"b\\s/n\nt\tc\x01\x1f\b\f\r \xE7\x8C\xAB";
         data.CloseAppTime = DateTime();
         data.LoginDays = -7;
         data.RecordGetWheelRewardIndexes = {-1};
         // The writer puts out the lowest 64-bit value as it stands. The reader raises negative
         // counts to 0, as a reading case below shows, so this record would not survive a round
         // trip and is checked in the writing direction alone.
         data.Items["\xE7\x8C\xAB"].Count = std::numeric_limits<std::int64_t>::min();
         // JSON member names are strings, so the stage number -3 becomes the key "-3".
         data.StageDatas[-3] = StageData();
         return data;
       },
       R"({"AppVersion":"q\"b\\s/n\nt\tc\u0001\u001f\b\f\r )"
       "\xE7\x8C\xAB"
       R"(","NotFirstLogin":false,"LogGameAddition":false,)"
       R"("CloseAppTime":"0001-01-01T00:00:00","Tommorow":"0001-01-01T00:00:00",)"
       R"("TodayUseWheelTimes":0,"TodayUseNewWheelTimes":0,"RecordGetWheelRewardIndexes":[-1],)"
       R"("DailyWheelSaveGift":0,"DailyWheelSaveGiftNew":0,"IsTodayGetDaily":false,"LoginDays":-7,)"
       R"("TiroStep":0,"FeatureTip":0,"StageDatas":{"-3":)" +
           kFreshStage +
           R"(},"Items":{")"
           "\xE7\x8C\xAB"
           R"(":{"Count":-9223372036854775808}},"BuyNoobPackState":0,)"
           R"("NoobPackEndTime":"0001-01-01T00:00:00"})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Written(c.make()), c.expected) << c.name;
  }
}

TEST_F(PlayerDataJsonTest, FloatsAreWrittenShortestWithADecimalPart) {
  struct Case {
    float value;
    const char* expected;
  };
  // Whole values get ".0", while values in exponent form do not. 0.1f must come out as 0.1 and not
  // as the longer decimal value it really holds. 16777216 is 2^24, 3.4028235e38 is the largest
  // float, and 1e-45 is the shortest text for the smallest one above zero.
  const std::vector<Case> cases = {
      {0.0f, "0.0"},
      {1.5f, "1.5"},
      {0.1f, "0.1"},
      {-2.25f, "-2.25"},
      {16777216.0f, "16777216.0"},
      {1e30f, "1e+30"},
      {3.4028235e38f, "3.4028235e+38"},
      {-3.4028235e38f, "-3.4028235e+38"},
      {1e-45f, "1e-45"},
  };
  for (const auto& c : cases) {
    PlayerData data;
    data.StageDatas[1].PlatformSaveState["0_0"].EarnTimer = c.value;
    const std::string text = Written(data);
    // The next member's name is part of the text searched for, so the number has to end exactly
    // there: 1.50 would not pass for 1.5.
    EXPECT_NE(text.find(std::string("\"EarnTimer\":") + c.expected + ",\"BoxType\""), std::string::npos)
        << c.expected << " in " << text;
    // And it reads back as the very same float.
    EXPECT_EQ(ReadOk(text).StageDatas.at(1).PlatformSaveState.at("0_0").EarnTimer, c.value) << c.expected;
  }
}

TEST_F(PlayerDataJsonTest, ANonFiniteTimerIsSavedAsZeroWithALogLine) {
  PlayerData data;
  // JSON has no notation for NaN. The writer puts 0.0 in its place and logs the field instead of
  // failing, so one bad timer does not cost the player the whole save.
  data.StageDatas[1].PlatformSaveState["0_0"].EarnTimer = std::numeric_limits<float>::quiet_NaN();
  EXPECT_NE(Written(data).find(R"("EarnTimer":0.0,)"), std::string::npos);
  EXPECT_TRUE(LoggedFragment("EarnTimer"));
}

TEST_F(PlayerDataJsonTest, WritingFailsOnTextThatIsNotUtf8OrTooLarge) {
  struct Case {
    const char* name;
    std::function<void(PlayerData&)> spoil;
    const char* errorPart;
  };
  // The byte 0xFF never occurs in UTF-8; E7 8C lacks its third byte; C0 AF is a slash spelt with
  // two bytes instead of one; ED A0 80 encodes a surrogate, which UTF-8 forbids. In the last case
  // AppVersion alone fills the limit, so the quotes and the other members take the text past it.
  const std::vector<Case> cases = {
      {"stray byte", [](PlayerData& d) { d.AppVersion = "ok\xFF"; }, "AppVersion"},
      {"cut-off sequence", [](PlayerData& d) { d.AppVersion = "\xE7\x8C"; }, "AppVersion"},
      {"overlong form", [](PlayerData& d) { d.AppVersion = "\xC0\xAF"; }, "AppVersion"},
      {"surrogate", [](PlayerData& d) { d.AppVersion = "\xED\xA0\x80"; }, "AppVersion"},
      {"cat id", [](PlayerData& d) { d.StageDatas[1].PlatformSaveState["0_0"].CatID = "\x80"; }, "CatID"},
      {"item key", [](PlayerData& d) { d.Items["\xFE"].Count = 1; }, "Items key"},
      {"too large", [](PlayerData& d) { d.AppVersion.assign(PlayerDataJson::MaxTextBytes, 'a'); }, "bytes"},
  };
  for (const auto& c : cases) {
    PlayerData data;
    // Starts from a fresh record each time, so the one spoilt value is the sole reason for the
    // failure, and the error has to name that field.
    c.spoil(data);
    std::string error;
    EXPECT_FALSE(PlayerDataJson::Write(data, error).has_value()) << c.name;
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.name << ": " << error;
  }
}

TEST_F(PlayerDataJsonTest, WritingIntoAKeptBufferReplacesWhatItHeld) {
  // The slots write each save into the buffer of the one before; whatever it
  // held, longer or shorter, only the new text is left.
  struct Case {
    const char* name;
    std::string before;
  };
  // The '#' filler is three times as long as the result, so a writer that overwrote from the start
  // without cutting off the rest would leave visible characters behind.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"a shorter text", "{}"},
      {"a much longer text", std::string(kFullRecordText.size() * 3, '#')},
      {"the same text", kFullRecordText},
  };
  for (const auto& c : cases) {
    std::string text = c.before;
    std::string error;
    ASSERT_TRUE(PlayerDataJson::WriteTo(FullRecord(), text, error)) << c.name << ": " << error;
    EXPECT_EQ(text, kFullRecordText) << c.name;
  }
}

TEST_F(PlayerDataJsonTest, AKeptBufferGrowsForALargeRecordAndIsEmptiedByAFailure) {
  // Far more than any first guess of the size, with strings that are escaped
  // and strings that are copied whole, so the text grows many times mid-way.
  PlayerData large = FullRecord();
  // Every item key needs three escapes: two quotes and a tab. The cat names run from "Cat" to
  // "Cat" plus 49 letters and repeat every 50 steps, so the list holds many duplicates, and the
  // reader must not merge them.
  for (int i = 0; i < 3000; ++i) {
    large.Items["item \"" + std::to_string(i) + "\"\t\xE7\x8C\xAB"].Count = i;
    large.StageDatas[1].CatHave.push_back("Cat" + std::string(static_cast<std::size_t>(i % 50), 'x'));
  }
  std::string text = "old";
  std::string error;
  ASSERT_TRUE(PlayerDataJson::WriteTo(large, text, error)) << error;
  // An item takes at least 30 bytes and a cat about 30 on average, so 3000 of both come to roughly
  // 180,000 bytes, well above this bound.
  EXPECT_GT(text.size(), 100'000u);
  EXPECT_EQ(ReadOk(text), large);

  // The buffer still holds the large text from the save before. A failed write has to clear it, or
  // a caller that overlooked the result could store the old record as the new one.
  PlayerData bad = FullRecord();
  bad.AppVersion = "\xFF";
  EXPECT_FALSE(PlayerDataJson::WriteTo(bad, text, error));
  EXPECT_TRUE(text.empty());
  EXPECT_NE(error.find("AppVersion"), std::string::npos) << error;
}

TEST_F(PlayerDataJsonTest, AKeptPlatformTextIsReusedOnlyWhileEveryEntryIsTheSame) {
  // Each change is made after a save with the cache; the next save with the
  // cache must give exactly the text a save without it gives.
  struct Case {
    const char* name;
    std::function<void(PlayerData&)> change;
  };
  // The return type must be a reference. With a plain auto the lambda would return a copy, and the
  // cases below would change that copy while the record stayed as it was.
  const auto platforms = [](PlayerData & d) -> auto& { return d.StageDatas[1].PlatformSaveState; };
  // Each of the six fields of a platform entry is changed once, so a new field needs a case of its
  // own here. The step from 0 to -0 is there because the two compare equal with ==, as does
  // nextafter, the smallest change a float can make, with any comparison that allows a tolerance.
  const std::vector<Case> cases = {
      {"nothing", [](PlayerData&) {}},
      {"a count elsewhere", [](PlayerData& d) { d.Items["1"].Count += 1; }},
      {"plate", [&](PlayerData& d) { platforms(d)["4_4"].PlateID = 7; }},
      {"colour", [&](PlayerData& d) { platforms(d)["4_4"].ColorCode = "FF00FFAB"; }},
      {"row", [&](PlayerData& d) { platforms(d)["6_4"].LayerY = 5; }},
      {"cat", [&](PlayerData& d) { platforms(d)["6_4"].CatID = "Cat1_3"; }},
      {"timer by one step",
       [&](PlayerData& d) { platforms(d)["4_4"].EarnTimer = std::nextafter(1.5f, 2.0f); }},
      {"timer 0 to -0", [&](PlayerData& d) { platforms(d)["6_4"].EarnTimer = -0.0f; }},
      {"box", [&](PlayerData& d) { platforms(d)["6_4"].BoxType = eBoxType::None; }},
      {"entry added", [&](PlayerData& d) { platforms(d)["8_4"] = PlatformSaveState{}; }},
      {"entry removed", [&](PlayerData& d) { platforms(d).erase("4_4"); }},
      {"order changed",
       [&](PlayerData& d) {
         // Copied by value because the entry is erased on the next line. Adding it again puts it
         // at the end, so the entries become 6_4, 4_4: the same contents in another order, which
         // must give another text.
         const PlatformSaveState first = platforms(d).at("4_4");
         platforms(d).erase("4_4");
         platforms(d)["4_4"] = first;
       }},
      {"all removed", [&](PlayerData& d) { platforms(d) = {}; }},
      {"the other stage", [](PlayerData& d) { d.StageDatas[2].PlatformSaveState["0_0"].CatID = "Cat1_1"; }},
      {"stage removed", [](PlayerData& d) { d.StageDatas.erase(1); }},
  };
  for (const auto& c : cases) {
    PlayerData data = FullRecord();
    // Gives stage 2 an entry of its own, so the first save below has platform texts of two stages
    // to keep and a mix-up between them would show.
    data.StageDatas[2].PlatformSaveState["0_0"] = PlatformSaveState{};
    PlayerDataJson::TextCache cache;
    std::string text;
    std::string error;
    ASSERT_TRUE(PlayerDataJson::WriteTo(data, text, error, cache)) << c.name;
    ASSERT_EQ(text, Written(data)) << c.name;
    c.change(data);
    // The first round has to notice the change; the second has to reuse, or build again, what the
    // first one kept. A cache that stored a wrong text while writing a right one would fail in the
    // second round.
    for (int save = 0; save < 2; ++save) {
      ASSERT_TRUE(PlayerDataJson::WriteTo(data, text, error, cache)) << c.name;
      EXPECT_EQ(text, Written(data)) << c.name << ", save " << save;
    }
  }
}

TEST_F(PlayerDataJsonTest, AKeptPlatformTextSurvivesAFailedSaveAndKeepsLoggingBadTimers) {
  PlayerData data = FullRecord();
  PlayerDataJson::TextCache cache;
  std::string text;
  std::string error;
  ASSERT_TRUE(PlayerDataJson::WriteTo(data, text, error, cache));

  // A platform text that fails half-way is not kept.
  data.StageDatas[1].PlatformSaveState["6_4"].CatID = "\x80";
  // Entry 4_4 comes first and is written without trouble before 6_4 fails, so at this point a
  // half-finished platform text exists that must not be taken for a complete one.
  EXPECT_FALSE(PlayerDataJson::WriteTo(data, text, error, cache));
  // The new id differs from the bad one and also from the empty id of the first save, so neither
  // kept text would be right for the next save.
  data.StageDatas[1].PlatformSaveState["6_4"].CatID = "Cat1_9";
  ASSERT_TRUE(PlayerDataJson::WriteTo(data, text, error, cache));
  EXPECT_EQ(text, Written(data));

  // A timer JSON cannot hold is reported on every save, as without the cache.
  data.StageDatas[1].PlatformSaveState["4_4"].EarnTimer = std::numeric_limits<float>::infinity();
  // Drops the lines logged so far, so the count below covers the three saves that follow and
  // nothing earlier.
  ClearLines();
  for (int save = 0; save < 3; ++save) ASSERT_TRUE(PlayerDataJson::WriteTo(data, text, error, cache));
  // One bad timer and three saves make three lines. If the kept text were reused without looking
  // at the timer again, the count would stop at 1.
  std::size_t reports = 0;
  for (const auto& line : Lines()) reports += line.find("EarnTimer") != std::string::npos ? 1 : 0;
  EXPECT_EQ(reports, 3u);
  EXPECT_NE(text.find(R"("EarnTimer":0.0,)"), std::string::npos);
}

TEST_F(PlayerDataJsonTest, AnAchievementCounterWithoutANameIsLeftOutWithALogLine) {
  PlayerData data;
  // Counters are saved under the names of their types, and 200 has no name, so there is no key to
  // write it under. It is added first, so the expected text also proves that leaving it out leaves
  // no stray comma before OpenBoxTimes.
  data.StageDatas[1].AchievementRecords[static_cast<eAchievementType>(200)] = 5;
  data.StageDatas[1].AchievementRecords[eAchievementType::OpenBoxTimes] = 6;
  EXPECT_NE(Written(data).find(R"("AchievementRecords":{"OpenBoxTimes":6})"), std::string::npos);
  EXPECT_TRUE(LoggedFragment("unknown type 200"));
}

// ------------------------------------------------------------------ text -> record

TEST_F(PlayerDataJsonTest, GoldenTextsReadAsTheirRecords) {
  struct Case {
    const char* name;
    std::string text;
    std::function<PlayerData()> expected;
  };
  const std::vector<Case> cases = {
      {"every field set", kFullRecordText, FullRecord},
      {"empty object keeps constructor values", "{}", [] { return PlayerData(); }},
      {"unknown members are ignored, missing ones keep constructor values",
       R"({"LoginDays":3,"Unknown":{"deep":[1,2,{"x":null}]},"AppVersion":"v","Items":{"b":{"Count":2},"a":{}}})",
       [] {
         PlayerData data;
         data.LoginDays = 3;
         data.AppVersion = "v";
         data.Items["b"].Count = 2;
         // Looking up the key is enough to add it. The text has "a":{}, and an entry without
         // members must still be created, with its count as the constructor sets it.
         data.Items["a"];
         return data;
       }},
      {"partial stage and platform entries",
       R"({"StageDatas":{"1":{"Level":5,"Bogus":true,"PlatformSaveState":{"0_0":{"PlateID":7}}}}})",
       [] {
         PlayerData data;
         data.StageDatas[1].Level = 5;
         data.StageDatas[1].PlatformSaveState["0_0"].PlateID = 7;
         return data;
       }},
      {"spaced-out text, an integer timer, extreme values kept within their fields' ranges",
       "{ \"LoginDays\" : -2147483648 ,\n \"TodayUseWheelTimes\": 255,\n"
       " \"Items\": {\"x\": {\"Count\": -9223372036854775808}, \"y\": {\"Count\": 9223372036854775807}},\n"
       " \"StageDatas\": {\"1\": {\"PlatformSaveState\": {\"0_0\": {\"EarnTimer\": 2}}}} }",
       [] {
         PlayerData data;
         data.LoginDays = 0;  // login days run from 0 to 10
         data.TodayUseWheelTimes = 255;
         data.Items["x"].Count = 0;  // counts never go below 0
         // The largest 64-bit count is within the field's range and stays unchanged, whereas the
         // lowest one above is raised to 0.
         data.Items["y"].Count = std::numeric_limits<std::int64_t>::max();
         data.StageDatas[1].PlatformSaveState["0_0"].EarnTimer = 2.0f;
         return data;
       }},
      {"enumeration values outside their members: nearest member, known bits, or neutral",
       R"({"TiroStep":42,"FeatureTip":-1,"DailyWheelSaveGift":9,"StageDatas":{"1":{"AchievementNowStates":{"A":{"RewardState":255}}}}})",
       [] {
         PlayerData data;
         // Three ways to handle a number without a member. Step 42 and reward state 255 drop to
         // the highest member; gift 9 becomes None, so no gift is made up from a bad number; tips
         // keep the bits that are known.
         data.TiroStep = eTutorialStep::Finished_T2;
         // All bits up to and including the highest flag: with CatLv8 at 65536 this is 2 * 65536 -
         // 1 = 131071, which is what remains of -1 once the unknown bits are removed.
         data.FeatureTip = static_cast<eFeatureTip>(2 * static_cast<int>(eFeatureTip::CatLv8) - 1);
         data.DailyWheelSaveGift = DailyWheelSaveGift::None;
         data.StageDatas[1].AchievementNowStates["A"].RewardState = eAchievementState::Completed;
         return data;
       }},
      {"dates with other offsets, Z and none",
       R"({"CloseAppTime":"2019-12-31T23:59:59.9999999-09:30","Tommorow":"2020-01-01T08:00:00Z","NoobPackEndTime":"2020-01-02T03:04:05"})",
       [] {
         PlayerData data;
         // The minus sign applies to hours and minutes alike: "-09:30" is -9 * 60 - 30 = -570
         // minutes, not -510.
         data.CloseAppTime = DateTime::FromParts(2019, 12, 31, 23, 59, 59, 9999999, -9 * 60 - 30);
         data.Tommorow = DateTime::FromParts(2020, 1, 1, 8, 0, 0, 0, 0);
         // A text without an offset is compared with what ParseIso8601 makes of the same text, so
         // this case does not state which offset such a date gets.
         data.NoobPackEndTime = *DateTime::ParseIso8601("2020-01-02T03:04:05");
         return data;
       }},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadOk(c.text), c.expected()) << c.name;
  }
}

TEST_F(PlayerDataJsonTest, ReadingKeepsTheTextsOrderAndExactTimes) {
  const PlayerData data = ReadOk(kFullRecordText);
  // The text names stage 2 before stage 1. A container sorted by key would return 1, 2 and change
  // the order on the next save.
  std::vector<int> stages;
  for (const auto& [stage, unused] : data.StageDatas) stages.push_back(stage);
  EXPECT_EQ(stages, (std::vector<int>{2, 1}));
  // Same wall clock and offset, not only the same instant.
  EXPECT_TRUE(data.CloseAppTime.EqualsExact(DateTime::FromParts(2021, 2, 3, 4, 5, 6, 0, -5 * 60)));
  EXPECT_TRUE(data.StageDatas.at(1).Profit5XEndTime.EqualsExact(DateTime()));
  // Writing what was read gives the text back.
  EXPECT_EQ(Written(data), kFullRecordText);
}

TEST_F(PlayerDataJsonTest, CountsAbove2To53SurviveARoundTrip) {
  // A double cannot hold these values: 9007199254740993 would turn into ...992 and
  // 9007199254740995 into ...996, while the third would round up to 2^63, which no longer fits.
  // They pass only if counts stay integers all the way, both in the items and in the achievement
  // counters.
  for (const std::int64_t count : {std::int64_t{9007199254740993}, std::int64_t{9007199254740995},
                                   std::numeric_limits<std::int64_t>::max() - 1}) {
    PlayerData data;
    data.Items["1"].Count = count;
    data.StageDatas[1].AchievementRecords[eAchievementType::MergeTimes] = count;
    const PlayerData back = ReadOk(Written(data));
    EXPECT_EQ(back.Items.at("1").Count, count);
    EXPECT_EQ(back.StageDatas.at(1).AchievementRecords.at(eAchievementType::MergeTimes), count);
  }
}

// Texts that are no record at all fail as a whole; a bad field of a record is
// repaired on its own (logged with its path) and the rest is read.
TEST_F(PlayerDataJsonTest, BadTextsFailWholeAndBadFieldsAreRepairedOnTheirOwn) {
  struct Case {
    const char* name;
    std::string text;
    const char* errorPart;
  };
  // Many numbers sit just past a limit: 2147483648 is 2^31 and 9223372036854775808 is 2^63. Others
  // would look valid if cut down to size: the low 32 bits of 2^40 are 0, and 300 in one byte is
  // 44. They must be reported, not shortened.
  const std::vector<Case> cases = {
      {"empty", "", "empty"},
      {"blank", "  \n ", "not well-formed"},
      {"truncated", kFullRecordText.substr(0, kFullRecordText.size() / 2), "not well-formed"},
      {"not JSON", "GameSave", "not well-formed"},
      {"trailing garbage", "{} x", "not well-formed"},
      {"array", "[1,2]", "expected a JSON object"},
      {"null", "null", "expected a JSON object"},
      {"string", "\"{}\"", "expected a JSON object"},
      {"number", "5", "expected a JSON object"},
      {"string for an int", R"({"LoginDays":"3"})", "LoginDays"},
      {"fraction for an int", R"({"LoginDays":1.5})", "LoginDays"},
      {"int beyond 32 bits", R"({"LoginDays":2147483648})", "LoginDays"},
      {"2^40 for an int", R"({"LoginDays":1099511627776})", "LoginDays"},
      {"300 for a byte", R"({"TodayUseWheelTimes":300})", "TodayUseWheelTimes"},
      {"-1 for a byte", R"({"BuyNoobPackState":-1})", "BuyNoobPackState"},
      {"number for a flag", R"({"NotFirstLogin":1})", "NotFirstLogin"},
      {"null for a string", R"({"AppVersion":null})", "AppVersion"},
      {"bad date", R"({"CloseAppTime":"yesterday"})", "CloseAppTime"},
      {"number for a date", R"({"Tommorow":5})", "Tommorow"},
      {"impossible date", R"({"Tommorow":"2020-02-30T00:00:00"})", "Tommorow"},
      {"array for a dictionary", R"({"Items":[]})", "Items"},
      {"number for an entry", R"({"Items":{"1":5}})", "Items.1"},
      {"string count", R"({"Items":{"1":{"Count":"5"}}})", "Items.1.Count"},
      {"count beyond 64 bits", R"({"Items":{"1":{"Count":9223372036854775808}}})", "Items.1.Count"},
      {"count far beyond 64 bits", R"({"Items":{"1":{"Count":123456789012345678901234567890}}})", "Count"},
      {"word as a stage", R"({"StageDatas":{"x":{}}})", "StageDatas"},
      {"fraction as a stage", R"({"StageDatas":{"1.5":{}}})", "StageDatas"},
      {"stage beyond 32 bits", R"({"StageDatas":{"99999999999":{}}})", "StageDatas"},
      {"stage with a plus sign", R"({"StageDatas":{"+1":{}}})", "StageDatas"},
      {"fraction level", R"({"StageDatas":{"1":{"Level":2.5}}})", "StageDatas.1.Level"},
      {"unknown achievement type", R"({"StageDatas":{"1":{"AchievementRecords":{"Jumping":1}}}})", "Jumping"},
      {"achievement type as number", R"({"StageDatas":{"1":{"AchievementRecords":{"1":1}}}})",
       "AchievementRecords"},
      {"state beyond its byte", R"({"StageDatas":{"1":{"AchievementNowStates":{"A":{"RewardState":256}}}}})",
       "RewardState"},
      {"timer just past the largest float",
       R"({"StageDatas":{"1":{"PlatformSaveState":{"4_4":{"EarnTimer":-3.4028236e38}}}}})", "EarnTimer"},
      {"timer beyond float", R"({"StageDatas":{"1":{"PlatformSaveState":{"4_4":{"EarnTimer":1e39}}}}})",
       "EarnTimer"},
      {"string timer", R"({"StageDatas":{"1":{"PlatformSaveState":{"4_4":{"EarnTimer":"1"}}}}})",
       "EarnTimer"},
      {"number in the cat list", R"({"StageDatas":{"1":{"CatHave":["a",1]}}})", "CatHave"},
      {"string in the wheel list", R"({"RecordGetWheelRewardIndexes":[1,"2"]})",
       "RecordGetWheelRewardIndexes"},
      {"object for a list", R"({"RecordGetWheelRewardIndexes":{}})", "RecordGetWheelRewardIndexes"},
      {"enum beyond int", R"({"TiroStep":2147483648})", "TiroStep"},
      {"stage not an object", R"({"StageDatas":{"1":[]}})", "StageDatas.1"},
      {"text not UTF-8", "{\"AppVersion\":\"\xFF\"}", "not well-formed"},
      {"too deep", "{\"X\":" + std::string(64, '[') + std::string(64, ']') + "}", "deeper than 64"},
  };
  // Matched by case name, so the spelling must agree with the list above. A case not named here is
  // expected to load and to report a repair.
  const std::set<std::string> wholeFailures = {
      "empty", "blank",  "truncated", "not JSON",       "trailing garbage", "array",
      "null",  "string", "number",    "text not UTF-8", "too deep"};
  for (const auto& c : cases) {
    std::string error;
    std::vector<std::string> repairs;
    const auto data = PlayerDataJson::Read(c.text, error, &repairs);
    if (wholeFailures.count(c.name) > 0) {
      EXPECT_FALSE(data.has_value()) << c.name;
      EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.name << ": " << error;
      continue;
    }
    ASSERT_TRUE(data.has_value()) << c.name << ": " << error;
    // Repair lines carry the path with dots, such as Items.1.Count, and one line containing the
    // expected part is enough.
    const bool named = std::any_of(repairs.begin(), repairs.end(), [&](const std::string& line) {
      return line.find(c.errorPart) != std::string::npos;
    });
    EXPECT_TRUE(named) << c.name << ": the repair names the field";
  }
}

// ------------------------------------------------------------------ limits

TEST_F(PlayerDataJsonTest, NestingIsAllowedUpTo64LevelsCountingOnlyBracketsOutsideStrings) {
  struct Case {
    const char* name;
    std::string text;
    bool loads;
  };
  // The outer brace counts as a level, so 63 square brackets make 64 levels and 64 make 65. The
  // million-level texts are below the size limit, so depth is what refuses them. The unclosed one
  // is malformed too, yet must be reported as too deep. In the last case the string starts with an
  // escaped quote and ends with an escaped backslash; misreading either would misplace the
  // string's end.
  const std::vector<Case> cases = {
      {"64 levels", "{\"X\":" + std::string(63, '[') + std::string(63, ']') + "}", true},
      {"65 levels", "{\"X\":" + std::string(64, '[') + std::string(64, ']') + "}", false},
      {"a million levels", std::string(1'000'000, '[') + std::string(1'000'000, ']'), false},
      {"unclosed million levels", std::string(1'000'000, '{'), false},
      {"brackets inside a string",
       "{\"AppVersion\":\"" + std::string(100, '[') + std::string(100, '{') + "\"}", true},
      {"brackets after an escaped quote", "{\"AppVersion\":\"\\\"" + std::string(100, '[') + "\\\\\"}", true},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(PlayerDataJson::Read(c.text, error).has_value(), c.loads) << c.name << ": " << error;
    if (!c.loads) {
      EXPECT_NE(error.find("deeper"), std::string::npos) << c.name << ": " << error;
    }
  }
  // Checks the decoded value as well: one quote, 100 brackets and a single backslash.
  EXPECT_EQ(ReadOk("{\"AppVersion\":\"\\\"" + std::string(100, '[') + "\\\\\"}").AppVersion,
            "\"" + std::string(100, '[') + "\\");
}

TEST_F(PlayerDataJsonTest, TextsAreAllowedUpTo4MegabytesAndRefusedBeyond) {
  const std::string head = R"({"AppVersion":")";
  const std::string tail = R"("})";
  // The head is 15 bytes and the tail 2, so the filler is 17 bytes short of the limit and the
  // whole text meets it exactly. The text further down has one more byte and must be refused.
  const std::string atLimit =
      head + std::string(PlayerDataJson::MaxTextBytes - head.size() - tail.size(), 'a') + tail;
  ASSERT_EQ(atLimit.size(), PlayerDataJson::MaxTextBytes);
  EXPECT_EQ(ReadOk(atLimit).AppVersion.size(), PlayerDataJson::MaxTextBytes - head.size() - tail.size());

  const std::string overLimit =
      head + std::string(PlayerDataJson::MaxTextBytes - head.size() - tail.size() + 1, 'a') + tail;
  std::string error;
  EXPECT_FALSE(PlayerDataJson::Read(overLimit, error).has_value());
  EXPECT_NE(error.find("bytes"), std::string::npos) << error;
}

}  // namespace
