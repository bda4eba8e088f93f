/*
 * Carries a counted action through to an achievement's state. AddRecordValue raises a counter in
 * the player record and notifies the subject of that type, whose tasks compare the value with
 * their targets and call back into UpdateAchievementState. That marks the achievement Achieved and
 * runs the joined callbacks. Subjects and tasks exist only after Initialize, while counters and
 * states live in the record and are looked up on each call.
 */
#include "game/progress/AchievementManager.h"

#include "content/resources/ResourceStation.h"
#include "content/tables/AchievementTable.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/progress/TypesOfCatsSubject.h"

using Orvane::Framework::OVLog;

void AchievementManager::Initialize() {
  // Tasks point at subjects: they go first.
  achievementNowTasks.clear();
  // By now each task's destructor has unregistered it from its subject, which needed the subject
  // to be still alive.
  achievementSubjects.clear();
  needToSorted = false;
  // Callbacks of an earlier main scene belong to objects that are gone; this scene's join after this.
  OtherUpdate.clear();

  auto& states = PlayerDataSystem::Instance()->AchievementStates();
  PlayerDataSystem::Instance()->AchievementRecords();

  // Subjects come before tasks, because a task is given its subject when it is made. TypesOfCats
  // gets its own class, since its progress is not its counter.
  for (const eAchievementType type : kAllAchievementTypes) {
    if (type == eAchievementType::TypesOfCats)
      achievementSubjects[type] = std::make_unique<TypesOfCatsSubject>();
    else
      achievementSubjects[type] = std::make_unique<AchievementSubject>(type);
  }

  const AchievementTable* table = ResourceStation::LoadJson<AchievementTable>();
  for (const auto& [id, state] : states) {
    AchievementData data = table->Data(id);
    // The constructor registers the task on its subject, so making it is enough for later counts
    // to reach it.
    achievementNowTasks[id] = std::make_unique<AchievementTask>(id, data, Subject(data.Type));
  }
}

void AchievementManager::AddRecordValue(eAchievementType type) {
  // The count goes up before the notification, so the tasks see the new value. Without a subject
  // the count is still kept, but no task hears of it.
  ++PlayerDataSystem::Instance()->AchievementRecords()[type];
  if (AchievementSubject* subject = Subject(type)) subject->Notify();
}

std::int64_t AchievementManager::AchievementRecord(eAchievementType type) {
  return PlayerDataSystem::Instance()->AchievementRecords()[type];
}

std::int64_t AchievementManager::NowValue(eAchievementType type) {
  AchievementSubject* subject = Subject(type);
  // Asks the subject rather than the counter, so TypesOfCats answers with the number of cats while
  // AchievementRecord would give its raw count.
  return subject ? subject->NowRecord() : 0;
}

eAchievementState AchievementManager::AchievementState(const std::string& id) {
  auto& states = PlayerDataSystem::Instance()->PlayerNowData().AchievementNowStates;
  const auto it = states.find(id);
  if (it == states.end()) {
    OVLog::DebugFormat("AchievementNowStates not Contains {0}", id);
    return eAchievementState::Processing;
  }
  return it->second.RewardState;
}

void AchievementManager::SetAchievementState(const std::string& id, eAchievementState state) {
  auto& states = PlayerDataSystem::Instance()->PlayerNowData().AchievementNowStates;
  const auto it = states.find(id);
  if (it == states.end()) {
    OVLog::DebugFormat("AchievementNowStates not Contains {0}", id);
    return;
  }
  it->second.RewardState = state;
}

void AchievementManager::UpdateAchievementState(const std::string& id, bool achieved) {
  // Counts go on arriving after the target is met. With a target of 5, the fifth count passes here
  // and the sixth stops, because the state is no longer Processing.
  if (!achieved || AchievementState(id) != eAchievementState::Processing) return;
  // The state is stored before the callbacks run, so a callback that reads it finds Achieved.
  SetAchievementState(id, eAchievementState::Achieved);
  needToSorted = true;
  RunOtherUpdate();
}

std::vector<std::string> AchievementManager::GetSortedList() {
  const auto& states = PlayerDataSystem::Instance()->PlayerNowData().AchievementNowStates;
  std::vector<std::string> sorted;
  sorted.reserve(states.size());
  for (const eAchievementState group :
       {eAchievementState::Achieved, eAchievementState::Processing, eAchievementState::Completed}) {
    // One pass over the map per group. If the map holds a Completed, b Achieved and c Processing,
    // the result is b, c, a.
    for (const auto& [id, state] : states)
      if (state.RewardState == group) sorted.push_back(id);
  }
  return sorted;
}

void AchievementManager::JoinObserver(Callback callback) { OtherUpdate.push_back(std::move(callback)); }

void AchievementManager::Check() {
  const auto& states = PlayerDataSystem::Instance()->PlayerNowData().AchievementNowStates;
  for (const auto& [id, state] : states) {
    if (state.RewardState == eAchievementState::Achieved) {
      RunOtherUpdate();
      // One run of the callbacks covers however many are Achieved. Leaving here also means the
      // loop does not go on over a map that a callback may have changed.
      return;
    }
  }
}

AchievementSubject* AchievementManager::Subject(eAchievementType type) {
  const auto it = achievementSubjects.find(type);
  return it == achievementSubjects.end() ? nullptr : it->second.get();
}

AchievementTask* AchievementManager::Task(const std::string& id) {
  const auto it = achievementNowTasks.find(id);
  return it == achievementNowTasks.end() ? nullptr : it->second.get();
}

void AchievementManager::RunOtherUpdate() {
  // Works on a copy, so a callback may join another one during the run; the new one is first
  // called in the next run.
  const auto callbacks = OtherUpdate;
  for (const auto& callback : callbacks)
    if (callback) callback();
}
