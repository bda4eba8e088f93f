#pragma once
// One counted action (an eAchievementType). Its progress value is the
// action's counter in the record; each count tells the live achievements of
// that type, in the order they registered.

#include <cstdint>
#include <vector>

#include "framework/save/eAchievementType.h"
#include "game/progress/IObserver.h"
#include "game/progress/ISubject.h"

class AchievementSubject : public ISubject {
 public:
  explicit AchievementSubject(eAchievementType type) : type(type) {}

  // The counter of the type, created at 0 when missing.
  virtual std::int64_t NowRecord();
  // Adds the observer unless it is already there.
  void Register(IObserver* observer) override;
  void UnRegister(IObserver* observer) override;
  // Update(NowRecord()) on every observer in list order.
  void Notify() override;

  eAchievementType Type() const { return type; }
  const std::vector<IObserver*>& Observers() const { return observers; }

 protected:
  eAchievementType type;
  std::vector<IObserver*> observers;
};
