/*
 * Ties one achievement to the subject of its type for as long as the task lives. Progress comes in
 * through Update and goes out to the AchievementManager, which decides whether the state changes.
 */
#include "game/progress/AchievementTask.h"

#include <utility>

#include "game/progress/AchievementManager.h"
#include "game/progress/AchievementSubject.h"

AchievementTask::AchievementTask(std::string id, AchievementData data, AchievementSubject* subject)
    : id(std::move(id)), data(std::move(data)), subject(subject) {
  // The subject keeps this raw pointer, so the task must stay at its address until it leaves.
  if (subject) subject->Register(this);
}

AchievementTask::~AchievementTask() { Leave(); }

void AchievementTask::Leave() {
  if (subject) subject->UnRegister(this);
  // Cleared so that a second Leave, such as the one from the destructor, does nothing.
  subject = nullptr;
}

void AchievementTask::Update(std::int64_t value) {
  // Stays true for every value past the target; the manager drops the repeats.
  if (value >= data.Times) AchievementManager::Instance()->UpdateAchievementState(id, true);
}
