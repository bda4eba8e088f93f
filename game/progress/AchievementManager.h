#pragma once
// Counts the achievement actions and keeps the state of every live
// achievement. The counters (AchievementRecords) and the states
// (AchievementNowStates) are the current stage's maps in the player record,
// worked on directly; they reach the file with the next save.
//
// Counting is an observer design: one subject per eAchievementType, one
// task per achievement in the state map registered on the subject of its
// table type; each count notifies the tasks of its type, and a task whose
// target is met marks its achievement Achieved (states never go back).
//
// A plain singleton living for the process; Initialize runs once per main
// scene start. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/save/AchievementState.h"
#include "framework/save/eAchievementType.h"
#include "framework/singleton/Singleton.h"
#include "game/progress/AchievementSubject.h"
#include "game/progress/AchievementTask.h"

class AchievementManager : public Singleton<AchievementManager> {
 public:
  using Callback = engine::Delegate<void()>;

  // Takes the record's maps (a new record first gets every rank-1
  // achievement as Processing), makes one subject per type and one task per
  // id of the state map, whatever its state. No task is evaluated here.
  // Forgets the OtherUpdate callbacks of an earlier scene.
  void Initialize();
  // Adds 1 to the type's counter (created at 1), then notifies its tasks.
  void AddRecordValue(eAchievementType type);

  // The counter, created at 0 when missing.
  std::int64_t AchievementRecord(eAchievementType type);
  // The type's progress value (its subject's NowRecord); 0 before Initialize.
  std::int64_t NowValue(eAchievementType type);
  // The state, or Processing (with a debug line) for an id without one.
  eAchievementState AchievementState(const std::string& id);
  // Sets the state, or only writes the debug line for an id without one.
  void SetAchievementState(const std::string& id, eAchievementState state);
  // Called by a task whose target is met: Processing becomes Achieved, the
  // list is marked for sorting and the OtherUpdate callbacks run.
  void UpdateAchievementState(const std::string& id, bool achieved);

  // Ids in display order: Achieved, then Processing, then Completed, each
  // group in the order of the state map.
  std::vector<std::string> GetSortedList();
  // Told whenever an achievement becomes Achieved.
  void JoinObserver(Callback callback);
  // Runs the OtherUpdate callbacks once when any state is Achieved.
  void Check();

  bool NeedToSorted() const { return needToSorted; }
  void SetNeedToSorted(bool value) { needToSorted = value; }
  AchievementSubject* Subject(eAchievementType type);
  AchievementTask* Task(const std::string& id);

 private:
  void RunOtherUpdate();

  std::map<eAchievementType, std::unique_ptr<AchievementSubject>> achievementSubjects;
  std::map<std::string, std::unique_ptr<AchievementTask>> achievementNowTasks;
  bool needToSorted = false;
  std::vector<Callback> OtherUpdate;
};
