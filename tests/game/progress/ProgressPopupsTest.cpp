/*
 * Drives the level-up, new cat, power-up state and power-up info popups through their public calls
 * and reads back texts, positions, modes and the waiting line. The fixture files the popup
 * templates and a small English text table first, since UIStation::Canvas builds a popup from its
 * template on request. A typical test shows a popup, runs frames until its entrance has played,
 * closes it and checks what is left open or waiting. Player tips and the best cat are shared state
 * that steers the new cat popup, so the tests set them before the call that reads them.
 */
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "content/localization/LocalizationSource.h"
#include "content/tables/LocalizationTable.h"
#include "content/tables/PlatformGenerateTable.h"
#include "content/ui/UIStation.h"
#include "engine/core/Transform.h"
#include "game/collection/ShareControl.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/popups/PopupLevelUp.h"
#include "game/progress/popups/PopupNewCat.h"
#include "game/progress/popups/PopupPowerUpInfo.h"
#include "game/progress/popups/PopupState.h"
#include "game/screen/PopupRate.h"
#include "tests/game/progress/ProgressTestSupport.h"

namespace {

// Shares in these tests write no picture.
struct NoCapture {
  NoCapture() {
    ShareControl::ResetForTests();
    ShareControl::SetCaptureForTests([](const std::string&) { return false; });
  }
  ~NoCapture() { ShareControl::ResetForTests(); }
};

// An upper bound for waiting on an animation, not an expected duration.
constexpr int kFrameLimit = 300;

// The part's object must carry a RectTransform, as the result is used without a null check.
engine::Vector2 PlaceOf(const engine::Component* part) {
  return part->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition();
}

class ProgressPopupsTest : public progresstest::ProgressTest {
 protected:
  // Templates must be filed before a test first asks for the popup. PopupRate is left to the one
  // test that needs it.
  ProgressPopupsTest() {
    for (const char* name : {"PopupLevelUp", "PopupNewCat", "PopupState", "PopupPowerUpInfo"})
      FilePopupTemplate(name);
    localization_ = std::make_unique<LocalizationTable>(
        R"({"Gacha_MaxAway_Tips": {"EN": "+{0} h"}, "Gacha_BoxTime_Tips": {"EN": "{0} s sooner"},
            "Gacha_BoxLv_Tips": {"EN": "level +{0}"}})");
    localization_->language = eLanguage::EN;
    // The provider captures this fixture and hands out a plain pointer into it, so it is valid
    // only while the fixture lives.
    LocalizationSource::SetTableProvider(
        LocalizationSource::TableProvider([this] { return localization_.get(); }));
  }
  // Takes the provider away before localization_ is destroyed, otherwise later text lookups would
  // follow a dangling pointer.
  ~ProgressPopupsTest() override { LocalizationSource::Reset(); }

  // Runs frames until the popup's entrance has played (bounded, so a stuck animation fails the test).
  template <class P>
  bool PlayOut(P* popup) {
    // Tests the limit before IsPlaying(), so at most 300 frames run. A popup that is not playing
    // costs no frame and gives true at once.
    for (int i = 0; i < kFrameLimit && popup->IsPlaying(); ++i) RunFrames(1);
    return !popup->IsPlaying();
  }

  std::unique_ptr<LocalizationTable> localization_;
};

// ---------------------------------------------------------------- level up

struct LevelUpLayout {
  // The level passed to Show, that is, the level just reached.
  int level;
  bool platformShown;
  engine::Vector2 gemPlace;
};

// Level 35 is the last with a platform reward. From 36 on the platform icon is hidden and the gem
// icon moves to the place it has when alone.
TEST_F(ProgressPopupsTest, LevelUpShowsPlatformsOnlyUpToTheLastPlatformLevel) {
  const std::vector<LevelUpLayout> cases = {
      {2, true, PopupLevelUp::GemIconPosition},
      {35, true, PopupLevelUp::GemIconPosition},
      {36, false, PopupLevelUp::GemIconAlonePosition},
  };
  // One popup serves all the rows, so the step from 35 to 36 also proves that a later showing
  // hides and moves what an earlier one set.
  PopupLevelUp* popup = UIStation::Canvas<PopupLevelUp>();
  ASSERT_NE(popup, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    popup->Show(c.level);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->platformReward->gameObject()->activeSelf(), c.platformShown);
    // A hidden icon's position does not matter, so it is checked only while shown.
    if (c.platformShown) {
      EXPECT_EQ(popup->platformReward->anchoredPosition(), PopupLevelUp::PlatformIconPosition);
    }
    EXPECT_EQ(popup->gemReward->anchoredPosition(), c.gemPlace);
    // The gem icon's scale is read only after the entrance, when it must have reached full size.
    ASSERT_TRUE(PlayOut(popup));
    EXPECT_FLOAT_EQ(popup->gemReward->transform()->localScale().x, 1.0f);
    popup->DoClose();
  }
}

