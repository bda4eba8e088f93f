// The cat shop in the main scene: buying for coins and gems onto a free platform, the discount, the
// full field, the shop gift, the best-cat repair and the rows as money observers. Every purchase is
// checked in the saved slot as well, which must hold the whole purchase.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/ui/UIStation.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "framework/save/PlayerDataJson.h"
#include "game/field/box/Box.h"
#include "game/field/cat/Cat.h"
#include "game/field/platform/Platform.h"
#include "game/progress/GamePlayerDataRules.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/offers/PopupNoSpace.h"
#include "game/progress/shop/PopupShop.h"
#include "game/progress/shop/ShopElement.h"
#include "support/GameFieldFixture.h"

namespace {

// Fixture for a player past the first tutorial whose best cat is level 10, which makes levels 1 to
// 5 coin rows, level 6 the gem row and level 7 upward locked. Tests read results from the live
// objects and again from the saved slot, to show that a change was written as a whole.
class ShopPopupTest : public gamefield_test::GameFieldTest {
 protected:
  static constexpr std::int64_t kCoins = 1'200'000;
  static constexpr std::int64_t kGems = 42;

  ShopPopupTest() {
    WriteContent();
    PlayerDataSystem* record = Record();
    record->SetRules(std::make_shared<GamePlayerDataRules>());
    record->SetStep(eTutorialStep::Finished_T1);
    // Sets the low 17 tip bits except the shop gift's, so other tips count as seen while the gift
    // test can still watch its own bit being set.
    record->SetTip(static_cast<eFeatureTip>(0x1FFFF & ~static_cast<int>(eFeatureTip::ShopGift)));
    record->SetBuyNoobPackState(3);  // taken: no starter pack over the shop
    // Taken after the step and the tips are set, because the tutorial system is initialized from
    // this record.
    PlayerData tips = record->Record();
    TutorialSystem::Instance()->Initialize(tips);
    OpenMain();
    // The stage's own fields once the main scene (stage 1) is the active one.
    record->SetMaxCat("Cat1_10");
    // Owning levels 1 to 10 keeps Cat1_12 unowned, which the silhouette check relies on.
    for (int level = 1; level <= 10; ++level) record->AddCatHave("Cat1_" + std::to_string(level));
    // The gift is an hour away by default; tests that need it due move the target into the past
    // before they open the shop.
    record->SetGiftTargetTime(Now().AddHours(1));
    ValueSystem::Instance()->SetMoney(kCoins);
    ValueSystem::Instance()->SetFreeGem(kGems);
  }

  // Rows are not ready straight after Show, so frames run until they are built. Ten frames is the
  // limit, so a shop that never builds them fails here instead of looping forever.
  PopupShop* OpenShop() {
    PopupShop* shop = UIStation::Canvas<PopupShop>();
    EXPECT_NE(shop, nullptr);
    if (!shop) return nullptr;
    shop->Show();
    for (int i = 0; i < 10 && !shop->RowsBuilt(); ++i) test::RunFrames(engine, 1);
    EXPECT_TRUE(shop->RowsBuilt());
    return shop;
  }

  // Finds a row by cat id, since the order of the rows is not relied on. A missing row is reported
  // as a failure and gives null.
  static ShopElement* Row(PopupShop* shop, const std::string& id) {
    for (const auto& row : shop->ShopElements())
      if (row && row->ID() == id) return row.Get();
    ADD_FAILURE() << "no row for " << id;
    return nullptr;
  }

  // The record as it stands in the primary save slot.
  static PlayerData Saved() {
    // Each call parses the slot afresh, so call it after the action under test. Unreadable data is
    // reported and replaced by an empty record.
    std::string error;
    auto data = PlayerDataJson::Read(engine::Preferences().GetString("GameSave1"), error);
    EXPECT_TRUE(data.has_value()) << error;
    return data.value_or(PlayerData());
  }

