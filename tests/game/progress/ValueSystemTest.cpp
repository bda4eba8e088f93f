/*
 * Tests the money, gem, experience and level counters of ValueSystem, together with the record
 * they are written to and the listeners told of changes. The fixture adds a subclass that notes
 * platform requests instead of passing them on, so a level-up can be followed through its gem
 * reward, its platforms and the queued popup. Experience needs come from the support header: 10,
 * 20 and 30 for levels 1 to 3, 50 for level 35 and 0 elsewhere. Money observers are plain pointers
 * to test locals, so the tests take them off the list before they end.
 */
#include <any>
#include <string>
#include <vector>

#include "content/ui/UIStation.h"
#include "game/progress/IMoneyChangeObserver.h"
#include "game/progress/ValueSystem.h"
#include "tests/game/progress/ProgressTestSupport.h"

namespace {

// Records which levels asked the platform manager for platforms.
class RecordingValueSystem : public ValueSystem {
 public:
  // New levels in the order they were asked for; empty when no platforms were requested.
  std::vector<int> platformLevels;

 protected:
  // Replaces the base behaviour, so these tests need no platform manager.
  void AskNewPlatforms(int newLevel) override { platformLevels.push_back(newLevel); }
};

class CountingObserver : public IMoneyChangeObserver {
 public:
  // Several observers can share one order list, each adding its own number. Without a list only
  // the calls are counted.
  explicit CountingObserver(std::vector<int>* order = nullptr, int name = 0) : order_(order), name_(name) {}
  int calls = 0;
  void CheckCanBuy() override {
    ++calls;
    if (order_) order_->push_back(name_);
  }

 private:
  // Not owned; must outlive the observer.
  std::vector<int>* order_;
  int name_;
};

class ValueSystemTest : public progresstest::ProgressTest {
 protected:
  // The base fixture is built first, so the tables, record and popup station exist before this
  // component is created.
  ValueSystemTest() { values = engine::GameObject::Create("Values")->AddComponent<RecordingValueSystem>(); }

  // The level carried by the queued level-up action; 0 when none is queued.
  int QueuedLevelUp() const {
    const auto& actions = station_->uiLineUp->actions;
    // Actions are keyed by the enum's integer value, hence the cast.
    const auto it = actions.find(static_cast<int>(eUI::LevelUp));
    if (it == actions.end() || it->second.arguments.empty()) return 0;
    // The argument is stored as text and must start with a number, as std::stoi throws otherwise.
    return std::stoi(it->second.arguments[0]);
  }

  RecordingValueSystem* values = nullptr;
};

// Item "1" holds money, "101" free gems and "100" bought gems; the total is the sum of the two gem
// counts, 8 + 3 = 11.
TEST_F(ValueSystemTest, InitValueLoadsEveryCounterFromTheRecord) {
  Record().SetLevel(7);
  Record().SetExp(12);
  Record().SetItemCount("1", 500);
  Record().SetItemCount("101", 8);
  Record().SetItemCount("100", 3);

  values->InitValue();

  EXPECT_EQ(values->Level(), 7);
  EXPECT_FLOAT_EQ(values->Exp(), 12.0f);
  EXPECT_EQ(values->Money(), 500);
  EXPECT_EQ(values->FreeGem(), 8);
  EXPECT_EQ(values->BuyGem(), 3);
  EXPECT_EQ(values->TotalGem(), 11);
}

TEST_F(ValueSystemTest, SettersWriteTheRecordWithoutACanvas) {
  values->SetMoney(1234);
  values->SetFreeGem(5);
  values->SetBuyGem(9);
  values->SetLevel(4);
  values->SetExp(7.9f);
  values->SetMoneyPer(77);

  EXPECT_EQ(Record().GetItemCount("1"), 1234);
  EXPECT_EQ(Record().GetItemCount("101"), 5);
  EXPECT_EQ(Record().GetItemCount("100"), 9);
  EXPECT_EQ(Record().GetLevel(), 4);
  EXPECT_EQ(Record().GetExp(), 7);  // cut toward zero
  EXPECT_EQ(values->MoneyPer(), 77);
}

// Unlike AddItemCount, which stops at MaxMoney, setting money keeps the value as given, even above
// the limit or below zero.
TEST_F(ValueSystemTest, MoneyIsNotClampedBySetMoney) {
  values->SetMoney(5000);  // beyond the table's MaxMoney of 1000: money goes through SetItemCount
  EXPECT_EQ(Record().GetItemCount("1"), 5000);
  values->SetMoney(-3);
  EXPECT_EQ(values->Money(), -3);
}

struct GemCase {
  std::int64_t free, bought, spend, freeAfter, boughtAfter;
};

// In the first row 50 of the 60 gems come from the free ones and the other 10 from the bought,
// leaving 90.
TEST_F(ValueSystemTest, MinusGemSpendsFreeGemsFirst) {
  const std::vector<GemCase> cases = {
      {50, 100, 60, 0, 90},   // free gems run out, the rest from bought
      {70, 0, 60, 10, 0},     // free gems cover it
      {50, 100, 50, 0, 100},  // exactly the free amount: bought untouched
      {0, 30, 10, 0, 20},     // no free gems at all
      {5, 5, 0, 5, 5},        // nothing spent
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.free << " free, " << c.bought << " bought, spend " << c.spend);
    values->SetFreeGem(c.free);
    values->SetBuyGem(c.bought);
    values->MinusGem(c.spend);
    EXPECT_EQ(values->FreeGem(), c.freeAfter);
    EXPECT_EQ(values->BuyGem(), c.boughtAfter);
    // The record is compared as well, since a correct counter alone would not show that the
    // spending was stored.
    EXPECT_EQ(Record().GetFreeGem(), c.freeAfter);
    EXPECT_EQ(Record().GetBuyGem(), c.boughtAfter);
  }
}