// The amount is the number of table rows with the new level: two rows for level 2 give "+2", one
// for level 3 gives "+1", and level 4 has none, so the text is empty.
TEST_F(ProgressPopupsTest, LevelUpCountsThePlatformsTheNewLevelAdds) {
  // Put in place before the first Show, because the fixture loads no platform table of its own.
  progresstest::PutTable<PlatformGenerateTable>(R"({
    "L02_01": {"Level": 2, "LocX": 2, "LocY": 4, "PlatformID": "PF_Square", "ColorID": "default"},
    "L02_02": {"Level": 2, "LocX": 4, "LocY": 4, "PlatformID": "PF_Square", "ColorID": "default"},
    "L03_01": {"Level": 3, "LocX": 6, "LocY": 4, "PlatformID": "PF_Circle", "ColorID": "default"}})");
  PopupLevelUp* popup = UIStation::Canvas<PopupLevelUp>();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->platformAmount.Get(), nullptr);
  const struct {
    int level;
    const char* shown;
  } cases[] = {{2, "+2"}, {3, "+1"}, {4, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    popup->Show(c.level);
    EXPECT_EQ(popup->platformAmount->text(), c.shown);
    ASSERT_TRUE(PlayOut(popup));
    popup->DoClose();
  }
}

TEST_F(ProgressPopupsTest, LevelUpIgnoresTheBackKeyUntilTheRewardsHaveGrown) {
  PopupLevelUp* popup = UIStation::Canvas<PopupLevelUp>();
  ASSERT_NE(popup, nullptr);
  // Queued by hand because Show is called directly here; without it the last check would pass even
  // if closing left the action in the line.
  station_->AddToLine<PopupLevelUp>(3);
  popup->Show(3);
  EXPECT_TRUE(popup->IsPlaying());
  // Until the rewards have grown the check button is parked at HIDE_POS, so neither the button nor
  // the back key offers a way out.
  EXPECT_EQ(PlaceOf(popup->checkButton.Get()), GUIBase::HIDE_POS);
  popup->EscapeDo();
  EXPECT_TRUE(popup->IsOpen());

  ASSERT_TRUE(PlayOut(popup));
  EXPECT_EQ(PlaceOf(popup->checkButton.Get()), PopupLevelUp::CheckButtonPosition);
  // The same call that was ignored above now closes the popup and takes its action out of the
  // line.
  popup->EscapeDo();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(station_->IsLiningUp(eUI::LevelUp));
}

// ---------------------------------------------------------------- new cat

struct ModeCase {
  eFeatureTip tips;
  std::string mode;
};

// Tells the mode by its runtime type. A null pointer fails all the casts and gives "?", so a
// missing mode shows up as a readable mismatch.
std::string ModeName(const NewCatUIMode* mode) {
  if (dynamic_cast<const FinishedT1*>(mode)) return "FinishedT1";
  if (dynamic_cast<const CheckTipMode*>(mode)) return "CheckTipMode";
  if (dynamic_cast<const NormalMode*>(mode)) return "NormalMode";
  return "?";
}

class NewCatModeTest : public ProgressPopupsTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(NewCatModeTest, TheModeIsChosenFromTheTipsWhenThePopupIsCreated) {
  // Must come before Canvas, because the mode is picked while the popup is being created.
  SetTips(GetParam().tips);
  PopupNewCat* popup = UIStation::Canvas<PopupNewCat>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ModeName(popup->CurrMode()), GetParam().mode);
}

