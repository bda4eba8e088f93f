// The next-feature dispatcher: which buttons, box cloner state and popups
// each stage of the player's progress leads to.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "content/ui/eUI.h"

namespace tutorial_test {
namespace {

// Drives the choice of the next feature by setting the player's tip flags, running CheckTip once
// and reading what it did from the fake field's counters. StartWith reloads the record and
// replaces the field with a fresh one, so counters begin again there, and sale flags or swapped
// hooks must be set after it. The table covers the choice itself; the later tests put single hooks
// back to their default or neutral versions and look at the popup line and the log instead.
class TutorialCheckTipTest : public TutorialFixture {};

TEST_F(TutorialCheckTipTest, EachStageOfProgressLeadsToItsNextFeature) {
  // Tips, dailyTaken and canBuyNoobPack are the input; the numbers are expected call counts, and
  // the two queued flags say whether a popup hook runs once or not at all.
  struct Case {
    std::string name;
    eFeatureTip tips;
    bool dailyTaken;
    bool canBuyNoobPack;
    int activeButtons;
    int clonerStates;
    int noobPackStarts;
    bool dailyQueued;
    bool noobPackQueued;
  };
  const eFeatureTip t1 = eFeatureTip::Finished_T1 | eFeatureTip::CatLv2;
  // The flags add up as the player advances, and the highest level present decides. With CatLv3
  // added to t1 the cloner state is no longer set, though CatLv2 is still there: buttons 1, cloner
  // 0.
  const std::vector<Case> cases = {
      {"nothing yet", eFeatureTip::None, false, false, 0, 0, 0, false, false},
      {"T1 done", t1, false, false, 1, 1, 0, false, false},
      {"T1 and the cloner tip", t1 | eFeatureTip::ClickBoxCloner, false, false, 1, 1, 0, false, false},
      {"level 3", t1 | eFeatureTip::CatLv3, false, false, 1, 0, 0, false, false},
      {"level 4", t1 | eFeatureTip::CatLv3 | eFeatureTip::CatLv4, false, false, 1, 0, 0, false, false},
      {"level 5, daily open", t1 | eFeatureTip::CatLv5, false, false, 1, 0, 0, true, false},
      {"level 5, daily tip had", t1 | eFeatureTip::CatLv5 | eFeatureTip::DailyReward, false, false, 0, 0, 0,
       false, false},
      {"level 6", t1 | eFeatureTip::CatLv5 | eFeatureTip::CatLv6, false, false, 1, 0, 0, false, false},
      {"level 7", t1 | eFeatureTip::CatLv6 | eFeatureTip::CatLv7, false, false, 0, 0, 0, false, false},
      {"level 8, pack not for sale", t1 | eFeatureTip::CatLv7 | eFeatureTip::CatLv8, false, false, 0, 0, 0,
       false, false},
      {"level 8, pack for sale", t1 | eFeatureTip::CatLv7 | eFeatureTip::CatLv8, false, true, 0, 0, 1, false,
       true},
      {"level 8 alone wins over level 5", eFeatureTip::CatLv5 | eFeatureTip::CatLv8, false, true, 0, 0, 1,
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWith(eTutorialStep::Finished_T1, c.tips);
    PlayerDataSystem::Instance()->SetIsTodayGetDaily(c.dailyTaken);
    // Must follow StartWith, which replaces the field and with it this flag.
    field.canBuyNoobPack = c.canBuyNoobPack;
    // Taken after the restart, so the differences below count only what CheckTip adds.
    const int dailyBefore = field.dailyDrops;
    const int packBefore = field.noobPackShows;

    Tutorial().CheckTip();
    EXPECT_EQ(field.activeButtons, c.activeButtons);
    EXPECT_EQ(field.clonerStates, c.clonerStates);
    EXPECT_EQ(field.noobPackStarts, c.noobPackStarts);
    EXPECT_EQ(field.dailyDrops - dailyBefore, c.dailyQueued ? 1 : 0);
    EXPECT_EQ(field.noobPackShows - packBefore, c.noobPackQueued ? 1 : 0);
  }
}

// The default hooks file the daily and starter-pack popups only once the game has their classes: until
// then nothing waits in the popup line (an entry that opens nothing would hold it up).
TEST_F(TutorialCheckTipTest, TheDefaultHooksFileNothingForPopupsNotInTheGame) {
  StartWith(eTutorialStep::Finished_T1, eFeatureTip::Finished_T1 | eFeatureTip::CatLv5);
  const TutorialSeams defaults = TutorialSeams::Defaults();
  // Swapped in after StartWith, which installs the fake's hooks again; the other hooks stay fake.
  Tutorial().Seams().ShowDailyDrop = defaults.ShowDailyDrop;
  Tutorial().CheckTip();
  EXPECT_FALSE(UIStation::Instance()->IsLiningUp(eUI::Daily));
  EXPECT_TRUE(LoggedFragment("PopupDaily is not in the game yet"));

  // The second start also clears the log and puts the fake daily hook back, so the line found
  // below comes from the starter pack's hook.
  StartWith(eTutorialStep::Finished_T2, eFeatureTip::Finished_T1 | eFeatureTip::CatLv8);
  // Without this the level 8 branch stops before the popup hook, as in the table's case of a pack
  // not for sale.
  field.canBuyNoobPack = true;
  Tutorial().Seams().NoobPackPopShow = defaults.NoobPackPopShow;
  Tutorial().CheckTip();
  EXPECT_FALSE(UIStation::Instance()->IsLiningUp(eUI::NoobPack));
  EXPECT_TRUE(LoggedFragment("PopupNoobPack is not in the game yet"));
}

// Same outcome as in the table, but from step Finished_T2, so the choice holds after either
// finished step.
TEST_F(TutorialCheckTipTest, AtLevel8WithThePackForSaleTheStarterPackPopupIsFiled) {
  StartWith(eTutorialStep::Finished_T2, eFeatureTip::Finished_T1 | eFeatureTip::CatLv8);
  field.canBuyNoobPack = true;
  Tutorial().CheckTip();
  EXPECT_EQ(field.noobPackShows, 1);
  EXPECT_EQ(field.dailyDrops, 0);
}

TEST_F(TutorialCheckTipTest, UnlinkedPiecesAnswerNeutrallyAndSaySo) {
  StartWith(eTutorialStep::Finished_T1, eFeatureTip::CatLv8);
  // The neutral hook's answer counts as not for sale, so the level 8 branch starts nothing, and
  // the log names the hook that is not linked.
  Tutorial().Seams().CanBuyNoobPack = TutorialSeams::Neutral().CanBuyNoobPack;
  Tutorial().CheckTip();
  EXPECT_EQ(field.noobPackStarts, 0);
  EXPECT_FALSE(UIStation::Instance()->IsLiningUp(eUI::NoobPack));
  EXPECT_TRUE(LoggedFragment("CanBuyNoobPack is not linked"));
}

}  // namespace
}  // namespace tutorial_test