  // Where cats of that kind sit.
  static std::vector<engine::Vector2> CatsOf(const std::string& id) {
    std::vector<engine::Vector2> at;
    for (Platform* platform : PlatformManager::Instance()->AllPlatforms())
      if (::Cat* cat = platform->Cat(); cat && cat->ID == id) at.push_back(platform->location);
    return at;
  }

  // Boxes occupy platforms just as cats do, so they fill the field without adding cats that CatsOf
  // would count.
  static void FillField() {
    PlatformManager* manager = PlatformManager::Instance();
    for (const engine::Vector2& place : manager->EmptyLoc())
      manager->CloneBox(place.x, place.y, eBoxType::Common);
    ASSERT_TRUE(manager->IsFull());
  }

  static std::int64_t Money() { return ValueSystem::Instance()->Money(); }
};

TEST_F(ShopPopupTest, ACoinPurchaseTakesThePricePlacesTheCatAboveTheGroundAndRaisesTheNextPrice) {
  PopupShop* shop = OpenShop();
  ShopElement* row = Row(shop, "Cat1_1");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Kind(), eShopRowKind::Coin);
  EXPECT_EQ(row->moneyCost, 400);
  ASSERT_TRUE(CatsOf("Cat1_1").empty());

  row->DoBuy();

  // The charge is the price shown before the purchase; the raised price applies from the next one.
  EXPECT_EQ(Money(), kCoins - 400);
  const std::vector<engine::Vector2> placed = CatsOf("Cat1_1");
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_GT(placed[0].y, 0);
  EXPECT_EQ(row->moneyCost, 469);  // 400 x 1.175 in float, cut toward zero
  // The saved slot holds the whole purchase: the coins, the counter and the cat on its platform.
  const PlayerData saved = Saved();
  EXPECT_EQ(saved.Items.at("1").Count, kCoins - 400);
  const StageData& stage = saved.StageDatas.at(1);
  EXPECT_EQ(stage.CatBuyStates.at("Cat1_1").MoneyTimes, 1);
  // Platforms are saved under a key made from their location, so the place found on the live field
  // leads to the saved cat.
  EXPECT_EQ(stage.PlatformSaveState.at(PlayerDataSystem::Vector2ToStringKey(placed[0])).CatID, "Cat1_1");
}

TEST_F(ShopPopupTest, TheGemRowChargesGemsFreeFirstAndSendsThePlayerToTheGachaWhenTheyAreTooFew) {
  PopupShop* shop = OpenShop();
  ShopElement* gemRow = Row(shop, "Cat1_6");
  ASSERT_NE(gemRow, nullptr);
  EXPECT_EQ(gemRow->Kind(), eShopRowKind::Gem);
  // Twice the level, 2 x 6 = 12. Each gem purchase doubles it, hence 24 after the first.
  EXPECT_EQ(gemRow->ShownPrice(), 12);
  EXPECT_TRUE(gemRow->Pressable());

  gemRow->DoBuy();
  EXPECT_EQ(ValueSystem::Instance()->TotalGem(), kGems - 12);
  EXPECT_EQ(CatsOf("Cat1_6").size(), 1u);
  EXPECT_EQ(gemRow->ShownPrice(), 24);
  EXPECT_EQ(Saved().StageDatas.at(1).CatBuyStates.at("Cat1_6").GemTimes, 1);

  // After the purchase 30 gems are left, which would still pay the new price of 24, so the balance
  // is lowered to 5 to force the refusal.
  ValueSystem::Instance()->SetFreeGem(5);
  const std::int64_t money = Money();
  gemRow->DoBuy();
  EXPECT_EQ(ValueSystem::Instance()->TotalGem(), 5);
  EXPECT_EQ(CatsOf("Cat1_6").size(), 1u);
  EXPECT_EQ(Money(), money);
  EXPECT_TRUE(UIStation::IsOpen(eUI::IAP)) << "too few gems lead to the gacha menu";
}