// ClickBoxCloner is the first gate: without it the mode is FinishedT1 even when CatLv8 is set.
// With it, CatLv8 decides between NormalMode and CheckTipMode, while a lower tip such as CatLv5
// changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Tips, NewCatModeTest,
    testing::Values(ModeCase{eFeatureTip::None, "FinishedT1"},
                    ModeCase{eFeatureTip::Finished_T1 | eFeatureTip::CatLv2, "FinishedT1"},
                    ModeCase{eFeatureTip::CatLv8, "FinishedT1"},
                    ModeCase{eFeatureTip::ClickBoxCloner, "CheckTipMode"},
                    ModeCase{eFeatureTip::ClickBoxCloner | eFeatureTip::CatLv5, "CheckTipMode"},
                    ModeCase{eFeatureTip::ClickBoxCloner | eFeatureTip::CatLv8, "NormalMode"}));

struct TouchTipCase {
  std::string maxCat;
  eFeatureTip tip;  // None: no tip, the popup turns to NormalMode
};

// Best cats of levels 3 to 8 each have their own tip. Levels 2 and 9 lie just outside that range
// and switch the popup to NormalMode.
TEST_F(ProgressPopupsTest, TheBestCatsLevelChoosesTheLevelTip) {
  const std::vector<TouchTipCase> cases = {
      {"Cat1_3", eFeatureTip::CatLv3}, {"Cat1_4", eFeatureTip::CatLv4}, {"Cat1_5", eFeatureTip::CatLv5},
      {"Cat1_6", eFeatureTip::CatLv6}, {"Cat1_7", eFeatureTip::CatLv7}, {"Cat1_8", eFeatureTip::CatLv8},
      {"Cat1_2", eFeatureTip::None},   {"Cat1_9", eFeatureTip::None},
  };
  SetTips(eFeatureTip::ClickBoxCloner);
  PopupNewCat* popup = UIStation::Canvas<PopupNewCat>();
  ASSERT_NE(popup, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maxCat);
    // Tips and mode are put back for each row, since the previous one may have added a tip or left
    // NormalMode behind.
    SetTips(eFeatureTip::ClickBoxCloner);
    popup->ToCheckTipMode();
    Record().SetMaxCat(c.maxCat);
    popup->CheckTouchTip();
    if (c.tip == eFeatureTip::None) {
      EXPECT_EQ(ModeName(popup->CurrMode()), "NormalMode");
      // Compares the whole flag set, so a tip added by mistake would be caught, not only a
      // particular one.
      EXPECT_EQ(TutorialSystem::Instance()->FeatureTip(), eFeatureTip::ClickBoxCloner);
    } else {
      EXPECT_EQ(ModeName(popup->CurrMode()), "CheckTipMode");
      EXPECT_TRUE(TutorialSystem::Instance()->HadTip(c.tip));
    }
  }
}

// The fixture leaves the tutorial without tips, so the popup starts in FinishedT1, and closing it
// moves on to CheckTipMode.
TEST_F(ProgressPopupsTest, AFirstNewCatClosesIntoTheLevelTips) {
  PopupNewCat* popup = UIStation::Canvas<PopupNewCat>();
  ASSERT_NE(popup, nullptr);
  station_->AddToLine<PopupNewCat>(std::string("Cat1_1"));
  // Show takes the cat that was merged, not the new one: "Cat1_1" leads to "Cat1_2", its Next in
  // the cat table.
  popup->Show("Cat1_1");
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(popup->NewCatID(), "Cat1_2");
  EXPECT_EQ(ModeName(popup->CurrMode()), "FinishedT1");
  ASSERT_TRUE(PlayOut(popup));
  EXPECT_EQ(PlaceOf(popup->checkButton.Get()), PopupNewCat::CheckButtonPosition);
  EXPECT_EQ(PlaceOf(popup->shareButton.Get()), PopupNewCat::ShareButtonPosition);

  popup->OnCheck();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(station_->IsLiningUp(eUI::NewCat));
  EXPECT_EQ(ModeName(popup->CurrMode()), "CheckTipMode");
}

