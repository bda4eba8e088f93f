#pragma once
// Ids of the events the SDK bridge raises on the event bus.

namespace Orvane::Framework::Event {

class NormalEvent {
 public:
  static constexpr int SDK_LOGIN = 1000;  // argument: the login result record
  static constexpr int SDK_LOGIN_STATE_CHANGE = 1001;
  static constexpr int SDK_LOGOUT = 1002;
  static constexpr int SDK_INIT_SUCCEED = 1003;  // no argument
  static constexpr int SDK_AD_RESULT = 1004;     // argument: the advert result
  static constexpr int SDK_LOG_ADDITION_1 = 1005;
  static constexpr int REPORT_EXCEPTION = 1006;  // raised through the queue, from any thread
};

}  // namespace Orvane::Framework::Event
