/*
 * Turns counted actions into achievement states and pays the rewards. A count raises the counter
 * and notifies the subject of its type; a task whose target is met comes back through
 * UpdateAchievementState, which marks the list for sorting and tells the observers. Complete takes
 * over from there: it closes the achievement, starts the next rank, grants the reward and has the
 * rows rebuilt. Subjects and tasks exist only after Initialize, while counters and states live in
 * the player record.
 */
#include "game/progress/AchievementManager.h"

#include "content/resources/ResourceStation.h"
#include "content/tables/AchievementTable.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/progress/TypesOfCatsSubject.h"
#include "game/progress/ValueSystem.h"

using Orvane::Framework::OVLog;

void AchievementManager::Initialize() {
  // Tasks point at subjects: they go first.
  achievementNowTasks.clear();
  achievementSubjects.clear();
  needToSorted = false;
  // Callbacks of an earlier main scene belong to objects that are gone; this scene's join after this.
  OtherUpdate.clear();

  auto& states = PlayerDataSystem::Instance()->AchievementStates();
  PlayerDataSystem::Instance()->AchievementRecords();

  for (const eAchievementType type : kAllAchievementTypes) {
    // TypesOfCats has a subject class of its own. NowRecord is virtual, so NowValue and the tasks
    // need not know which kind they read.
    if (type == eAchievementType::TypesOfCats)
      achievementSubjects[type] = std::make_unique<TypesOfCatsSubject>();
    else
      achievementSubjects[type] = std::make_unique<AchievementSubject>(type);
  }

  const AchievementTable* table = ResourceStation::LoadJson<AchievementTable>();
  for (const auto& [id, state] : states) {
    AchievementData data = table->Data(id);
    achievementNowTasks[id] = std::make_unique<AchievementTask>(id, data, Subject(data.Type));
  }
}

void AchievementManager::AddRecordValue(eAchievementType type) {
  // Raised before Notify, because the subject reads the counter back as its progress value: a
  // count at 9 reaches a task with target 10 as 10. Without a subject the count is still kept, but
  // no task hears of it.
  ++PlayerDataSystem::Instance()->AchievementRecords()[type];
  if (AchievementSubject* subject = Subject(type)) subject->Notify();
}

std::int64_t AchievementManager::AchievementRecord(eAchievementType type) {
  return PlayerDataSystem::Instance()->AchievementRecords()[type];
}

std::int64_t AchievementManager::NowValue(eAchievementType type) {
  AchievementSubject* subject = Subject(type);
  return subject ? subject->NowRecord() : 0;
}

eAchievementState AchievementManager::AchievementState(const std::string& id) {
  auto& states = PlayerDataSystem::Instance()->PlayerNowData().AchievementNowStates;
  // Looked up with find, since [] would add an unknown id to the record and GetSortedList would
  // then return it as a row.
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
  // Counts beyond the target, and tasks of Completed achievements, stop here, so the observers are
  // told once per achievement and a taken reward does not come back.
  if (!achieved || AchievementState(id) != eAchievementState::Processing) return;
  SetAchievementState(id, eAchievementState::Achieved);
  // Set before the callbacks run, so one that asks NeedToSorted already gets true.
  needToSorted = true;
  RunOtherUpdate();
}

std::vector<std::string> AchievementManager::GetSortedList() {
  const auto& states = PlayerDataSystem::Instance()->PlayerNowData().AchievementNowStates;
  std::vector<std::string> sorted;
  sorted.reserve(states.size());
  // One pass over the map per state keeps map order inside each group without a sort: a
  // Processing, b Achieved, c Completed comes out as b, a, c.
  for (const eAchievementState group :
       {eAchievementState::Achieved, eAchievementState::Processing, eAchievementState::Completed}) {
    for (const auto& [id, state] : states)
      if (state.RewardState == group) sorted.push_back(id);
  }
  return sorted;
}

bool AchievementManager::Complete(const std::string& id, const AchievementData& data, int mul) {
  if (AchievementState(id) != eAchievementState::Achieved) {
    OVLog::WarnFormat("AchievementManager: {0} has no reward waiting; nothing is paid", id);
    return false;
  }
  // Changed before any other step, so a repeated call made from a callback further down is turned
  // away by the check above.
  SetAchievementState(id, eAchievementState::Completed);
  // Leave only ends the notifications; the task object stays in achievementNowTasks.
  if (AchievementTask* task = Task(id)) task->Leave();

  // An empty Next ends the chain.
  if (!data.Next.empty()) {
    const AchievementData next = ResourceStation::LoadJson<AchievementTable>()->Data(data.Next);
    // The entry must exist before the Update below. For a missing id, SetAchievementState only
    // logs, and a target already met would go unrecorded.
    PlayerDataSystem::Instance()->AchievementStates()[data.Next].RewardState = eAchievementState::Processing;
    AchievementSubject* subject = Subject(next.Type);
    auto task = std::make_unique<AchievementTask>(data.Next, next, subject);
    // The pointer stays valid after the move, because the map then owns the same object.
    AchievementTask* added = task.get();
    achievementNowTasks[data.Next] = std::move(task);
    // A target already met shows as Achieved at once.
    if (subject) added->Update(subject->NowRecord());
  }

  // Last, so the record is saved once with the state, the next rank and the reward together: a kill
  // before this point leaves the reward waiting, a kill after it has everything.
  Grant(data, mul);
  // Has to follow the last use of id and data: Reward passes references to the row's own members,
  // and the rebuild overwrites them through SetData.
  RebuildRows();
  return true;
}

void AchievementManager::Grant(const AchievementData& data, int mul) {
  // For example, a ProfitValue of 50 with mul 2 grants 100.
  const std::int64_t amount = data.ProfitValue * mul;
  ValueSystem* values = ValueSystem::Instance();
  if (data.ProfitType == kProfitFreeGem) {
    values->SetFreeGem(values->FreeGem() + amount);
  } else if (data.ProfitType == kProfitCoin) {
    values->SetMoney(values->Money() + amount);
  } else {
    OVLog::WarnFormat("AchievementManager: reward kind {0} is neither coins nor gems; nothing is granted",
                      static_cast<int>(data.ProfitType));
    // The other branches save through the value counters. Nothing is granted here, so the
    // Completed state and the next rank need a save of their own.
    PlayerDataSystem::Instance()->Save();
  }
}

bool AchievementManager::CheckIfNeedToSorted() {
  if (needToSorted) {
    RebuildRows();
    needToSorted = false;
  }
  return false;
}

void AchievementManager::RebuildRows() {
  // With no popup registered there are no rows to fill, and the sorted list is not even built.
  if (rowsRebuild) rowsRebuild(GetSortedList());
}

void AchievementManager::JoinObserver(Callback callback) { OtherUpdate.push_back(std::move(callback)); }

void AchievementManager::Check() {
  const auto& states = PlayerDataSystem::Instance()->PlayerNowData().AchievementNowStates;
  for (const auto& [id, state] : states) {
    if (state.RewardState == eAchievementState::Achieved) {
      // One hit is enough: three waiting rewards still run the callbacks a single time.
      RunOtherUpdate();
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
  // Runs over a copy, since a callback that calls JoinObserver would grow OtherUpdate and
  // invalidate the loop's iterators. The newcomer is first called on the next run.
  const auto callbacks = OtherUpdate;
  for (const auto& callback : callbacks)
    if (callback) callback();
}
