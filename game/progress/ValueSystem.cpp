/*
 * Keeps the running level, experience, money and gem counts and carries their changes to the main
 * canvas and the player record. Adding, spending and levelling up only compute a new value; the
 * setters store it, show it, record it and then tell whoever listens. Experience reaches furthest,
 * as a level-up also changes gems, platforms and the popup line. InitValue has to come first,
 * because the adding methods build on the counters held here and not on the record.
 */
#include "game/progress/ValueSystem.h"

#include <algorithm>
#include <string>

#include "content/resources/ResourceStation.h"
#include "content/tables/ExpTable.h"
#include "content/ui/UIStation.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/field/platform/PlatformManager.h"
#include "game/progress/popups/PopupLevelUp.h"
#include "game/screen/CanvasMain.h"
#include "services/analytics/AnalyticsSystem.h"

// SetMoney tells the money observers before the gems are loaded, so a CheckCanBuy run from here
// still sees the gem counts from before this call.
void ValueSystem::InitValue() {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  SetLevel(record->GetLevel());
  SetExp(static_cast<float>(record->GetExp()));
  SetMoney(record->GetMoney());
  SetFreeGem(record->GetFreeGem());
  SetBuyGem(record->GetBuyGem());
}

CanvasMain* ValueSystem::Canvas() const { return canvasMain.Get(); }

void ValueSystem::SetLevel(int value) {
  level = value;
  if (CanvasMain* canvas = Canvas()) canvas->SetLevel(level);
  PlayerDataSystem::Instance()->SetLevel(level);
}

void ValueSystem::SetExp(float value) {
  exp = value;
  if (CanvasMain* canvas = Canvas()) canvas->SetExp(exp);
  PlayerDataSystem::Instance()->SetExp(static_cast<int>(exp));
}

void ValueSystem::SetMoney(std::int64_t value) {
  money = value;
  if (CanvasMain* canvas = Canvas()) canvas->SetMoney(money);
  PlayerDataSystem::Instance()->SetMoney(money);
  // Told last, so that an observer asking for the money finds the new amount both here and in the
  // record.
  NotifyMoneyChange();
}

void ValueSystem::AddMoney(std::int64_t amount) {
  SetMoney(PlayerDataSystem::AddCapped(money, amount, PlayerDataSystem::Instance()->Rules().MaxMoney()));
}

void ValueSystem::SetMoneyPer(std::int64_t value) {
  moneyper = value;
  if (CanvasMain* canvas = Canvas()) canvas->SetMoneyPer(moneyper);
}

void ValueSystem::ShowGem() {
  if (CanvasMain* canvas = Canvas()) canvas->SetGem(TotalGem());
}

void ValueSystem::SetFreeGem(std::int64_t value) {
  freegem = value;
  ShowGem();
  PlayerDataSystem::Instance()->SetFreeGem(freegem);
  gemOnChange.Invoke();
}

void ValueSystem::SetBuyGem(std::int64_t value) {
  buygem = value;
  ShowGem();
  PlayerDataSystem::Instance()->SetBuyGem(buygem);
  gemOnChange.Invoke();
}

void ValueSystem::AddFreeGem(std::int64_t amount) {
  SetFreeGem(PlayerDataSystem::AddCapped(freegem, amount, PlayerDataSystem::Instance()->Rules().MaxMoney()));
}

void ValueSystem::MinusGem(std::int64_t minusGem) {
  // With 5 free and 20 bought gems, a price of 8 leaves 20 + (5 - 8) = 17 bought and 0 free. A
  // price of exactly 5 also lands here and takes 0 from the bought ones.
  if (minusGem >= freegem) {
    // The free gems do not cover it: the rest comes out of the bought ones.
    SetBuyGem(buygem + (freegem - minusGem));
    // Emptied second because the line above still needs the old free count. Each setter fires the
    // gem listeners, so the first firing sees a total of 17 + 5 = 22 and the second the final 17.
    SetFreeGem(0);
  } else {
    SetFreeGem(freegem - minusGem);
  }
}

// With a need of 100, a gain of 30 on top of 90 gives 120: one level up, with 20 carried over.
void ValueSystem::AddExp(int addExp) {
  SetExp(exp + static_cast<float>(addExp));
  const int need = ResourceStation::LoadJson<ExpTable>()->Exp(std::to_string(level));
  // One level per gain: what is left over above the next need waits for the next gain.
  if (exp >= static_cast<float>(need)) LevelUp(need);
}

void ValueSystem::LevelUp(int need) {
  SetExp(exp - static_cast<float>(need));
  // The need taken off above belongs to the level being left; from here on the level is the new
  // one, which analytics, the platforms and the popup receive.
  SetLevel(level + 1);
  AnalyticsSystem::LevelUp(level);
  // Reaching level 35 still asks for platforms and level 36 does not; the gems and the popup come
  // at either.
  if (level <= MAX_LEVLEL) AskNewPlatforms(level);
  AddFreeGem(LEVEL_UP_GEM_PROFIT);
  UIStation::Instance()->AddToLine<PopupLevelUp>(level);
}

void ValueSystem::AskNewPlatforms(int newLevel) { PlatformManager::Instance()->AddNewPlatforms(newLevel); }

void ValueSystem::RegisterMoneyChange(IMoneyChangeObserver* observer) {
  if (!observer) return;
  if (std::find(moneyChangeObservers.begin(), moneyChangeObservers.end(), observer) ==
      moneyChangeObservers.end())
    moneyChangeObservers.push_back(observer);
}

void ValueSystem::UnRegisterMoneyChange(IMoneyChangeObserver* observer) {
  const auto it = std::find(moneyChangeObservers.begin(), moneyChangeObservers.end(), observer);
  // Null is refused even when the search finds one, because a slot emptied during a pass is itself
  // null.
  if (it == moneyChangeObservers.end() || !observer) return;
  // While the list is being told, the slot is only emptied (the pass below skips it) and dropped after.
  if (notifyingMoneyChange_ > 0) {
    *it = nullptr;
    observerLeftDuringNotify_ = true;
    return;
  }
  moneyChangeObservers.erase(it);
}

void ValueSystem::NotifyMoneyChange() {
  // Told on every coin earned: no copy of the list. Observers that join while it is told wait for the
  // next change; one that leaves is skipped.
  ++notifyingMoneyChange_;
  // The count is fixed and the list read by index because an observer registering inside
  // CheckCanBuy can make the vector grow and move, which would break iterators.
  const std::size_t count = moneyChangeObservers.size();
  for (std::size_t i = 0; i < count; ++i)
    if (IMoneyChangeObserver* observer = moneyChangeObservers[i]) observer->CheckCanBuy();
  // A CheckCanBuy that changes the money starts a pass inside this one. Only the outermost pass
  // removes the emptied slots, since erasing earlier would shift the entries under the index of a
  // pass still running.
  if (--notifyingMoneyChange_ == 0 && observerLeftDuringNotify_) {
    observerLeftDuringNotify_ = false;
    std::erase(moneyChangeObservers, nullptr);
  }
}

void ValueSystem::AddEventMoneyOnChange(const Listener& listener) { moneyOnChange.Add(listener); }
void ValueSystem::RemoveEventMoneyOnChange(const Listener& listener) { moneyOnChange.Remove(listener); }
void ValueSystem::AddEventGemOnChange(const Listener& listener) { gemOnChange.Add(listener); }
void ValueSystem::RemoveEventGemOnChange(const Listener& listener) { gemOnChange.Remove(listener); }
