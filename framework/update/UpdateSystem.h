#pragma once
// The per-frame dispatcher of the play field. Registered objects get one
// UpdateDo per frame, in registration order, and one LateUpdateDo after all
// of them; inactive or disabled ones are skipped but stay registered. The
// count is read again before every step, so an object registered during a
// pass is reached in that same pass.

#include <memory>
#include <vector>

#include "framework/singleton/SingletonMono.h"
#include "framework/update/IUpdateMono.h"

class UpdateSystem : public SingletonMono<UpdateSystem> {
 public:
  // One registered object. `life` lets a destroyed scene object read as an
  // empty reference instead of a dangling one.
  struct Entry {
    IUpdateMono* mono = nullptr;
    std::weak_ptr<void> life;
    bool tracked = false;                          // false for objects that are not scene objects
    const engine::Component* component = nullptr;  // for naming a failure
    IUpdateMono* Get() const { return tracked && life.expired() ? nullptr : mono; }
  };

  void AddToList(IUpdateMono* mono);
  void RemoveFormList(IUpdateMono* mono);
  void UpdateDo();
  void LateUpdateDo();

  const std::vector<Entry>& UpdateMonos() const { return UpdateMonos_; }

 protected:
  void Update() override { UpdateDo(); }
  void LateUpdate() override { LateUpdateDo(); }
  void OnDestroy() override { UpdateMonos_.clear(); }

 private:
  template <class Call>
  void DispatchPass(Call call, const char* where);
  bool Contains(const IUpdateMono* mono) const;

  std::vector<Entry> UpdateMonos_;
};
