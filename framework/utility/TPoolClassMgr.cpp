/*
 * Holds the clear operations in one event, so a single Invoke in DoClear reaches them all; an
 * empty callback is refused with a warning and never enters that event.
 */
#include "framework/utility/TPoolClassMgr.h"

#include <utility>

#include "framework/log/OVLog.h"

namespace Orvane::Framework::Utility {

void TPoolClassMgr::RegisterClearFunction(ClearFunction callback) {
  if (!callback) {
    OVLog::Warn("TPoolClassMgr RegisterClearFunction ignores an empty callback");
    return;
  }
  m_clearFuntionCallbacks.Add(std::move(callback));
}

void TPoolClassMgr::UnRegisterClearFunction(const ClearFunction& callback) {
  m_clearFuntionCallbacks.Remove(callback);
}

void TPoolClassMgr::DoClear() { m_clearFuntionCallbacks.Invoke(); }

}  // namespace Orvane::Framework::Utility
