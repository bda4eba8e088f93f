// The gift slot machine: the upgraded prize, the reels' timing, the one upgrade of a gift box and the
// box that holds the last cat kind, the rare box, gems paid twice, the back key while the reels spin,
// the tutorial's rare box, and an opened gift box showing the prize it placed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ui/UIStation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/daily/gift/NormalGiftMode.h"
#include "game/daily/gift/PopupGift.h"
#include "game/daily/gift/TutorialGiftMode.h"
#include "game/field/box/Box.h"
#include "game/field/cat/Cat.h"
#include "game/field/platform/Platform.h"
#include "game/progress/GamePlayerDataRules.h"
#include "game/progress/ValueSystem.h"
#include "support/GameFieldFixture.h"

namespace {

// 1.7 s at 45 frames a second is 76.5 frames, so 80 leaves about three to spare; a longer spin or
// a higher frame rate needs a larger number.
constexpr int kSlotFrames = 80;  // a little over the 1.7 s of the reels at 45 frames a second

class GiftPopupTest : public gamefield_test::GameFieldTest {
 protected:
  GiftPopupTest() {
    WriteContent();
    Record()->SetRules(std::make_shared<GamePlayerDataRules>());
    OpenMain();
    gift_ = UIStation::Canvas<PopupGift>();
  }

  // The name label has one place beside an upgrade offer and another without it, so its position
  // shows which layout the popup chose.
  engine::Vector2 NamePlace() const {
    return gift_->TextName->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition();
  }

