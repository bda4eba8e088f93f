/*
 * Takes a message from the native bridge, picks a handler by method name and turns the text into a
 * bus event or a console line. Login, logout, login-state and ad handlers decode their text and
 * hand the result to Raise, which logs it, lends a pooled record to the listeners and takes it
 * back. The live receiver is held in a static reference that Awake claims and OnDestroy clears,
 * and both use it to tell the registered object from a duplicate. A login answer has a second
 * stage, AfterLogin, which runs once the raise has returned.
 */
#include "services/sdk/AnySDKMono.h"

#include <memory>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "framework/event/NormalEvent.h"
#include "framework/event/UIEventManager.h"
#include "framework/log/BrixLogger.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/utility/ThreadSafePoolClass.h"
#include "services/sdk/AnySDK.h"
#include "services/sdk/AnySDKDefine.h"
#include "services/sdk/ReportExceptionArgs.h"

namespace Orvane::Framework::SDK {

namespace {

using Event::NormalEvent;
using Event::UIEventManager;
using Result = SDKCallbackDecoder::Result;
using ResultPool = Utility::ThreadSafePoolClass<AnySDKDefine::SDKResultArgs>;

// Passed as the type of login, logout and login-state events alike, so listeners tell these apart
// by event id, not by type.
constexpr int kUserLogin = static_cast<int>(AnySDKDefine::SdkType::UserLogin);

// The plug-in's line, cut when it is unreasonably long.
std::string LogLine(std::string_view message) {
  // With the limit at 16384, a 20000-byte line keeps its first 16384 bytes and ends in " ... (3616
  // more bytes)".
  if (message.size() <= AnySDKMono::kMaxLogLineBytes) return std::string(message);
  return std::string(message.substr(0, AnySDKMono::kMaxLogLineBytes)) + " ... (" +
         std::to_string(message.size() - AnySDKMono::kMaxLogLineBytes) + " more bytes)";
}

}  // namespace

void AnySDKMono::Awake() {
  if (AnySDKMono* alive = instance.Get(); alive && alive != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  // The facade is created before the receiver is registered, so the first message already finds
  // the SDK set up.
  AnySDK::Instance();
  instance = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
  if (!OVLog::HasLogger()) OVLog::Init(std::make_shared<BrixLogger>());
  OVLog::Info("GameApp Init");
  // The receiver is kept in a field because OnDestroy must pass the same one, under the same
  // object name, to unregister it.
  receiver_ = engine::NativeBridge::Receiver::Bind<&AnySDKMono::OnNativeMessage>(this, "OnNativeMessage");
  engine::NativeBridge::RegisterReceiver(gameObject()->Name(), receiver_);
}

void AnySDKMono::OnDestroy() {
  // A duplicate destroyed by Awake also ends here; it never registered, and going on would clear
  // the reference to the live receiver.
  if (instance.Get() != this) return;
  engine::NativeBridge::UnregisterReceiver(gameObject()->Name(), receiver_);
  instance.Reset();
}

void AnySDKMono::OnNativeMessage(std::string_view method, std::string_view json) {
  // Names are matched exactly, case included. The log methods get the text as it came, without
  // JSON decoding, and onSDKInitSucceed drops it.
  if (method == "onLoginResult") return onLoginResult(json);
  if (method == "onLogoutResult") return onLogoutResult(json);
  if (method == "onLoginStateChange") return onLoginStateChange(json);
  if (method == "onSDKInitSucceed") return onSDKInitSucceed();
  if (method == "onAdResult") return onAdResult(json);
  if (method == "onLogDebug") return onLogDebug(json);
  if (method == "onLogInfo") return onLogInfo(json);
  if (method == "onLogError") return onLogError(json);
  if (method == "onLogWarning") return onLogWarning(json);
  OVLog::WarnFormat("AnySDKMono has no native method {0}; message ignored", LogLine(method));
}

void AnySDKMono::Raise(int eventId, std::string_view method, int type, const Result& answer) {
  // An unreadable answer and a readable one with ignored members both warn, but only the first has
  // its code replaced; neither stops the event.
  if (!answer.readable)
    OVLog::WarnFormat("AnySDKMono.{0}: unreadable answer ({1}); passed on as result {2}", method,
                      answer.problem, AnySDKDefine::SDK_Result_Unknown);
  else if (!answer.problem.empty())
    OVLog::WarnFormat("AnySDKMono.{0}: {1}", method, answer.problem);
  OVLog::DebugFormat("AnySDKMono.{0} type={1} code={2} sdkCode={3} sdkMsg={4}", method, type, answer.code,
                     answer.sdkCode, answer.sdkMsg);

  // All four fields are assigned below, so nothing from the record's previous use can reach a
  // listener.
  std::unique_ptr<AnySDKDefine::SDKResultArgs> record = ResultPool::AutoCreate();
  record->type = type;
  record->Code = answer.code;
  record->SdkCode = answer.sdkCode;
  record->SdkMsg = answer.sdkMsg;
  UIEventManager::Instance()->RaiseUIEvent(eventId, record.get());
  ResultPool::Recycle(std::move(record));
}

// Copies the id from the user component to the log component on each login result, then handles
// the first login. The record is marked before the register event is sent, so a later login result
// returns early once the mark has taken effect.
void AnySDKMono::AfterLogin() {
  AnySDK* sdk = AnySDK::Instance();
  sdk->SetUserUniqueID(sdk->GetUid());
  // The two seam entries are tested separately, so installing only one leaves the other step on
  // PlayerDataSystem.
  const bool firstLogin =
      seam_.IsFirstLogin ? seam_.IsFirstLogin() : PlayerDataSystem::Instance()->IsFirstLogin();
  if (!firstLogin) return;
  if (seam_.SetNotFirstLogin)
    seam_.SetNotFirstLogin();
  else
    PlayerDataSystem::Instance()->SetNotFirstLogin();
  sdk->OnEventRegister(std::string(RegisterMethod), true);
}

void AnySDKMono::onLoginResult(std::string_view json) {
  Raise(NormalEvent::SDK_LOGIN, "onLoginResult", kUserLogin,
        SDKCallbackDecoder::Decode(json, SDKCallbackDecoder::Form::Login));
  AfterLogin();
}

void AnySDKMono::onLogoutResult(std::string_view json) {
  Raise(NormalEvent::SDK_LOGOUT, "onLogoutResult", kUserLogin,
        SDKCallbackDecoder::Decode(json, SDKCallbackDecoder::Form::Login));
}

void AnySDKMono::onLoginStateChange(std::string_view json) {
  Raise(NormalEvent::SDK_LOGIN_STATE_CHANGE, "onLoginStateChange", kUserLogin,
        SDKCallbackDecoder::Decode(json, SDKCallbackDecoder::Form::Login));
}

void AnySDKMono::onSDKInitSucceed() {
  OVLog::Debug("AnySDKMono.onSDKInitSucceed");
  UIEventManager::Instance()->RaiseUIEvent(NormalEvent::SDK_INIT_SUCCEED);
}

void AnySDKMono::onAdResult(std::string_view json) {
  // Decoded into a local first because the event's type comes from the answer itself; an
  // unreadable text leaves it 0, which is SdkType::Unknown.
  const Result answer = SDKCallbackDecoder::Decode(json, SDKCallbackDecoder::Form::Ad);
  Raise(NormalEvent::SDK_AD_RESULT, "onAdResult", answer.type, answer);
}

void AnySDKMono::onLogDebug(std::string_view message) { engine::Console::Log(LogLine(message)); }

void AnySDKMono::onLogInfo(std::string_view message) { engine::Console::Log(LogLine(message)); }

void AnySDKMono::onLogError(std::string_view message) { engine::Console::LogError(LogLine(message)); }

void AnySDKMono::onLogWarning(std::string_view message) { engine::Console::LogWarning(LogLine(message)); }

// Needs no live receiver, since it only moves both values into the queued arguments.
void AnySDKMono::ReportException(std::exception_ptr e, std::string message) {
  UIEventManager::Instance()->RaiseAsyncEvent(NormalEvent::REPORT_EXCEPTION,
                                              ReportExceptionArgs{std::move(e), std::move(message)});
}

}  // namespace Orvane::Framework::SDK