TEST_F(ShopPopupTest, TheDiscountIsTakenOnceAndAPurchaseClearsItInTheSameSave) {
  PopupShop* shop = OpenShop();
  ShopElement* row = Row(shop, "Cat1_5");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->moneyCost, 17000);

  row->DoDiscount();
  // The second call must change nothing: 17000 x 0.8 = 13600, while a discount applied twice would
  // give 10880.
  row->DoDiscount();
  EXPECT_TRUE(row->HaveDiscount());
  EXPECT_EQ(row->moneyCost, 13600);
  EXPECT_EQ(row->gemCost, 8);  // 2 x 5 x 0.8
  EXPECT_TRUE(Saved().StageDatas.at(1).CatBuyStates.at("Cat1_5").HaveDiscount);

  // The purchase is charged at the discounted price and uses the discount up. The next price grows
  // from the full 17000, not from 13600.
  row->DoBuy();
  EXPECT_EQ(Money(), kCoins - 13600);
  EXPECT_FALSE(row->HaveDiscount());
  EXPECT_EQ(row->moneyCost, 19975);  // 17000 x 1.175
  const CatBuyState saved = Saved().StageDatas.at(1).CatBuyStates.at("Cat1_5");
  EXPECT_FALSE(saved.HaveDiscount);
  EXPECT_EQ(saved.MoneyTimes, 1);
}

TEST_F(ShopPopupTest, OnAFullFieldBuyingAndTheGiftOpenTheNoSpacePopupAndChangeNothing) {
  // The gift is made due, so that the full field is the reason it is refused and not the time.
  Record()->SetGiftTargetTime(Now().AddSeconds(-1));
  PopupShop* shop = OpenShop();
  FillField();
  const engine::DateTime giftTarget = Record()->GetGiftTargetTime();

  Row(shop, "Cat1_1")->DoBuy();
  Row(shop, "Cat1_6")->DoBuy();
  EXPECT_TRUE(UIStation::IsOpen(eUI::NoSpace));
  // Closed in between, so the second check proves that the gift opened the popup itself and did
  // not find it left over from the purchases.
  UIStation::Canvas<PopupNoSpace>()->OnCloseClick();
  shop->OnGiftClick();
  EXPECT_TRUE(UIStation::IsOpen(eUI::NoSpace));

  EXPECT_EQ(Money(), kCoins);
  EXPECT_EQ(ValueSystem::Instance()->TotalGem(), kGems);
  // The target stays in the past, so the refused gift is still due once a platform is free.
  EXPECT_EQ(Record()->GetGiftTargetTime(), giftTarget);
  EXPECT_EQ(Record()->GetCatBuyState("Cat1_1").MoneyTimes, 0);
  const PlayerData saved = Saved();
  EXPECT_EQ(saved.Items.at("1").Count, kCoins);
  EXPECT_EQ(saved.StageDatas.at(1).GiftTargetTime, giftTarget);
}

