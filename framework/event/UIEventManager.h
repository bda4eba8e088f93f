#pragma once
// The game's publish/subscribe bus. The SDK bridge, the advert manager, the
// start-up flow and the main canvas talk through numbered events (see
// NormalEvent and AdEvent) without knowing each other.
//
// Listeners of one id sit in a slot list, so a removed listener's slot is
// reused by the next addition and delivery runs in slot order. Delivery walks
// the slots by index and re-reads the end every step: listeners added during
// a delivery are reached by it, removed ones not yet reached are skipped. A
// listener that raises its own id again is refused (logged), since that
// would recurse without end; a listener that throws is logged and the others
// still run.
//
// Registration and RaiseUIEvent are main-thread only and take no lock.
// RaiseAsyncEvent may be called from one other thread (a single producer);
// OnUpdate, on the main thread, delivers what it queued. The bus must already
// exist (Instance() called on the main thread) before another thread raises.

#include <any>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Delegate.h"
#include "framework/event/AsyncEvent.h"
#include "framework/singleton/TSingleton.h"
#include "framework/stl/TPooledList.h"
#include "framework/stl/ThreadSafeQueue_SPSC.h"

namespace Orvane::Framework::Event {

class UIEventManager : public Utility::TSingleton<UIEventManager> {
 public:
  using Listener = engine::Delegate<void(std::any)>;
  static constexpr int kAsyncQueueCapacity = 256;

  UIEventManager();
  ~UIEventManager() override;

  void Init() override;

  // Adds the listener to the first free slot of the id's list. Adding the
  // same listener twice gives two slots, and two calls per raise.
  void AddEventListener(int eventType, Listener listener);
  // Frees the first slot holding an equal listener.
  void RemoveEventListener(int eventType, const Listener& listener);

  // Delivers at once to every listener of the id.
  void RaiseUIEvent(int eventType, std::any param = {});
  // Queues the event for the next OnUpdate; callable from the one producer
  // thread. A full queue drops the event with an error line.
  void RaiseAsyncEvent(int eventType, std::any param = {});
  // Delivers every queued event, oldest first, on the calling thread.
  void OnUpdate(float elapseTime);

  // Removes every listener list.
  void Clear();
  // Forgets the shared bus (the next Instance() builds a fresh one), then clears.
  void Dispose() override;
  // Logs every listener still registered, then clears; meant for quitting,
  // when every subscriber should have unsubscribed already.
  void CheckEventListener();

 private:
  using ListenerList = STL::TPooledList<Listener>;

  // Lists are shared so that a delivery keeps its list alive even when a
  // listener clears the bus under it.
  std::map<int, std::shared_ptr<ListenerList>> m_dicUIEventListeners;
  std::set<int> m_raisingSet;
  STL::ThreadSafeQueue_SPSC<std::unique_ptr<AsyncEvent>> _asyncQueue{kAsyncQueueCapacity};
};

}  // namespace Orvane::Framework::Event
