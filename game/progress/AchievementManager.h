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
  // Hands out the reward of an Achieved achievement, mul times its amount
  // (1 for a plain take, 2 after a watched video): the state becomes
  // Completed, the task leaves its subject, the next rank of the chain (if
  // any) is added as Processing and evaluated at once, and the coins or free
  // gems are granted last, so the one save that the grant makes holds all
  // of it. False (nothing paid) when the achievement is not Achieved, so a
  // second press or a late video reward cannot pay twice.
  bool Complete(const std::string& id, const AchievementData& data, int mul);
  // When the list is marked for sorting, asks the rows to be rebuilt in
  // sorted order and clears the mark. Always false.
  bool CheckIfNeedToSorted();
  // Who rebuilds the shown rows from a sorted id list (the achievements
  // popup, while it exists).
  using RowsRebuild = engine::Delegate<void(const std::vector<std::string>&)>;
  void SetRowsRebuild(RowsRebuild rebuild) { rowsRebuild = std::move(rebuild); }
  void ClearRowsRebuild(const RowsRebuild& rebuild) {
    if (rowsRebuild == rebuild) rowsRebuild = {};
  }

  // Told whenever an achievement becomes Achieved.
  void JoinObserver(Callback callback);
  // Runs the OtherUpdate callbacks once when any state is Achieved.
  void Check();

  bool NeedToSorted() const { return needToSorted; }
  void SetNeedToSorted(bool value) { needToSorted = value; }
  AchievementSubject* Subject(eAchievementType type);
  AchievementTask* Task(const std::string& id);

 private:
  // The reward kinds, as item ids: free gems and coins.
  static constexpr std::uint8_t kProfitFreeGem = 101;
  static constexpr std::uint8_t kProfitCoin = 1;

  void RunOtherUpdate();
  void RebuildRows();
  // Grants mul x the row's reward through the value counters (which save the record).
  static void Grant(const AchievementData& data, int mul);

  std::map<eAchievementType, std::unique_ptr<AchievementSubject>> achievementSubjects;
  std::map<std::string, std::unique_ptr<AchievementTask>> achievementNowTasks;
  bool needToSorted = false;
  std::vector<Callback> OtherUpdate;
  RowsRebuild rowsRebuild;
};