TEST_F(ValueSystemTest, GemListenersHearEveryGemChange) {
  int heard = 0;
  // Kept in a named variable because the removal below needs the same listener.
  const ValueSystem::Listener listener([&heard] { ++heard; });
  values->AddEventGemOnChange(listener);
  values->SetFreeGem(1);
  values->SetBuyGem(1);
  // Two single changes above plus two here make the expected 4.
  values->MinusGem(2);  // free gems do not cover it: both counters change
  EXPECT_EQ(heard, 4);
  values->RemoveEventGemOnChange(listener);
  values->SetFreeGem(3);
  EXPECT_EQ(heard, 4);
}

TEST_F(ValueSystemTest, ExperienceBelowTheNeedRaisesNothing) {
  values->SetLevel(1);
  values->AddExp(9);
  EXPECT_EQ(values->Level(), 1);
  EXPECT_FLOAT_EQ(values->Exp(), 9.0f);
  EXPECT_EQ(values->FreeGem(), 0);
  EXPECT_FALSE(station_->IsLiningUp(eUI::LevelUp));
}

// One gain raises at most one level. 35 - 10 leaves 25 at level 2, already more than the 20
// needed, yet the second rise waits for the next AddExp: 25 + 1 - 20 = 6 at level 3.
TEST_F(ValueSystemTest, AGainCoveringTwoLevelsRaisesOneThenTheNextGainRaisesAgain) {
  values->SetLevel(1);
  values->AddExp(35);  // level 1 needs 10, level 2 needs 20: 35 would cover both
  EXPECT_EQ(values->Level(), 2);
  EXPECT_FLOAT_EQ(values->Exp(), 25.0f);
  EXPECT_EQ(values->FreeGem(), ValueSystem::LEVEL_UP_GEM_PROFIT);
  EXPECT_EQ(values->platformLevels, std::vector<int>{2});

  values->AddExp(1);
  EXPECT_EQ(values->Level(), 3);
  EXPECT_FLOAT_EQ(values->Exp(), 6.0f);
  EXPECT_EQ(values->FreeGem(), 2 * ValueSystem::LEVEL_UP_GEM_PROFIT);
  EXPECT_EQ(values->platformLevels, (std::vector<int>{2, 3}));
  EXPECT_EQ(Record().GetLevel(), 3);
  EXPECT_EQ(Record().GetExp(), 6);
}

TEST_F(ValueSystemTest, LevelUpQueuesThePopupWithTheNewLevel) {
  values->SetLevel(1);
  // Exactly the need of level 1, so reaching it is enough.
  values->AddExp(10);
  EXPECT_TRUE(station_->IsLiningUp(eUI::LevelUp));
  EXPECT_EQ(QueuedLevelUp(), 2);
}

struct LevelUpCase {
  int from;
  std::vector<int> platforms;
};

