#pragma once
// One queued raise of the event bus: the id and its argument, carried from
// the raising thread to the pump. Records are reused through
// ThreadSafePoolClass, which calls Clear() before putting one back.

#include <any>

namespace Orvane::Framework::Event {

class AsyncEvent {
 public:
  int eventType = 0;
  std::any param;

  void Clear() {
    eventType = 0;
    param.reset();
  }
};

}  // namespace Orvane::Framework::Event
