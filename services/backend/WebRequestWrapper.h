#pragma once
// The game's one way to send an HTTP GET. A scene component that survives
// scene changes; a second copy placed in a scene removes its own object, so
// exactly one instance pumps the transfers. Its Update advances every
// transfer once per frame on the main thread, and each request's timed
// sequence hands the outcome to the caller's callbacks later in that frame.
//
// Every request has a transport time-out (connect and total) and a reply
// size limit, both settings; a request that runs past the time-out, or a
// reply above the limit, is reported through the error callback like any
// other network error, so a backend that never answers cannot keep a caller
// waiting for ever. Addresses are never logged: their queries carry account
// names.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

class HttpRequestPump;

class WebRequestWrapper : public engine::Component {
 public:
  using Callback = engine::Delegate<void(const std::string&)>;

  static constexpr double kDefaultTimeoutSeconds = 10;
  static constexpr std::size_t kDefaultMaxReplyBytes = 1 << 20;

  WebRequestWrapper();
  ~WebRequestWrapper() override;

  // The live instance; one is created on a new scene object when none exists.
  static WebRequestWrapper* Instance();
  static bool HasInstance() { return static_cast<bool>(instance_); }

  // Starts one GET. On a 2xx reply `onSuccess` gets the body; on anything
  // else (no connection, time-out, other status, oversized reply, an address
  // that is not http or https) `onError` gets the error text. Either may be
  // empty. Both run on the main thread, one frame or more after this call.
  void SendGetRequest(const std::string& url, Callback onSuccess, Callback onError);

  // Applies to requests started afterwards. Time-outs below one millisecond count as one.
  static void SetTimeoutSeconds(double seconds) { timeoutSeconds_ = seconds; }
  static double TimeoutSeconds() { return timeoutSeconds_; }
  static void SetMaxReplyBytes(std::size_t bytes) { maxReplyBytes_ = bytes; }
  static std::size_t MaxReplyBytes() { return maxReplyBytes_; }
  // Back to the default settings (tests).
  static void ResetSettings();

  std::size_t RequestsInFlight() const { return inFlight_; }
  // Lets a driver that steps frames back to back wait for the network
  // instead of spinning; returns at once when nothing is in flight.
  void WaitForActivity(int milliseconds);

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Sequence Request(std::uint64_t id, Callback onSuccess, Callback onError);

  std::unique_ptr<HttpRequestPump> pump_;
  std::size_t inFlight_ = 0;

  static inline engine::Ref<WebRequestWrapper> instance_;
  static inline double timeoutSeconds_ = kDefaultTimeoutSeconds;
  static inline std::size_t maxReplyBytes_ = kDefaultMaxReplyBytes;
};