// The level being reached counts, not the one left: 34 to 35 still asks for platforms, 35 to 36
// does not. The gem reward and the popup come in all three rows.
TEST_F(ValueSystemTest, PlatformsAreAddedOnlyUpToTheLastPlatformLevel) {
  const std::vector<LevelUpCase> cases = {{34, {35}}, {35, {}}, {36, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from level " << c.from);
    values->platformLevels.clear();
    // Removes the action of the previous row, so QueuedLevelUp reads the one queued by this gain.
    station_->RemoveAction(eUI::LevelUp);
    values->SetLevel(c.from);
    values->SetExp(0);
    values->SetFreeGem(0);
    values->AddExp(60);  // covers every need of the table
    EXPECT_EQ(values->Level(), c.from + 1);
    EXPECT_EQ(values->platformLevels, c.platforms);
    EXPECT_EQ(values->FreeGem(), ValueSystem::LEVEL_UP_GEM_PROFIT);
    EXPECT_EQ(QueuedLevelUp(), c.from + 1);
  }
}

TEST_F(ValueSystemTest, AMoneyObserverRegisteredTwiceIsToldOncePerChange) {
  CountingObserver observer;
  values->RegisterMoneyChange(&observer);
  values->RegisterMoneyChange(&observer);
  values->SetMoney(10);
  EXPECT_EQ(observer.calls, 1);
  values->SetMoney(20);
  EXPECT_EQ(observer.calls, 2);

  values->UnRegisterMoneyChange(&observer);
  values->SetMoney(30);
  EXPECT_EQ(observer.calls, 2);
  // Removing an observer that is no longer listed must be harmless, since an owner may sign off
  // twice.
  values->UnRegisterMoneyChange(&observer);  // not listed any more: nothing happens
}

TEST_F(ValueSystemTest, MoneyObserversAreToldInRegistrationOrderAndGemsTellNone) {
  std::vector<int> order;
  CountingObserver first(&order, 1), second(&order, 2);
  // Registered against their numbering, so {2, 1} can only come from the registration order.
  values->RegisterMoneyChange(&second);
  values->RegisterMoneyChange(&first);
  values->SetFreeGem(4);
  EXPECT_TRUE(order.empty());
  values->SetMoney(1);
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
  values->UnRegisterMoneyChange(&first);
  values->UnRegisterMoneyChange(&second);
}

// An observer that, when told, takes itself and another observer off the list (a shop row closing the
// shop when it is told).
class LeavingObserver : public IMoneyChangeObserver {
 public:
  // Neither pointer is owned; both targets must stay alive while this observer can be told.
  LeavingObserver(ValueSystem* values, IMoneyChangeObserver* other) : values_(values), other_(other) {}
  int calls = 0;
  void CheckCanBuy() override {
    ++calls;
    // Changes the list while ValueSystem is still going through it, which is the situation under
    // test.
    values_->UnRegisterMoneyChange(this);
    values_->UnRegisterMoneyChange(other_);
  }

 private:
  ValueSystem* values_;
  IMoneyChangeObserver* other_;
};

// The order matters: `before` is told first, then `leaving` removes itself and `after`, whose turn
// has not come. `stays` must still be reached, so the removals may not shift the walk past it.
TEST_F(ValueSystemTest, ObserversLeavingWhileTheyAreToldAreSkippedAndDropped) {
  CountingObserver before, after, stays;
  LeavingObserver leaving(values, &after);
  for (IMoneyChangeObserver* observer : std::vector<IMoneyChangeObserver*>{&before, &leaving, &after, &stays})
    values->RegisterMoneyChange(observer);
  values->SetMoney(5);
  EXPECT_EQ(before.calls, 1);
  EXPECT_EQ(leaving.calls, 1);
  EXPECT_EQ(after.calls, 0) << "taken off before its turn";
  EXPECT_EQ(stays.calls, 1);
  EXPECT_EQ(values->MoneyChangeObservers(), (std::vector<IMoneyChangeObserver*>{&before, &stays}));
  // A second change shows that the removals last: `leaving` stays at 1 call while `stays` goes to
  // 2.
  values->SetMoney(6);
  EXPECT_EQ(leaving.calls, 1);
  EXPECT_EQ(stays.calls, 2);
  values->UnRegisterMoneyChange(&before);
  values->UnRegisterMoneyChange(&stays);
}

}  // namespace
