/*
 * Delivers numbered events to the listeners registered for them, at once or by way of a queue.
 * RaiseAsyncEvent packs id and argument into a pooled record, and OnUpdate unpacks the records and
 * hands them to RaiseUIEvent, so both routes share its re-entry check and exception handling.
 * OnUpdate has to be called regularly, or the queue fills and further events are dropped.
 */
#include "framework/event/UIEventManager.h"

#include <exception>
#include <utility>

#include "framework/log/OVLog.h"
#include "framework/utility/ThreadSafePoolClass.h"

namespace Orvane::Framework::Event {

namespace {
using AsyncEventPool = Utility::ThreadSafePoolClass<AsyncEvent>;
}  // namespace

UIEventManager::UIEventManager() = default;

// Queued records that were never pumped go back to the pool.
UIEventManager::~UIEventManager() {
  std::unique_ptr<AsyncEvent> record;
  while (_asyncQueue.TryDequeue(record)) AsyncEventPool::Recycle(std::move(record));
}

void UIEventManager::Init() { m_dicUIEventListeners.clear(); }

void UIEventManager::AddEventListener(int eventType, Listener listener) {
  auto& list = m_dicUIEventListeners[eventType];
  // A new id starts with a null pointer from operator[]. Filling it here keeps every stored list
  // non-null, which the other methods rely on when they dereference it unchecked.
  if (!list) list = std::make_shared<ListenerList>();
  if (!listener) {
    OVLog::WarnFormat("AddEventListener {0} ignores an empty listener", eventType);
    return;
  }
  list->Add(listener);
}

void UIEventManager::RemoveEventListener(int eventType, const Listener& listener) {
  const auto it = m_dicUIEventListeners.find(eventType);
  if (it != m_dicUIEventListeners.end()) it->second->Remove(listener);
}

void UIEventManager::RaiseUIEvent(int eventType, std::any param) {
  // The check is per id and also catches detours: a listener of 1000 may raise 1001, but if a
  // listener of 1001 then raises 1000, that raise is refused.
  if (m_raisingSet.contains(eventType)) {
    OVLog::ErrorFormat("循环发送事件{0}", eventType);
    return;
  }
  const auto it = m_dicUIEventListeners.find(eventType);
  if (it == m_dicUIEventListeners.end()) return;
  // If a listener calls Clear, this loop goes on over the old list, while listeners added
  // afterwards land in a new one and miss this delivery.
  const std::shared_ptr<ListenerList> list = it->second;

  m_raisingSet.insert(eventType);
  for (int i = 0; i < list->EndIndex(); ++i) {
    // A copy, because the listener may add listeners and so move the slots.
    const Listener listener = (*list)[i];
    if (!listener) continue;
    // Catching inside the loop also ensures the erase below is reached; an id left in m_raisingSet
    // would have all its later raises refused.
    try {
      // Not moved, because the next listener needs the same argument.
      listener(param);
    } catch (const std::exception& error) {
      OVLog::ErrorFormat("RaiseUIEvent {0} Happen Exception Index:{1}", eventType, error.what());
    } catch (...) {
      OVLog::ErrorFormat("RaiseUIEvent {0} Happen Exception Index:{1}", eventType, "unknown exception");
    }
  }
  m_raisingSet.erase(eventType);
}

void UIEventManager::RaiseAsyncEvent(int eventType, std::any param) {
  std::unique_ptr<AsyncEvent> record = AsyncEventPool::AutoCreate();
  record->eventType = eventType;
  record->param = std::move(param);
  if (!_asyncQueue.TryEnqueue(std::move(record))) {
    OVLog::ErrorFormat("Not Free Slot For Event {0}", eventType);
    AsyncEventPool::Recycle(std::move(record));
  }
}

void UIEventManager::OnUpdate(float /*elapseTime*/) {
  std::unique_ptr<AsyncEvent> record;
  while (_asyncQueue.TryDequeue(record)) {
    RaiseUIEvent(record->eventType, std::move(record->param));
    AsyncEventPool::Recycle(std::move(record));
  }
}

// Leaves the queue alone: events already queued go to whatever listeners are registered at the
// next OnUpdate.
void UIEventManager::Clear() { m_dicUIEventListeners.clear(); }

void UIEventManager::Dispose() {
  TSingleton::Dispose();
  Clear();
}

void UIEventManager::CheckEventListener() {
  for (const auto& [eventType, list] : m_dicUIEventListeners) {
    for (int i = 0; i < list->EndIndex(); ++i) {
      if (list->IsFreeSlot(i)) continue;
      OVLog::ErrorFormat("UIEventManager not remove event OnApplicationQuit, key:{0},method:{1}", eventType,
                         (*list)[i].Name());
    }
  }
  Clear();
}

}  // namespace Orvane::Framework::Event
