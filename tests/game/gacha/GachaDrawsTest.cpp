// GachaDraws: prices, the no-gem refusal, the free timer, the video draw once
// per wait, and spend and grant written in one saved state.

#include "game/gacha/GachaDraws.h"

#include <string>

#include "engine/prefs/Preferences.h"
#include "framework/save/PlayerDataJson.h"
#include "tests/game/gacha/GachaTestSupport.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using gachatest::GachaTest;

// Cat1_5 is passed last and so becomes the highest cat, at level 5. That opens looks and power-ups
// to the draws along with the parts of the owned cats. Cat1_4 wears no part in the test table, so
// leaving it out changes nothing.
class GachaDrawsTest : public GachaTest {
 protected:
  GachaDrawsTest() { OwnCats({"Cat1_1", "Cat1_2", "Cat1_3", "Cat1_5"}); }

  // The record as the primary slot holds it now.
  static PlayerData Saved() {
    // Parses the stored text instead of asking Record(), so a change made only in memory does not
    // show here. If the text cannot be read, the test is marked failed and an empty record is
    // returned, which lets the caller's checks run on.
    std::string error;
    auto data = PlayerDataJson::Read(engine::Preferences().GetString("GameSave1"), error);
    EXPECT_TRUE(data.has_value()) << error;
    return data.value_or(PlayerData());
  }
  static std::int64_t SavedCount(const PlayerData& data, const std::string& id) {
    // The lookup guards at(), which would throw on an id the save does not hold; such an item
    // counts as 0.
    return data.Items.contains(id) ? data.Items.at(id).Count : 0;
  }
  static std::int64_t ItemsDrawn() {
    std::int64_t sum = 0;
    // Sums the change in count instead of the number of entries, so an entry that added no copy
    // weighs nothing.
    for (const GachaUIData& item : PopupGachaStart::LastDraw()) sum += item.NewCount - item.OldCount;
    return sum;
  }
};

TEST_F(GachaDrawsTest, TooFewGemsOpenTheNoGemPopupAndTakeNothing) {
  // 50 + 9 = 59 is one gem below the price of a single draw, so this pins the lower edge of the
  // price check.
  SetGems(50, 9);
  test::ConsoleCapture console;
  EXPECT_FALSE(GachaDraws::Do1Gacha());
  EXPECT_FALSE(GachaDraws::Do10Gacha());
  EXPECT_EQ(values->TotalGem(), 59);
  EXPECT_TRUE(PopupGachaStart::LastDraw().empty());
  EXPECT_TRUE(console.Contains("too few gems"));
}

TEST_F(GachaDrawsTest, ASingleDrawCosts60FreeGemsFirstAndSavesPriceAndItemTogether) {
  // The price of 60 takes all 50 free gems and then 10 bought ones, which leaves 100 - 10 = 90.
  SetGems(50, 100);
  ASSERT_TRUE(GachaDraws::Do1Gacha());
  EXPECT_EQ(values->FreeGem(), 0);
  EXPECT_EQ(values->BuyGem(), 90);
  ASSERT_EQ(PopupGachaStart::LastDraw().size(), 1u);
  const std::string id = PopupGachaStart::LastDraw()[0].ID;
  EXPECT_EQ(Record().GetItemCount(id), 1);
  // One snapshot serves the three checks below: "101" are the free gems, "100" the bought ones.
  const PlayerData saved = Saved();
  EXPECT_EQ(SavedCount(saved, "101"), 0);
  EXPECT_EQ(SavedCount(saved, "100"), 90);
  EXPECT_EQ(SavedCount(saved, id), 1);
  EXPECT_TRUE(TutorialSystem::Instance()->HadTip(eFeatureTip::Gacha)) << "the first draw marks the gacha tip";
}

TEST_F(GachaDrawsTest, TenPlusOneCosts600AndGrantsElevenItems) {
  SetGems(600, 0);
  ASSERT_TRUE(GachaDraws::Do10Gacha());
  EXPECT_EQ(values->TotalGem(), 0);
  EXPECT_EQ(PopupGachaStart::LastDraw().size(), 11u);
  EXPECT_EQ(ItemsDrawn(), 11) << "nothing was owned before and each one-off comes at most once";
  EXPECT_EQ(SavedCount(Saved(), "101"), 0);
}

TEST_F(GachaDrawsTest, ARefusedDrawTakesNoGems) {
  // With no cat owned no part may be given, and a highest cat of level 1 keeps out everything
  // else, so the pools are empty. The 700 gems cover either price, so the refusal cannot come from
  // the gem check.
  Record().GetCatHave().clear();
  Record().SetMaxCat("Cat1_1");
  SetGems(700, 0);
  EXPECT_FALSE(GachaDraws::Do1Gacha());
  EXPECT_FALSE(GachaDraws::Do10Gacha());
  EXPECT_EQ(values->TotalGem(), 700);
  EXPECT_EQ(SavedCount(Saved(), "101"), 700);
}

TEST_F(GachaDrawsTest, TheFreeDrawIsDueAtOnceThenEveryFourHours) {
  ASSERT_TRUE(GachaDraws::IsFreeDue()) << "a new record may draw free at once";
  EXPECT_FALSE(GachaDraws::IsAdsGachaOffered()) << "no video draw while the free one is due";
  // Read before the draw. The exact comparisons below hold only while the test clock stands still
  // between this line and the draw.
  const engine::DateTime drawnAt = engine::GameClock().Now();
  ASSERT_TRUE(GachaDraws::DoFreeGacha());
  EXPECT_TRUE(PlayerPrefsSystem::IsFreeGacha1());
  EXPECT_EQ(Record().GetFreeGachaTargetTime(), drawnAt.AddHours(4));
  EXPECT_EQ(Saved().StageDatas.at(1).FreeGachaTargetTime, drawnAt.AddHours(4));
  EXPECT_FALSE(GachaDraws::DoFreeGacha()) << "pressed before its time it does nothing";
  // 4 * 3600 = 14400 seconds lands exactly on the target time, so the draw must be due at that
  // moment and not just after it.
  clock_.Advance(4 * 3600.0);
  EXPECT_TRUE(GachaDraws::IsFreeDue());
}

TEST_F(GachaDrawsTest, OneVideoDrawPerWaitOfTheFreeDraw) {
  // The free draw has to be taken first, because the video draw is not offered while the free one
  // is due.
  ASSERT_TRUE(GachaDraws::DoFreeGacha());
  ASSERT_TRUE(GachaDraws::IsAdsGachaOffered());
  int afterGrant = 0;
  // The desktop build is the development environment: the video's grant runs at once.
  ASSERT_TRUE(GachaDraws::DoAdsGacha([&afterGrant] { ++afterGrant; }));
  EXPECT_EQ(afterGrant, 1);
  EXPECT_TRUE(Record().GetIsDoAdsGacha());
  EXPECT_TRUE(PlayerPrefsSystem::IsFreeGacha2()) << "the video draw advances the free-draw flags too";
  EXPECT_EQ(PopupGachaStart::LastDraw().size(), 1u);
  EXPECT_TRUE(Saved().StageDatas.at(1).IsDoAdsGacha);
  EXPECT_FALSE(GachaDraws::IsAdsGachaOffered());
  // Refused, since this wait's video draw is used up. The count staying at 1 shows that the first
  // callback is not run again.
  EXPECT_FALSE(GachaDraws::DoAdsGacha({}));
  EXPECT_EQ(afterGrant, 1);
}

}  // namespace