TEST_F(ShopPopupTest, TheDueGiftDropsAGiftBoxAndTheNextOneIsTwoHoursAwayInTheSameSave) {
  Record()->SetGiftTargetTime(Now().AddSeconds(-1));
  PopupShop* shop = OpenShop();
  EXPECT_TRUE(shop->ButtonGift->interactable());
  // Counted before the click, so that exactly one platform must have been used.
  const int free = static_cast<int>(PlatformManager::Instance()->EmptyLoc().size());

  shop->OnGiftClick();

  const engine::DateTime next = Now().AddHours(PopupShop::GIFT_ADD_HOURS);
  EXPECT_EQ(Record()->GetGiftTargetTime(), next);
  EXPECT_EQ(static_cast<int>(PlatformManager::Instance()->EmptyLoc().size()), free - 1);
  int gifts = 0;
  for (Platform* platform : PlatformManager::Instance()->AllPlatforms())
    if (::Box* box = platform->Box(); box && box->BoxType == eBoxType::Gift) {
      ++gifts;
      EXPECT_GT(platform->location.y, 0);
      // The box has to be in the saved slot under its platform's key, beside the new target time
      // checked below; a save with just one of them would lose the gift or allow it twice.
      EXPECT_EQ(Saved()
                    .StageDatas.at(1)
                    .PlatformSaveState.at(PlayerDataSystem::Vector2ToStringKey(platform->location))
                    .BoxType,
                eBoxType::Gift);
    }
  // Without this count the checks inside the loop would pass unnoticed if no gift box existed.
  EXPECT_EQ(gifts, 1);
  EXPECT_EQ(Saved().StageDatas.at(1).GiftTargetTime, next);
  EXPECT_TRUE(TutorialSystem::Instance()->HadTip(eFeatureTip::ShopGift));
  EXPECT_FALSE(shop->ButtonGift->interactable());
  // The countdown text is refreshed as frames run. Only hours and minutes are compared, since the
  // seconds depend on how much time has passed.
  test::RunFrames(engine, 2);
  EXPECT_EQ(shop->TextGift->text().substr(0, 5), "1:59:");  // the countdown to the next gift

  // Pressed again before it is due, the gift gives nothing.
  shop->OnGiftClick();
  EXPECT_EQ(static_cast<int>(PlatformManager::Instance()->EmptyLoc().size()), free - 1);
  EXPECT_EQ(Record()->GetGiftTargetTime(), next);
}

TEST_F(ShopPopupTest, OpeningTheShopRaisesTheBestCatEverToTheBestCatOnTheField) {
  PlatformManager* manager = PlatformManager::Instance();
  const engine::Vector2 place = manager->EmptyLoc().front();
  // The cat is placed before the shop opens, because opening is what compares the field with the
  // record. The best cat goes from level 10 to 12, which moves the gem row from 6 to 8 and unlocks
  // level 7 for coins.
  manager->CloneCat(place.x, place.y, "Cat1_12");
  PopupShop* shop = OpenShop();
  EXPECT_EQ(Record()->GetMaxCat(), "Cat1_12");
  EXPECT_EQ(Saved().StageDatas.at(1).MaxCat, "Cat1_12");
  EXPECT_EQ(Row(shop, "Cat1_8")->Kind(), eShopRowKind::Gem);
  EXPECT_EQ(Row(shop, "Cat1_7")->Kind(), eShopRowKind::Coin);
  EXPECT_EQ(Row(shop, "Cat1_9")->Kind(), eShopRowKind::Locked);
}

TEST_F(ShopPopupTest, RowsFollowTheMoneyOnlyWhileTheShopIsOpen) {
  PopupShop* shop = OpenShop();
  ValueSystem* values = ValueSystem::Instance();
  // Every row registers as one observer of the money while the shop is open.
  EXPECT_EQ(values->MoneyChangeObservers().size(), shop->ShopElements().size());
  ShopElement* row = Row(shop, "Cat1_2");
  // The price of this row lies above 1000 and at most 1040, so the two amounts fall on either side
  // of it. The button follows without reopening the shop.
  values->SetMoney(1000);
  EXPECT_FALSE(row->Pressable());
  EXPECT_FALSE(row->ButtonBuy->interactable());
  values->SetMoney(1040);
  EXPECT_TRUE(row->Pressable());
  EXPECT_TRUE(row->ButtonBuy->interactable());
  EXPECT_FALSE(Row(shop, "Cat1_7")->ButtonBuy->interactable());  // locked whatever the money
  // A cat never owned shows as a black silhouette, an owned one in its colours.
  EXPECT_EQ(Row(shop, "Cat1_12")->ImageCat->material()->color(), engine::Color::Black());
  EXPECT_EQ(Row(shop, "Cat1_2")->ImageCat->material(), nullptr);

  shop->OnCloseClick();
  EXPECT_FALSE(shop->IsOpen());
  // Closing must remove every row again, otherwise later money changes would still call the rows
  // of a closed shop.
  EXPECT_TRUE(values->MoneyChangeObservers().empty());
}

}  // namespace