// Only ClickBoxCloner is set, so the popup is created in CheckTipMode. The switch to NormalMode
// therefore comes from the best cat, with no CatLv8 tip needed.
TEST_F(ProgressPopupsTest, ANewCatAboveLevelEightTurnsThePopupNormal) {
  SetTips(eFeatureTip::ClickBoxCloner);
  PopupNewCat* popup = UIStation::Canvas<PopupNewCat>();
  ASSERT_NE(popup, nullptr);
  Record().SetMaxCat("Cat1_9");
  popup->Show("Cat1_8");
  EXPECT_EQ(ModeName(popup->CurrMode()), "NormalMode");
  // Closes the first showing so that the second is a fresh one, which must stay in NormalMode.
  popup->OnCheck();
  Record().SetMaxCat("Cat1_10");
  popup->Show("Cat1_9");
  EXPECT_EQ(ModeName(popup->CurrMode()), "NormalMode");
}

struct RateAskCase {
  std::string maxCat;
  bool closedBefore;  // the rating popup was closed once already
  bool asked;
};

// Two conditions must hold: the best cat has reached level 10, and RatePop is not yet among the
// tips. Level 9 is just too low, and the third row has the level but was asked before.
TEST_F(ProgressPopupsTest, AHighBestCatAsksForARatingOnceWhenTheNewCatPopupCloses) {
  const std::vector<RateAskCase> cases = {
      {"Cat1_9", false, false},
      {"Cat1_10", false, true},
      {"Cat1_10", true, false},
  };
  FilePopupTemplate("PopupRate");
  PopupNewCat* popup = UIStation::Canvas<PopupNewCat>();
  ASSERT_NE(popup, nullptr);
  for (const RateAskCase& c : cases) {
    SCOPED_TRACE(c.maxCat + (c.closedBefore ? " after a closed ask" : ""));
    // Drops an ask that an earlier row may have left, so the checks below speak of this row alone.
    station_->RemoveAction(eUI::Rate);
    // CatLv8 keeps the popup in NormalMode for all rows, leaving only the best cat and RatePop to
    // vary.
    SetTips(eFeatureTip::ClickBoxCloner | eFeatureTip::CatLv8 |
            (c.closedBefore ? eFeatureTip::RatePop : eFeatureTip::None));
    Record().SetMaxCat(c.maxCat);
    popup->Show("Cat1_8");
    ASSERT_EQ(ModeName(popup->CurrMode()), "NormalMode");
    popup->OnCheck();
    EXPECT_FALSE(popup->IsOpen());
    // The rating popup does not open within OnCheck itself; the frames give the station time to
    // bring it up.
    RunFrames(2);
    EXPECT_EQ(station_->IsLiningUp(eUI::Rate), c.asked);
    EXPECT_EQ(UIStation::IsOpen(eUI::Rate), c.asked);
    if (!c.asked) continue;
    // Closes the new cat popup a second time while the ask is still open. A duplicate would still
    // be in line after the Hide below, where the line must be empty.
    popup->Show("Cat1_8");
    popup->OnCheck();
    EXPECT_TRUE(station_->IsLiningUp(eUI::Rate)) << "still one ask waiting, not two";
    UIStation::Canvas<PopupRate>()->Hide();
    EXPECT_TRUE(TutorialSystem::Instance()->HadTip(eFeatureTip::RatePop)) << "closing marks it asked";
    EXPECT_FALSE(station_->IsLiningUp(eUI::Rate));
  }
}

// The gem is tied to a showing, not to the popup object: a second Share in the same showing adds
// nothing, and the next Show makes it available again.
TEST_F(ProgressPopupsTest, SharingGrantsOneGemPerShowing) {
  SetTips(eFeatureTip::ClickBoxCloner | eFeatureTip::CatLv8);
  ValueSystem* values = ValueSystem::Instance();
  values->SetFreeGem(0);
  PopupNewCat* popup = UIStation::Canvas<PopupNewCat>();
  ASSERT_NE(popup, nullptr);

  // Must exist before the first Share. The gem is granted even though this capture returns false.
  NoCapture noCapture;
  popup->Show("Cat1_1");
  popup->Share();
  popup->Share();
  EXPECT_EQ(values->FreeGem(), 1);
  EXPECT_TRUE(popup->IsGetGemAdd1());
  EXPECT_FALSE(popup->gemAdd1Group->gameObject()->activeSelf());
  // The capture look holds while the screenshot is taken, then is put back.
  EXPECT_FALSE(popup->shareButton->gameObject()->activeSelf());
  EXPECT_TRUE(popup->logo->activeSelf());
  // Enough frames for the capture to end and the normal look to return: share button back, logo
  // hidden.
  RunFrames(60);
  EXPECT_TRUE(popup->shareButton->gameObject()->activeSelf());
  EXPECT_FALSE(popup->logo->activeSelf());

  // The popup has to be closed and shown again for the gem to be offered anew; the total then goes
  // from 1 to 2.
  popup->OnCheck();
  popup->Show("Cat1_2");
  EXPECT_FALSE(popup->IsGetGemAdd1());
  EXPECT_TRUE(popup->gemAdd1Group->gameObject()->activeSelf());
  popup->Share();
  EXPECT_EQ(values->FreeGem(), 2);
}