  PopupGift* gift_ = nullptr;
};

TEST_F(GiftPopupTest, TheUpgradeOfACatIsTheNextCatAndTheLastKindHasNone) {
  EXPECT_EQ(PopupGift::UpgradedId(eBundle::catsprite, "Cat1_3"), "Cat1_4");
  EXPECT_EQ(PopupGift::UpgradedId(eBundle::catsprite, "Cat1_40"), "") << "its next is \"Max\", no cat";
  // An item keeps its id, because its upgrade pays the amount again instead of turning it into
  // another item.
  EXPECT_EQ(PopupGift::UpgradedId(eBundle::itemsprite, "101"), "101");
  EXPECT_EQ(PopupGift::UpgradedId(eBundle::other, "x"), "");
}

TEST_F(GiftPopupTest, AGiftBoxOffersOneUpgradeAfterTheReelsStopAndPaysItOnce) {
  ASSERT_NE(gift_, nullptr);
  // Collects each id the popup hands back. The list holds one entry after the upgrade, so showing
  // the prize does not call back by itself.
  std::vector<std::string> recalls;
  gift_->Show(
      eBoxType::Gift, eBundle::catsprite, "Cat1_3", [&](const std::string& id) { recalls.push_back(id); }, 0);
  EXPECT_TRUE(gift_->IsPlaying);
  EXPECT_FALSE(gift_->UpgradeShown());
  gift_->EscapeDo();
  EXPECT_TRUE(gift_->IsOpen()) << "the back key waits for the reels";

  test::RunFrames(engine, kSlotFrames);
  EXPECT_FALSE(gift_->IsPlaying);
  EXPECT_TRUE(gift_->UpgradeShown());
  EXPECT_EQ(NamePlace(), PopupGift::NAME_POS_WITH_UPGRADE);
  EXPECT_EQ(gift_->RectTransformButtonX->anchoredPosition(), PopupGift::ButtonX_SHOW_POS);

  gift_->AdsUpgrade();
  // The second reward in a row must do nothing: a repeated upgrade would add another entry and
  // move the id on to Cat1_5.
  gift_->AdsUpgrade();
  EXPECT_EQ(recalls, std::vector<std::string>{"Cat1_4"});
  EXPECT_EQ(gift_->id, "Cat1_4");
  // After another full wait the offer has not returned, and the name has moved to its place
  // without one.
  test::RunFrames(engine, kSlotFrames);
  EXPECT_FALSE(gift_->UpgradeShown());
  EXPECT_EQ(NamePlace(), PopupGift::NAME_POS_ALONE);

  gift_->EscapeDo();
  EXPECT_FALSE(gift_->IsOpen());
}

TEST_F(GiftPopupTest, AGiftBoxHoldingTheLastCatKindOffersNoUpgrade) {
  std::vector<std::string> recalls;
  gift_->Show(
      eBoxType::Gift, eBundle::catsprite, "Cat1_40", [&](const std::string& id) { recalls.push_back(id); },
      0);
  test::RunFrames(engine, kSlotFrames);
  // UpgradedId gives an empty string for Cat1_40, so there is nothing to offer even though the box
  // type allows an upgrade.
  EXPECT_FALSE(gift_->UpgradeShown());
  EXPECT_EQ(NamePlace(), PopupGift::NAME_POS_ALONE);
  gift_->AdsUpgrade();  // a reward arriving anyway writes no cat "Max" anywhere
  EXPECT_TRUE(recalls.empty());
  EXPECT_EQ(gift_->id, "Cat1_40");
}

TEST_F(GiftPopupTest, ARareBoxNeverShowsTheUpgrade) {
  // The prize is the same Cat1_3 that gets an offer from a gift box, so only the box type can make
  // the difference.
  gift_->Show(
      eBoxType::Rare, eBundle::catsprite, "Cat1_3", [](const std::string&) {}, 0);
  test::RunFrames(engine, kSlotFrames);
  EXPECT_FALSE(gift_->UpgradeShown());
  EXPECT_EQ(NamePlace(), PopupGift::NAME_POS_ALONE);
}

TEST_F(GiftPopupTest, GemsShowTheirCountAndAreDoubledByTheUpgrade) {
  ValueSystem* values = ValueSystem::Instance();
  const std::int64_t before = values->FreeGem();
  // The test plays the box's part and pays the first 20 before the popup opens; the callback pays
  // the second 20. The final balance of 40 more therefore also shows that the popup adds nothing
  // itself.
  values->SetFreeGem(before + 20);  // what the box paid when it opened
  gift_->Show(
      eBoxType::Gift, eBundle::itemsprite, "101",
      [values](const std::string&) { values->SetFreeGem(values->FreeGem() + 20); }, 20);
  test::RunFrames(engine, kSlotFrames);
  const std::string shown20 = gift_->TextName->text();
  EXPECT_NE(shown20.find("20"), std::string::npos) << shown20;
  gift_->AdsUpgrade();
  test::RunFrames(engine, kSlotFrames);
  // The label shows the doubled total, 20 + 20 = 40, not the extra amount alone.
  EXPECT_NE(gift_->TextName->text().find("40"), std::string::npos) << gift_->TextName->text();
  EXPECT_EQ(values->FreeGem(), before + 40);
}

TEST_F(GiftPopupTest, ClosingTheTutorialsRareBoxGoesOnWithTheTutorialThenClosesNormally) {
  gift_->BoxType = eBoxType::RareTutorial;
  // The callback is left empty, as this test never claims an upgrade.
  gift_->Show(eBoxType::RareTutorial, eBundle::catsprite, "Cat1_2", {}, 0);
  test::RunFrames(engine, 2);  // the popup's first start picks its mode
  // The cast gives null for any other mode, so a non-null result identifies the tutorial mode.
  EXPECT_NE(dynamic_cast<TutorialGiftMode*>(gift_->CurrMode()), nullptr);
  test::RunFrames(engine, kSlotFrames);
  // Closing also swaps the tutorial mode for the normal one, so the popup does not stay in the
  // tutorial for its next use.
  gift_->OnCloseClick();
  EXPECT_FALSE(gift_->IsOpen());
  EXPECT_NE(dynamic_cast<NormalGiftMode*>(gift_->CurrMode()), nullptr);
}

TEST_F(GiftPopupTest, AnOpenedGiftBoxShowsThePrizeItPlaced) {
  Record()->SetMaxCat("Cat1_10");
  PlatformManager* manager = PlatformManager::Instance();
  const engine::Vector2 place = manager->EmptyLoc().front();
  manager->CloneBox(place.x, place.y, eBoxType::Gift);
  Platform* platform = manager->GetPlatform(place);
  // Stops the test here if no box stands on the platform, since OpenBox is called through this
  // pointer below.
  ASSERT_NE(platform->Box(), nullptr);
  test::RunFrames(engine, 30);  // the box lands
  platform->Box()->OpenBox();
  // No frame runs between opening the box and this check, so the popup has to open within the
  // call.
  ASSERT_TRUE(gift_->IsOpen());
  EXPECT_EQ(gift_->BoxType, eBoxType::Gift);
  // The prize may be a cat or gems, so the test accepts both: a cat must stand on the platform
  // with the id the popup shows, and anything else must be the gem item.
  if (gift_->bundle == eBundle::catsprite) {
    ASSERT_NE(platform->Cat(), nullptr);
    EXPECT_EQ(platform->Cat()->ID, gift_->id);
  } else {
    EXPECT_EQ(gift_->id, "101");
  }
}

}  // namespace
