#pragma once
// The scene object that receives the plug-in's answers. The plug-in
// addresses them, through the native bridge, to this object's name
// (ObjectName in the first scene) with a method name and one JSON text; the
// receiver reads the text (SDKCallbackDecoder), fills a pooled SDKResultArgs
// and raises the matching event on the event bus:
//   onLoginResult -> SDK_LOGIN, onLogoutResult -> SDK_LOGOUT,
//   onLoginStateChange -> SDK_LOGIN_STATE_CHANGE (type UserLogin),
//   onAdResult -> SDK_AD_RESULT (the answer's type), onSDKInitSucceed -> SDK_INIT_SUCCEED
// (no payload). The payload is an `AnySDKDefine::SDKResultArgs*` that is
// valid only during the listener's call. A text that cannot be read still
// raises its event, with code SDK_Result_Unknown, so a waiting flow sees a
// failure. The plug-in's log lines (onLogDebug, ...) go to the engine console.
//
// After SDK_LOGIN, whatever the code: the user's id becomes the analytics
// user id, and on the record's first login the record is marked and the
// "yyb" register event is sent once.
//
// One receiver per process: the first creates the SDK facade, survives scene
// changes and installs the file logger when none is installed yet; a later
// copy destroys its own object. Main thread only.

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/NativeBridge.h"
#include "services/sdk/AnySDKMonoSeam.h"
#include "services/sdk/SDKCallbackDecoder.h"
#include "services/sdk/interface/ILogWriteListener.h"
#include "services/sdk/interface/ISDKEvent.h"

namespace Orvane::Framework::SDK {

class AnySDKMono : public engine::Component,
                   public Interface::ISDKEvent,
                   public Interface::ILogWriteListener {
 public:
  // The name of the receiver's scene object; the plug-in addresses its answers to it.
  static constexpr std::string_view ObjectName = "AnySDKMono";
  // The analytics register event sent on the record's first login.
  static constexpr std::string_view RegisterMethod = "yyb";
  // Longer plug-in log lines are cut to this many bytes.
  static constexpr std::size_t kMaxLogLineBytes = 16 * 1024;

  static AnySDKMono* Instance() { return instance.Get(); }

  static void SetSeam(AnySDKMonoSeam seam) { seam_ = std::move(seam); }
  static void ResetSeam() { seam_ = {}; }

  // Queues REPORT_EXCEPTION with {e, message} for the next pump of the event
  // bus; callable from the bus's one producer thread.
  static void ReportException(std::exception_ptr e, std::string message);

  void onLoginResult(std::string_view json) override;
  void onLogoutResult(std::string_view json) override;
  void onLoginStateChange(std::string_view json) override;
  void onSDKInitSucceed() override;
  void onAdResult(std::string_view json) override;

  void onLogDebug(std::string_view message) override;
  void onLogInfo(std::string_view message) override;
  void onLogError(std::string_view message) override;
  void onLogWarning(std::string_view message) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // What the native bridge calls with a method name and its text.
  void OnNativeMessage(std::string_view method, std::string_view json);
  static void Raise(int eventId, std::string_view method, int type, const SDKCallbackDecoder::Result& answer);
  static void AfterLogin();

  static inline engine::Ref<AnySDKMono> instance;
  static inline AnySDKMonoSeam seam_;
  engine::NativeBridge::Receiver receiver_;
};

}  // namespace Orvane::Framework::SDK
