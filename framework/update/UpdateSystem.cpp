/*
 * Keeps the registered objects in one vector and runs both per-frame passes over it through
 * DispatchPass. An entry whose scene object was destroyed reads as null and is passed over until
 * LateUpdateDo, after its own pass, erases it. UpdateDo erases nothing itself.
 */
#include "framework/update/UpdateSystem.h"

#include <algorithm>

#include "engine/core/ExceptionReport.h"

bool UpdateSystem::Contains(const IUpdateMono* mono) const {
  return std::any_of(UpdateMonos_.begin(), UpdateMonos_.end(),
                     [mono](const Entry& e) { return e.Get() == mono; });
}

void UpdateSystem::AddToList(IUpdateMono* mono) {
  if (!mono || Contains(mono)) return;
  Entry entry{mono, {}, false, dynamic_cast<const engine::Component*>(mono)};
  // Only engine objects have a life token. Anything else is held as a bare pointer, so its owner
  // must call RemoveFormList before destroying it.
  if (const auto* object = dynamic_cast<const engine::Object*>(mono)) {
    entry.life = object->LifeToken();
    entry.tracked = true;
  }
  UpdateMonos_.push_back(std::move(entry));
}

void UpdateSystem::RemoveFormList(IUpdateMono* mono) {
  auto it = std::find_if(UpdateMonos_.begin(), UpdateMonos_.end(),
                         [mono](const Entry& e) { return e.Get() == mono; });
  if (it != UpdateMonos_.end()) UpdateMonos_.erase(it);
}

template <class Call>
void UpdateSystem::DispatchPass(Call call, const char* where) {
  // The count is read again before every step: entries appended during the pass are reached.
  for (std::size_t index = 0; index < UpdateMonos_.size(); ++index) {
    // The pointer is copied out because the call may register objects, and the vector's growth
    // would invalidate a reference to the entry.
    IUpdateMono* mono = UpdateMonos_[index].Get();
    if (!mono || !mono->IsActive() || !mono->IsEnable()) continue;
    const engine::Component* component = UpdateMonos_[index].component;
    engine::ExceptionReport::Guard(
        [&] { call(mono); }, component && component->gameObject() ? component->gameObject()->Name() : "",
        component ? component->TypeName() : "IUpdateMono", where);
  }
}

void UpdateSystem::UpdateDo() {
  DispatchPass([](IUpdateMono* m) { m->UpdateDo(); }, "UpdateDo");
}

void UpdateSystem::LateUpdateDo() {
  DispatchPass([](IUpdateMono* m) { m->LateUpdateDo(); }, "LateUpdateDo");
  // Destroyed objects never come back; dropping them here, outside both passes, keeps the list short.
  std::erase_if(UpdateMonos_, [](const Entry& e) { return e.tracked && e.life.expired(); });
}
