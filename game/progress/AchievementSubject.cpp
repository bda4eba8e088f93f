/*
 * Keeps the observers of one action and hands them its progress value. Notify asks the virtual
 * NowRecord, so a derived subject can change where the value comes from without touching the
 * notification.
 */
#include "game/progress/AchievementSubject.h"

#include <algorithm>

#include "game/progress/AchievementManager.h"

std::int64_t AchievementSubject::NowRecord() {
  return AchievementManager::Instance()->AchievementRecord(type);
}

void AchievementSubject::Register(IObserver* observer) {
  // Null is ignored, and a second registration has no effect, so an observer is told once per
  // count.
  if (observer && std::find(observers.begin(), observers.end(), observer) == observers.end())
    observers.push_back(observer);
}

void AchievementSubject::UnRegister(IObserver* observer) {
  const auto it = std::find(observers.begin(), observers.end(), observer);
  if (it != observers.end()) observers.erase(it);
}

void AchievementSubject::Notify() {
  // Read once, so every observer of this round gets the same number.
  const std::int64_t value = NowRecord();
  // A copy: an observer may leave while it is told.
  const auto snapshot = observers;
  for (IObserver* observer : snapshot) {
    // An observer removed during the round may already be destroyed, so its pointer is used only
    // while it is still listed.
    if (std::find(observers.begin(), observers.end(), observer) != observers.end()) observer->Update(value);
  }
}
