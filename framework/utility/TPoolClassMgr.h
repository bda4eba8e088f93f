#pragma once
// Collects the clear operations of the game's record pools so that all of
// them can be emptied with one call (for example when memory runs low).
// Main thread only, like every TSingleton.

#include "engine/core/Delegate.h"
#include "framework/singleton/TSingleton.h"

namespace Orvane::Framework::Utility {

class TPoolClassMgr : public TSingleton<TPoolClassMgr> {
 public:
  using ClearFunction = engine::Delegate<void()>;

  void RegisterClearFunction(ClearFunction callback);
  // Removes one registration equal to the callback.
  void UnRegisterClearFunction(const ClearFunction& callback);
  // Calls every registered clear operation, in registration order.
  void DoClear();

 private:
  engine::Event<void()> m_clearFuntionCallbacks;
};

}  // namespace Orvane::Framework::Utility