// ---------------------------------------------------------------- power-up state and info

TEST_F(ProgressPopupsTest, StateRowsShowLevelAndCountAndOnlyDrawnPowerUpsOpen) {
  // The counts cover the three kinds of row text: 0 items is level 0 with 1 needed. 4 items is
  // level 2, which began at 3, so 1 of the 5 towards level 3 is done. 130 is past 128, the start
  // of the top level, and shows "Max".
  Record().SetItemCount("19012", 0);
  Record().SetItemCount("19013", 4);
  Record().SetItemCount("19011", 130);
  PopupState* state = UIStation::Canvas<PopupState>();
  ASSERT_NE(state, nullptr);
  state->Show();
  EXPECT_EQ(state->rows[0].count->text(), "0/1");
  EXPECT_EQ(state->rows[1].count->text(), "1/5");
  EXPECT_EQ(state->rows[1].level->text(), "Lv.2");
  EXPECT_EQ(state->rows[2].count->text(), "Max");

  state->ClickIcon(0);  // level 0: nothing opens
  EXPECT_FALSE(UIStation::IsOpen(eUI::PopupPowerUpInfo));
  // Row 2 holds "19011", so the info popup must open with that ID and not with the row number.
  state->ClickIcon(2);
  ASSERT_TRUE(UIStation::IsOpen(eUI::PopupPowerUpInfo));
  PopupPowerUpInfo* info = UIStation::Canvas<PopupPowerUpInfo>();
  EXPECT_EQ(info->ID, "19011");
  EXPECT_EQ(info->countText->text(), "Max");
  EXPECT_EQ(info->tipsText->text(), "+20 h");  // 4 hours per level, level 5
  EXPECT_TRUE(info->rankPicture->gameObject()->activeSelf());
}

// The texts come from the fixture's table, with {0} filled by a value per feature: 4 hours per
// level for MaxAway (2 gives 8), and the level itself for BoxTime and BoxLv. A feature without a
// tip gives an empty text.
TEST_F(ProgressPopupsTest, PowerUpTipsFollowTheFeature) {
  EXPECT_EQ(PopupPowerUpInfo::TipsOf("MaxAway", 2), "+8 h");
  EXPECT_EQ(PopupPowerUpInfo::TipsOf("BoxTime", 3), "3 s sooner");
  EXPECT_EQ(PopupPowerUpInfo::TipsOf("BoxLv", 1), "level +1");
  EXPECT_EQ(PopupPowerUpInfo::TipsOf("CatParts", 4), "");
  EXPECT_EQ(PopupPowerUpInfo::TipsOf("maxaway", 4), "");  // exact match only
}

TEST_F(ProgressPopupsTest, ARankZeroItemHidesTheRankPicture) {
  // "19013" has rank 0 in the item table, and one item is enough for level 1.
  Record().SetItemCount("19013", 1);
  PopupPowerUpInfo* info = UIStation::Canvas<PopupPowerUpInfo>();
  ASSERT_NE(info, nullptr);
  info->Show("19013");
  EXPECT_FALSE(info->rankPicture->gameObject()->activeSelf());
  EXPECT_EQ(info->levelText->text(), "Lv.1");
  NoCapture noCapture;
  info->Share();
  // The close button is out of sight during the capture and must come back, or the player could
  // not leave by it.
  EXPECT_FALSE(info->closeButton->gameObject()->activeSelf());
  RunFrames(60);
  EXPECT_TRUE(info->closeButton->gameObject()->activeSelf());
  info->DoClose();
  EXPECT_FALSE(info->IsOpen());
}

}  // namespace
