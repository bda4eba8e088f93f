// Step and tips as the record holds them: loading, the had test, touching a
// tip (saved, logged, its side effects) and the properties derived from them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "game/progress/tutorial/TutorialNames.h"

namespace tutorial_test {
namespace {

// Drives the object that Tutorial() returns and reads the outcome from several sides: its own
// getters, PlayerDataSystem, the saved copy, the log and a fake field that counts calls. A test
// sets the stage either with Initialize, which loads a step and tips from a PlayerData, or with
// TouchTip, which adds to the tips already there. Tips are bit flags, so one eFeatureTip value can
// hold a whole set. A test that wants counts for a single touch has to install a fresh field
// before that touch.
class TutorialTipsTest : public TutorialFixture {};

TEST_F(TutorialTipsTest, ANewRecordStartsAtStepNoneWithoutTips) {
  EXPECT_EQ(Tutorial().CurrStep(), eTutorialStep::None);
  EXPECT_EQ(Tutorial().FeatureTip(), eFeatureTip::None);
  EXPECT_EQ(Tutorial().CurrStepName(), "None");
  EXPECT_TRUE(Tutorial().HadTipNames().empty());
}

TEST_F(TutorialTipsTest, LoadingTakesStepAndTipsFromTheRecordAndLogsThemByName) {
  PlayerData data;
  data.TiroStep = eTutorialStep::s3_CloneBox;
  data.FeatureTip = eFeatureTip::Finished_T1 | eFeatureTip::CatLv2;
  Tutorial().Initialize(data);
  EXPECT_EQ(Tutorial().CurrStep(), eTutorialStep::s3_CloneBox);
  EXPECT_EQ(Tutorial().FeatureTip(), data.FeatureTip);
  EXPECT_TRUE(Logged("TiroStep = s3_CloneBox"));
  EXPECT_TRUE(Logged("FeatureTip = Finished_T1, CatLv2"));
  // The automation dump reads the same.
  EXPECT_EQ(Tutorial().CurrStepName(), "s3_CloneBox");
  EXPECT_EQ(Tutorial().HadTipNames(), (std::vector<std::string>{"Finished_T1", "CatLv2"}));
}

// HadTip is a subset test: the asked bits must all be in the set. Asking for None is therefore
// true even on an empty set, while CatLv3 alone does not answer for CatLv3 | CatLv5. Level tips do
// not imply lower ones, so CatLv5 leaves CatLv4 not had.
TEST_F(TutorialTipsTest, ATipIsHadWhenEveryBitOfItIsSet) {
  struct Case {
    eFeatureTip set;
    eFeatureTip asked;
    bool had;
  };
  const std::vector<Case> cases = {
      {eFeatureTip::None, eFeatureTip::None, true},
      {eFeatureTip::CatLv8 | eFeatureTip::Gacha, eFeatureTip::None, true},
      {eFeatureTip::None, eFeatureTip::Finished_T1, false},
      {eFeatureTip::CatLv5, eFeatureTip::CatLv5, true},
      {eFeatureTip::CatLv5, eFeatureTip::CatLv4, false},
      {eFeatureTip::CatLv3 | eFeatureTip::CatLv5, eFeatureTip::CatLv3 | eFeatureTip::CatLv5, true},
      {eFeatureTip::CatLv3, eFeatureTip::CatLv3 | eFeatureTip::CatLv5, false},
  };
  for (const Case& c : cases) {
    PlayerData data;
    data.FeatureTip = c.set;
    // Initialize replaces the tips instead of adding to them. The last row depends on this: the
    // row before it sets both CatLv3 and CatLv5, and a leftover CatLv5 would turn the expected
    // false into true.
    Tutorial().Initialize(data);
    EXPECT_EQ(Tutorial().HadTip(c.asked), c.had)
        << "set " << static_cast<int>(c.set) << ", asked " << static_cast<int>(c.asked);
  }
}

TEST_F(TutorialTipsTest, TouchingATipAddsItSavesTheSetAndLogsIt) {
  Tutorial().TouchTip(eFeatureTip::Finished_T1);
  Tutorial().TouchTip(eFeatureTip::CatLv3);
  const eFeatureTip expected = eFeatureTip::Finished_T1 | eFeatureTip::CatLv3;
  EXPECT_EQ(Tutorial().FeatureTip(), expected);
  EXPECT_EQ(PlayerDataSystem::Instance()->FeatureTip(), expected);
  EXPECT_EQ(Saved().FeatureTip, expected);
  // The log line names the touched tip first and then the whole set after the addition, so the
  // second touch lists both tips.
  EXPECT_TRUE(Logged("TouchTip(Finished_T1) : Finished_T1"));
  EXPECT_TRUE(Logged("TouchTip(CatLv3) : Finished_T1, CatLv3"));

  // A tip touched again leaves the set as it was.
  Tutorial().TouchTip(eFeatureTip::CatLv3);
  // Setting a bit twice must change nothing; a toggle would clear CatLv3 here, and a plain
  // addition would carry into another bit.
  EXPECT_EQ(Saved().FeatureTip, expected);
}

TEST_F(TutorialTipsTest, TouchedTipsSurviveARestart) {
  Tutorial().TouchTip(eFeatureTip::CatLv4);
  Tutorial().TouchTip(eFeatureTip::DailyWheel);
  Restart();
  // Both tips are asked for in one call, so losing either of them over the restart fails the
  // check.
  EXPECT_TRUE(Tutorial().HadTip(eFeatureTip::CatLv4 | eFeatureTip::DailyWheel));
  EXPECT_FALSE(Tutorial().HadTip(eFeatureTip::CatLv5));
}

TEST_F(TutorialTipsTest, EachTipActsOnTheGameAsItIsTouched) {
  struct Case {
    eFeatureTip tip;
    bool hidesFinger;
    int editorNormalModes;
    int normalLayers;
    int achievementModes;
  };
  const std::vector<Case> cases = {
      {eFeatureTip::Finished_T1, false, 0, 0, 0},   {eFeatureTip::CatLv2, false, 0, 0, 0},
      {eFeatureTip::CatLv5, false, 0, 0, 0},        {eFeatureTip::CatLv8, false, 0, 0, 0},
      {eFeatureTip::RatePop, false, 0, 0, 0},       {eFeatureTip::Editor, true, 1, 1, 0},
      {eFeatureTip::ClickBoxCloner, true, 0, 0, 0}, {eFeatureTip::Gacha, true, 0, 0, 0},
      {eFeatureTip::DailyReward, true, 0, 0, 0},    {eFeatureTip::DailyWheel, true, 0, 0, 0},
      {eFeatureTip::OpenShop, true, 0, 0, 0},       {eFeatureTip::ShopGift, true, 0, 0, 0},
      {eFeatureTip::Achievement, false, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(TutorialNames::TipName(c.tip));
    // The new fake brings the counters back to zero, so a row sees just the calls of its own
    // touch. It has to be installed before TouchTip runs.
    field = FakeTutorialField{};
    field.InstallInto(Tutorial().Seams());
    Tutorial().SetFinger(true, engine::Vector3{1, 2, 0}, true);
    // Without a pending finger the check after the touch would pass for the hiding tips even if
    // they did nothing, so the row stops here.
    ASSERT_TRUE(Tutorial().FingerShowPending());

    Tutorial().TouchTip(c.tip);
    EXPECT_EQ(Tutorial().FingerShowPending(), !c.hidesFinger);
    EXPECT_EQ(field.editorNormalModes, c.editorNormalModes);
    EXPECT_EQ(field.normalLayers, c.normalLayers);
    EXPECT_EQ(field.achievementModes, c.achievementModes);
    // Tips such as RatePop leave the finger pending; this withdraws it so that the next row starts
    // clean.
    Tutorial().SetFinger(false, std::nullopt, true);
  }
}

// The side effects do not depend on whether the tip was new: two touches of Editor give two calls
// of each kind, although the set of tips no longer grows.
TEST_F(TutorialTipsTest, TouchingATipAlreadyHadRepeatsItsActions) {
  Tutorial().TouchTip(eFeatureTip::Editor);
  Tutorial().TouchTip(eFeatureTip::Editor);
  EXPECT_EQ(field.editorNormalModes, 2);
  EXPECT_EQ(field.normalLayers, 2);
}

// The rows show which input each property follows. Finished_T1() reads the tip and not the step of
// the same name: the level 4 row has that step and still expects false. CanIAP goes with the
// CatLv4 bit itself, as CatLv5 alone does not grant it. CanEditor needs CatLv5 and ends once the
// Editor tip is had.
TEST_F(TutorialTipsTest, DerivedPropertiesFollowTipsStepAndTheDay) {
  struct Case {
    std::string name;
    eFeatureTip tips;
    eTutorialStep step;
    bool dailyTaken;
    bool wheelUsed;
    bool finishedT1, hasOffline, canIAP, canCountDown, canTipDaily, canSpine, canEditor;
  };
  const std::vector<Case> cases = {
      {"new record", eFeatureTip::None, eTutorialStep::None, false, false, false, false, false, false, false,
       false, false},
      {"box countdown step", eFeatureTip::None, eTutorialStep::s3_CloneBox, false, false, false, false, false,
       true, false, false, false},
      {"after T1", eFeatureTip::Finished_T1 | eFeatureTip::ClickBoxCloner, eTutorialStep::Finished_T1, false,
       false, true, true, false, false, false, false, false},
      {"level 4", eFeatureTip::CatLv4, eTutorialStep::Finished_T1, false, false, false, false, true, false,
       false, false, false},
      {"level 5, fresh day", eFeatureTip::CatLv5, eTutorialStep::Finished_T1, false, false, false, false,
       false, false, true, true, true},
      {"level 5, daily taken and wheel used", eFeatureTip::CatLv5, eTutorialStep::Finished_T1, true, true,
       false, false, false, false, false, false, true},
      {"level 5, editor done", eFeatureTip::CatLv5 | eFeatureTip::Editor, eTutorialStep::Finished_T2, false,
       false, false, false, false, false, true, true, false},
      {"editor done without level 5", eFeatureTip::Editor, eTutorialStep::Finished_T2, false, false, false,
       false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerDataSystem* record = PlayerDataSystem::Instance();
    record->SetIsTodayGetDaily(c.dailyTaken);
    // The day's state lives in PlayerDataSystem and not in the PlayerData given to Initialize, so
    // it is set separately. The count is reset first because the row with a used wheel would
    // otherwise pass its use on to the next row, where CanSpine must be true again.
    record->ResetTodayUseWheelTimes();
    if (c.wheelUsed) record->AddTodayUseWheelTimes();
    PlayerData data;
    data.TiroStep = c.step;
    data.FeatureTip = c.tips;
    Tutorial().Initialize(data);
    EXPECT_EQ(Tutorial().Finished_T1(), c.finishedT1);
    EXPECT_EQ(Tutorial().HasOffline(), c.hasOffline);
    EXPECT_EQ(Tutorial().CanIAP(), c.canIAP);
    EXPECT_EQ(Tutorial().CanCountDown(), c.canCountDown);
    EXPECT_EQ(Tutorial().CanTipDaily(), c.canTipDaily);
    EXPECT_EQ(Tutorial().CanSpine(), c.canSpine);
    EXPECT_EQ(Tutorial().CanEditor(), c.canEditor);
  }
}

}  // namespace
}  // namespace tutorial_test
