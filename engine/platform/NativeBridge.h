#pragma once
// The engine's door to the platform's native classes and the way their
// callbacks come back.
//
// Calls: a native class is found by its full name. On the desktop nothing is
// registered, so FindClass answers nullptr and the game picks its standalone
// code paths; on a phone the platform binding registers the plug-in classes at
// start-up; tests register scripted stand-ins. Calling through a missing class
// logs and gives the neutral value.
//
// Callbacks: the native side addresses a callback to a receiver by name (the
// scene object that listens) with a method name and one JSON text. They are
// queued and delivered by DeliverPending(), which the game runs once per frame
// on the main thread, so a receiver never runs inside a native call.
// DeliverCallback is for the main thread; a native side that may call from
// any thread (the Java plug-in's own threads) posts through PostCallback, a
// lock-free inbox that DeliverPending empties first, so callbacks from other
// threads are delivered on the main thread and never race the game. Nothing
// here takes a lock.

#include <atomic>
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/platform/NativeClass.h"

namespace engine {

class NativeBridge {
 public:
  using Receiver = Delegate<void(std::string_view method, std::string_view json)>;
  // More undelivered callbacks than this means the receivers are not being
  // pumped; newer ones are dropped with an error line instead of growing without end.
  static constexpr std::size_t kMaxPendingCallbacks = 4096;

  NativeBridge() = delete;

  // The class registered under the name, or nullptr.
  static NativeObject FindClass(std::string_view name);
  // Registers (or replaces) a class; nullptr removes it.
  static void Register(std::string name, NativeObject nativeClass);
  static void Unregister(std::string_view name);

  // Calls a static method of the named class; a missing class is logged and
  // gives R's neutral value.
  template <class R = void, NativeArgument... A>
  static R CallStatic(std::string_view className, std::string_view method, A&&... args) {
    NativeObject target = FindClass(className);
    if (!target) {
      LogMissingClass(className, method);
      if constexpr (!std::is_void_v<R>)
        return R{};
      else
        return;
    }
    return target->CallStatic<R>(method, std::forward<A>(args)...);
  }

  // Receivers of callbacks, by name. A second registration under a name
  // replaces the first; unregistering removes the entry only when it still
  // holds an equal delegate, so a replaced receiver cannot remove its successor.
  static void RegisterReceiver(std::string name, Receiver receiver);
  static void UnregisterReceiver(std::string_view name, const Receiver& receiver);
  static bool HasReceiver(std::string_view name);

  // Queues a callback from the native side (main thread only).
  static void DeliverCallback(std::string receiver, std::string method, std::string json);
  // Queues a callback from any thread; it joins the main thread's queue at the
  // next DeliverPending, in the order each thread posted.
  static void PostCallback(std::string receiver, std::string method, std::string json);
  // Delivers the callbacks queued so far, oldest first (the posted ones after
  // those queued on the main thread before them). Callbacks queued
  // while delivering wait for the next call. A receiver that throws is
  // reported and the others still get theirs; a callback for a receiver that
  // is not registered is logged and dropped.
  static void DeliverPending();
  // Callbacks queued on the main thread; posted ones count once taken in by DeliverPending.
  static std::size_t PendingCount() { return pending_.size(); }

  // Forgets every class, receiver and queued callback (tests, shutdown).
  static void Reset();

 private:
  struct Callback {
    std::string receiver;
    std::string method;
    std::string json;
  };

  // A posted callback; the inbox is a lock-free stack of them, newest first.
  struct Posted {
    Callback callback;
    Posted* next = nullptr;
  };

  static void LogMissingClass(std::string_view className, std::string_view method);
  // Moves the posted callbacks into the main thread's queue, oldest first.
  static void TakeInPosted();

  static inline std::map<std::string, NativeObject, std::less<>> classes_;
  static inline std::map<std::string, Receiver, std::less<>> receivers_;
  static inline std::deque<Callback> pending_;
  static inline std::atomic<Posted*> posted_{nullptr};
};

}  // namespace engine
