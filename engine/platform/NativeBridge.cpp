/*
 * Keeps name-keyed tables of native classes and callback receivers, and carries callbacks from
 * native code to those receivers. A callback queued on the main thread goes straight into a
 * bounded queue, while one from another thread waits on an atomic stack. The per-frame delivery
 * first moves that stack into the queue, then runs the queued batch. The tables and the queue have
 * no synchronisation of their own, so only the posting path may be used off the main thread.
 */
#include "engine/platform/NativeBridge.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/core/ExceptionReport.h"

namespace engine {

NativeObject NativeBridge::FindClass(std::string_view name) {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second;
}

void NativeBridge::Register(std::string name, NativeObject nativeClass) {
  if (!nativeClass) {
    Unregister(name);
    return;
  }
  classes_.insert_or_assign(std::move(name), std::move(nativeClass));
}

void NativeBridge::Unregister(std::string_view name) {
  if (auto it = classes_.find(name); it != classes_.end()) classes_.erase(it);
}

void NativeBridge::LogMissingClass(std::string_view className, std::string_view method) {
  Console::LogError(fmt::format(
      "Native class {} is not available; {} was not called, using the neutral value", className, method));
}

void NativeBridge::RegisterReceiver(std::string name, Receiver receiver) {
  if (!receiver) {
    Console::LogWarning(fmt::format("Native receiver {} registered without a handler; ignored", name));
    return;
  }
  receivers_.insert_or_assign(std::move(name), std::move(receiver));
}

void NativeBridge::UnregisterReceiver(std::string_view name, const Receiver& receiver) {
  auto it = receivers_.find(name);
  if (it != receivers_.end() && it->second == receiver) receivers_.erase(it);
}

bool NativeBridge::HasReceiver(std::string_view name) { return receivers_.find(name) != receivers_.end(); }

void NativeBridge::DeliverCallback(std::string receiver, std::string method, std::string json) {
  // At the limit the newcomer is lost and the older callbacks stay: with 4000 waiting, 200 posted
  // ones fill the last 96 places and the newest 104 are dropped.
  if (pending_.size() >= kMaxPendingCallbacks) {
    Console::LogError(fmt::format("Native callback {}.{} dropped: {} callbacks are already waiting", receiver,
                                  method, pending_.size()));
    return;
  }
  pending_.push_back({std::move(receiver), std::move(method), std::move(json)});
}

void NativeBridge::PostCallback(std::string receiver, std::string method, std::string json) {
  auto* node = new Posted{{std::move(receiver), std::move(method), std::move(json)}, nullptr};
  node->next = posted_.load(std::memory_order_relaxed);
  // A failed exchange writes the current head into node->next, so the retry needs no loop body.
  // The release order pairs with the acquire in TakeInPosted, which makes the node's strings
  // visible there.
  while (!posted_.compare_exchange_weak(node->next, node, std::memory_order_release,
                                        std::memory_order_relaxed)) {
  }
}

void NativeBridge::TakeInPosted() {
  // The whole stack at once: producers only push, so there is no ABA case.
  Posted* newestFirst = posted_.exchange(nullptr, std::memory_order_acquire);
  // Relinking reverses the stack: posts A, B, C arrive as C, B, A and leave as A, B, C.
  Posted* oldestFirst = nullptr;
  while (newestFirst) {
    Posted* next = newestFirst->next;
    newestFirst->next = oldestFirst;
    oldestFirst = newestFirst;
    newestFirst = next;
  }
  while (oldestFirst) {
    Posted* next = oldestFirst->next;
    DeliverCallback(std::move(oldestFirst->callback.receiver), std::move(oldestFirst->callback.method),
                    std::move(oldestFirst->callback.json));
    delete oldestFirst;
    oldestFirst = next;
  }
}

void NativeBridge::DeliverPending() {
  TakeInPosted();
  // Only what was queued before this call: a receiver that answers with a
  // new callback must not keep this loop going.
  std::deque<Callback> batch;
  batch.swap(pending_);
  for (const Callback& callback : batch) {
    // Looked up per callback, since an earlier receiver in the batch may have registered, replaced
    // or removed this one.
    auto it = receivers_.find(callback.receiver);
    if (it == receivers_.end()) {
      Console::LogWarning(fmt::format("Native callback {}.{} has no receiver named {}; dropped",
                                      callback.receiver, callback.method, callback.receiver));
      continue;
    }
    // A copy, because the receiver may unregister itself while it runs.
    const Receiver receiver = it->second;
    ExceptionReport::Guard([&] { receiver(callback.method, callback.json); }, callback.receiver,
                           "NativeBridge", callback.method);
  }
}

void NativeBridge::Reset() {
  // Must precede pending_.clear(): it frees the posted nodes and moves their callbacks into
  // pending_.
  TakeInPosted();
  classes_.clear();
  receivers_.clear();
  pending_.clear();
}

}  // namespace engine
