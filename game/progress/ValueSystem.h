#pragma once
// The live counters of the economy that the main screen shows: player level
// and experience, money (coins of the current stage), money per second and
// the two kinds of gems. Every change goes at once to the main canvas (when
// one is set) and, for the saved counters, to the player record: money and
// gems save the record, level and experience reach it with the next save.
// Gems are spent free ones first. Experience raises at most one level per
// gain; a level-up adds that level's platforms (up to MAX_LEVLEL), grants
// LEVEL_UP_GEM_PROFIT free gems and queues the level-up popup.
//
// A scene singleton of the main scene. Main thread only.

#include <cstdint>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/singleton/SingletonMono.h"
#include "game/progress/IMoneyChangeObserver.h"
#include "game/progress/IMoneyChangeSubject.h"

class CanvasMain;

class ValueSystem : public SingletonMono<ValueSystem>, public IMoneyChangeSubject {
 public:
  // The highest level at which a level-up still adds platforms.
  static constexpr int MAX_LEVLEL = 35;
  // Free gems granted at each level-up.
  static constexpr std::int64_t LEVEL_UP_GEM_PROFIT = 3;

  using Listener = engine::Delegate<void()>;

  // Receives every displayed change; set by the main scene. Without it the
  // counters still work and save.
  engine::Ref<CanvasMain> canvasMain;

  // Loads level, experience, money, free and bought gems from the record, in
  // that order, through the setters (so the canvas shows them).
  void InitValue();

  int Level() const { return level; }
  // Shows it and stores it in the record (no save of its own).
  void SetLevel(int value);
  float Exp() const { return exp; }
  // Shows it and stores it in the record cut toward zero (no save of its own).
  void SetExp(float value);
  std::int64_t Money() const { return money; }
  // Shows it, stores (and saves) the stage's money item, then tells the
  // money observers. Not clamped: callers add or subtract.
  void SetMoney(std::int64_t value);
  // SetMoney(Money() + amount) that stops at the value table's MaxMoney (and
  // at 0) instead of passing it or wrapping around.
  void AddMoney(std::int64_t amount);
  std::int64_t MoneyPer() const { return moneyper; }
  // Display only; not saved.
  void SetMoneyPer(std::int64_t value);
  std::int64_t FreeGem() const { return freegem; }
  // Each shows the gem total, stores (and saves) its item, then fires the gem listeners.
  void SetFreeGem(std::int64_t value);
  std::int64_t BuyGem() const { return buygem; }
  void SetBuyGem(std::int64_t value);
  // SetFreeGem(FreeGem() + amount) within 0 and MaxMoney.
  void AddFreeGem(std::int64_t amount);
  std::int64_t TotalGem() const { return freegem + buygem; }

  // Spends gems, free first. It does not check the total: callers compare
  // TotalGem with the price first.
  void MinusGem(std::int64_t minusGem);
  // Adds experience and runs one level-up check.
  void AddExp(int addExp);

  // Appends the observer unless it is already listed.
  void RegisterMoneyChange(IMoneyChangeObserver* observer) override;
  void UnRegisterMoneyChange(IMoneyChangeObserver* observer) override;
  // CheckCanBuy on every observer, in list order.
  void NotifyMoneyChange() override;

  // Listener lists of the money and gem changes; only the gem list is fired.
  void AddEventMoneyOnChange(const Listener& listener);
  void RemoveEventMoneyOnChange(const Listener& listener);
  void AddEventGemOnChange(const Listener& listener);
  void RemoveEventGemOnChange(const Listener& listener);

  const std::vector<IMoneyChangeObserver*>& MoneyChangeObservers() const { return moneyChangeObservers; }

 protected:
  // The platform manager adds the platforms of a newly reached level.
  virtual void AskNewPlatforms(int newLevel);

 private:
  void LevelUp(int need);
  void ShowGem();
  CanvasMain* Canvas() const;

  int level = 1;
  float exp = 0;
  std::int64_t money = 0;
  std::int64_t moneyper = 0;
  std::int64_t freegem = 0;
  std::int64_t buygem = 0;
  engine::Event<void()> moneyOnChange;
  engine::Event<void()> gemOnChange;
  std::vector<IMoneyChangeObserver*> moneyChangeObservers;
  int notifyingMoneyChange_ = 0;
  bool observerLeftDuringNotify_ = false;
};
