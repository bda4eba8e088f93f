/*
 * Gives each SDK test clean process-wide state and lets it see which events were raised. SetUp
 * clears the shared singletons, installs the logger and then subscribes to the ids in kEvents;
 * from there each event goes through Record into raised, where a test can compare it with Result
 * values. RegisterPlugin supplies a scripted native side and CreateReceiver the scene component.
 * TearDown clears the state again, because the listeners point at a fixture that is about to be
 * destroyed.
 */
#pragma once
// Base of the SDK tests: a headless engine (for the receiver's scene object),
// a fresh native bridge, event bus, SDK facade, device facade and plug-in
// lookups, a recording logger, the splash flag cleared, and a record of
// every SDK event raised, copied while its pooled record is valid.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/RecordingNativeClass.h"
#include "framework/device/Device.h"
#include "framework/device/DeviceMono.h"
#include "framework/device/NativePlugin.h"
#include "framework/event/NormalEvent.h"
#include "framework/event/UIEventManager.h"
#include "framework/log/OVLog.h"
#include "services/sdk/AnySDK.h"
#include "services/sdk/AnySDKDefine.h"
#include "services/sdk/AnySDKMono.h"
#include "services/sdk/SDKDirector.h"
#include "services/sdk/android/AndroidHelper.h"
#include "support/HeadlessEngine.h"
#include "support/RecordingLogger.h"
#include "tests/engine/platform/NativeValuePrinter.h"

namespace sdk_test {

using Orvane::Framework::Event::NormalEvent;
using Orvane::Framework::Event::UIEventManager;
using Orvane::Framework::SDK::AnySDK;
using Orvane::Framework::SDK::AnySDKDefine;
using Orvane::Framework::SDK::AnySDKMono;

// One raised SDK event as a listener saw it.
struct Raised {
  int id = 0;
  // False when the event came without a usable record; the fields below then keep their zero and
  // empty defaults.
  bool hasRecord = false;
  int type = 0;
  int code = 0;
  std::string sdkCode;
  std::string sdkMsg;
};

// Comparing hasRecord keeps an event without a record distinct from one whose record is all zeros
// and empty texts.
inline bool operator==(const Raised& a, const Raised& b) {
  return a.id == b.id && a.hasRecord == b.hasRecord && a.type == b.type && a.code == b.code &&
         a.sdkCode == b.sdkCode && a.sdkMsg == b.sdkMsg;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Raised.
inline void PrintTo(const Raised& r, std::ostream* out) {
  *out << "{id " << r.id << (r.hasRecord ? "" : " no record") << ", type " << r.type << ", code " << r.code
       << ", sdkCode \"" << r.sdkCode << "\", sdkMsg \"" << r.sdkMsg << "\"}";
}

inline Raised Result(int id, int type, int code, std::string sdkCode, std::string sdkMsg) {
  return {id, true, type, code, std::move(sdkCode), std::move(sdkMsg)};
}

class SDKFixture : public ::testing::Test {
 protected:
  // Only these ids are recorded. An event raised under another id leaves raised unchanged, so a
  // check that it is empty says nothing about that event.
  static constexpr int kEvents[] = {NormalEvent::SDK_LOGIN, NormalEvent::SDK_LOGIN_STATE_CHANGE,
                                    NormalEvent::SDK_LOGOUT, NormalEvent::SDK_INIT_SUCCEED,
                                    NormalEvent::SDK_AD_RESULT};

  // The reset has to come first: it disposes the event manager, which would take listeners added
  // earlier with it.
  void SetUp() override {
    ResetProcessState();
    logger = std::make_shared<test::RecordingLogger>();
    Orvane::Framework::OVLog::Init(logger);
    // A listener receives only the parameter, so each one captures its own id by value.
    for (int id : kEvents)
      UIEventManager::Instance()->AddEventListener(
          id, UIEventManager::Listener([this, id](std::any param) { Record(id, param); }));
  }
  // The state is cleared before the logger goes, so lines logged during disposal still have it.
  // The engine is a member and outlives this call.
  void TearDown() override {
    ResetProcessState();
    Orvane::Framework::OVLog::Uninstall();
  }

  // Runs before and after each test, so leftovers of tests without this fixture are cleared too.
  // The HasInstance checks avoid asking for a singleton just to dispose it.
  static void ResetProcessState() {
    Orvane::Framework::SDK::SDKDirector::UninstallFakePlugin();
    if (AnySDK::HasInstance()) AnySDK::Instance()->Dispose();
    // The qualified name calls the TSingleton Dispose directly, even if Device hides or overrides
    // it.
    if (Orvane::Framework::Device::Device::HasInstance())
      Orvane::Framework::Device::Device::Instance()
          ->Orvane::Framework::Utility::TSingleton<Orvane::Framework::Device::Device>::Dispose();
    if (UIEventManager::HasInstance()) UIEventManager::Instance()->Dispose();
    engine::NativeBridge::Reset();
    Orvane::Framework::SDK::AndroidHelper::Reset();
    Orvane::Framework::Device::DeviceMono::SetSplashOK(false);
    AnySDKMono::ResetSeam();
  }

  void Record(int id, const std::any& param) {
    Raised r{id, false, 0, 0, "", ""};
    // The pointer form of any_cast gives null for an empty or differently typed parameter instead
    // of throwing. The second test covers a stored null pointer.
    if (auto* record = std::any_cast<AnySDKDefine::SDKResultArgs*>(&param); record && *record) {
      r.hasRecord = true;
      r.type = (*record)->type;
      r.code = (*record)->Code;
      r.sdkCode = (*record)->SdkCode;
      r.sdkMsg = (*record)->SdkMsg;
    }
    // Appended in the order raised, with or without a record.
    raised.push_back(r);
  }

  // The receiver on a scene object of the usual name.
  static AnySDKMono* CreateReceiver(std::string_view name = AnySDKMono::ObjectName) {
    return engine::GameObject::Create(std::string(name))->AddComponent<AnySDKMono>();
  }

  // A scripted SDKPlugin class whose "getInstance" answers `plugin`, registered with the bridge.
  std::shared_ptr<engine::RecordingNativeClass> RegisterPlugin() {
    // The class and its instance are separate recorders: getInstance on the first hands out the
    // second, which is returned for scripting. SetUp registers neither, so a test that skips this
    // call has no plug-in class on the bridge.
    sdkClass = std::make_shared<engine::RecordingNativeClass>(
        std::string(Orvane::Framework::Device::NativePlugin::SDKPlugin));
    plugin = std::make_shared<engine::RecordingNativeClass>("SDKPlugin instance");
    sdkClass->SetResult("getInstance", engine::NativeObject(plugin));
    engine::NativeBridge::Register(std::string(Orvane::Framework::Device::NativePlugin::SDKPlugin), sdkClass);
    return plugin;
  }

  // The level must match exactly, the text only as a part of the line.
  bool Logged(test::LogLevel level, std::string_view text) const {
    for (const auto& line : logger->lines)
      if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
  }

  // Declared first, so it is built before the other members and destroyed after them.
  engine::Engine engine{test::HeadlessConfig()};
  test::ConsoleLines console;
  std::shared_ptr<test::RecordingLogger> logger;
  std::shared_ptr<engine::RecordingNativeClass> sdkClass;
  std::shared_ptr<engine::RecordingNativeClass> plugin;
  std::vector<Raised> raised;
};

}  // namespace sdk_test
