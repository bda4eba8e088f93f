#pragma once
// One live achievement: its id, its table row and the subject of its type,
// on which it registers itself when made (and from which it leaves when it
// ends). A progress value that meets the row's target marks a Processing
// achievement Achieved; nothing else changes a state here.

#include <cstdint>
#include <string>

#include "content/tables/AchievementData.h"
#include "game/progress/IObserver.h"

class AchievementSubject;

class AchievementTask : public IObserver {
 public:
  AchievementTask(std::string id, AchievementData data, AchievementSubject* subject);
  ~AchievementTask() override;
  AchievementTask(const AchievementTask&) = delete;
  AchievementTask& operator=(const AchievementTask&) = delete;

  void Update(std::int64_t value) override;
  // Leaves the subject; no later count reaches this task.
  void Leave();

  const std::string& Id() const { return id; }
  const AchievementData& Data() const { return data; }
  AchievementSubject* Subject() const { return subject; }

 private:
  std::string id;
  AchievementData data;
  AchievementSubject* subject;
};
