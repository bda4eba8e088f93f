#pragma once
// Common ground of the advertisement tests: a headless engine (in-memory
// preferences, a virtual clock, seed 1), a recording logger, every shared
// service back to a fresh process, the scripted fake plug-in behind the SDK
// facade, an ad manager, a record of the ad events raised on the bus and of
// the tips the ad manager asked for, and an invitation code whose strategies
// are in force with ads on.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/ui/UIStation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/RecordingNativeClass.h"
#include "framework/define/DefineConfigMgr.h"
#include "framework/device/Device.h"
#include "framework/event/AdEvent.h"
#include "framework/event/UIEventManager.h"
#include "framework/log/OVLog.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsSystem.h"
#include "services/ads/StrategyManager.h"
#include "services/backend/OperationsBackend.h"
#include "services/backend/RetryService.h"
#include "services/backend/WebRequestWrapper.h"
#include "services/sdk/AnySDK.h"
#include "services/sdk/AnySDKMono.h"
#include "services/sdk/SDKDirector.h"
#include "services/sdk/android/AndroidHelper.h"
#include "services/sdk/fake/FakeSDKPlugin.h"
#include "support/HeadlessEngine.h"
#include "support/RecordingLogger.h"

namespace ads_test {

using Orvane::Framework::Event::AdEvent;
using Orvane::Framework::Event::UIEventManager;
using Orvane::Framework::SDK::AnySDK;
using Orvane::Framework::SDK::AnySDKMono;
using Orvane::Framework::SDK::SDKDirector;
using Orvane::Framework::Update::InviationCode;

struct Tip {
  std::string text;
  bool isCooling = false;
  friend bool operator==(const Tip&, const Tip&) = default;
};

inline void PrintTo(const Tip& t, std::ostream* out) {
  *out << "{\"" << t.text << "\", " << (t.isCooling ? "cooling" : "plain") << "}";
}

// A code with one ad spot per kind and four rewarded-video spots.
inline InviationCode FullCode() {
  InviationCode code;
  code.invitationCode = "CODE1";
  code.appType = "csj";
  code.appID = "app-1";
  code.rewardVideoSlots = "r1,r2,r3,r4";
  code.bannerSlots = "b1";
  code.feedSlots = "f1";
  code.interSlots = "i1";
  code.splashSlots = "s1";
  code.lowerLimit = 3;
  code.upperLimit = 3;
  return code;
}

inline void ResetProcessState() {
  SDKDirector::UninstallFakePlugin();
  if (AnySDK::HasInstance()) AnySDK::Instance()->Dispose();
  if (Orvane::Framework::Device::Device::HasInstance())
    Orvane::Framework::Device::Device::Instance()
        ->Orvane::Framework::Utility::TSingleton<Orvane::Framework::Device::Device>::Dispose();
  if (UIEventManager::HasInstance()) UIEventManager::Instance()->Dispose();
  if (StrategyManager::HasInstance()) StrategyManager::Instance()->Dispose();
  if (RetryService::HasInstance()) RetryService::Instance()->Dispose();
  if (Setting::DefineConfigMgr::HasInstance()) Setting::DefineConfigMgr::Instance()->Dispose();
  Setting::DefineConfigMgr::Instance()->SetCommonDefineValue();  // every define off
  engine::NativeBridge::Reset();
  Orvane::Framework::SDK::AndroidHelper::Reset();
  AnySDKMono::ResetSeam();
  AdManager::ResetStatics();
  OperationsBackend::Reset();
  WebRequestWrapper::ResetSettings();
  UIStation::ResetForTests();
  engine::TimeDriver::Reset();
}

// Turns the offline edition's define on or off.
inline void SetOfflineVersion(bool on) {
  auto* defines = Setting::DefineConfigMgr::Instance();
  defines->LoadConfigFromFile(
      "test defines", on ? R"(<defines><define name="SupportOfflineVersion" value="True"/></defines>)"
                         : R"(<defines><define name="SupportOfflineVersion" value="False"/></defines>)");
  defines->SetCommonDefineValue();
}

class StrategyFixture : public ::testing::Test {
 protected:
  StrategyFixture() {
    ResetProcessState();
    Orvane::Framework::OVLog::Init(logger);
  }
  ~StrategyFixture() override {
    ResetProcessState();
    Orvane::Framework::OVLog::Uninstall();
  }

  static StrategyManager& Strategy() { return *StrategyManager::Instance(); }
  // A new process on the same preferences.
  static StrategyManager& Restart() {
    StrategyManager::Instance()->Dispose();
    return *StrategyManager::Instance();
  }
  static void UseCode(const InviationCode& code, bool adsOn = true) {
    Strategy().AddInvitation(code);
    Strategy().SetActiveInvitation(code.invitationCode);
    Strategy().SetAdEnable(adsOn);
  }

  bool Logged(std::string_view text) const {
    for (const auto& line : logger->lines)
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }

  engine::Engine engine{test::HeadlessConfig()};
  test::ConsoleLines console;
  std::shared_ptr<test::RecordingLogger> logger = std::make_shared<test::RecordingLogger>();
};

class AdsFixture : public StrategyFixture {
 protected:
  static constexpr int kAdEvents[] = {AdEvent::AD_Banner_Show,  AdEvent::AD_Banner_Hide,
                                      AdEvent::AD_Draw_Show,    AdEvent::AD_Draw_Hide,
                                      AdEvent::AD_Draw_Request, AdEvent::AD_SPlash_Finish};

  // Installs the script as the plug-in and builds the receiver and the ad manager. Again in one test:
  // the SDK facade is rebuilt on the new script, the receiver and the manager stay.
  void Install(const std::string& script) {
    SDKDirector::UninstallFakePlugin();
    if (AnySDK::HasInstance()) AnySDK::Instance()->Dispose();
    Orvane::Framework::SDK::AndroidHelper::Reset();
    ASSERT_TRUE(SDKDirector::InstallFakePluginText(script, "ads test script"));
    if (!receiver)
      receiver = engine::GameObject::Create(std::string(AnySDKMono::ObjectName))->AddComponent<AnySDKMono>();
    if (!manager) {
      manager = AdManager::CreateInstance();
      for (int id : kAdEvents)
        UIEventManager::Instance()->AddEventListener(
            id, UIEventManager::Listener([this, id](std::any) { events.push_back(id); }));
      AdManager::SetSeam(AdManagerSeam{
          engine::Delegate<void(const std::string&, bool)>([this](const std::string& text, bool cooling) {
            tips.push_back({text, cooling});
          })});
    }
    AnySDK::Instance();  // the facade takes the fake plug-in now
    Fake().ClearCalls();
  }

  engine::RecordingNativeClass& Fake() { return SDKDirector::FakePlugin()->SDKPluginObject(); }
  // Delivers the plug-in's queued callbacks, as the next frame would.
  static void Pump() { engine::NativeBridge::DeliverPending(); }

  // The calls of one plug-in method, as text: "25|{json}|0" (ints and texts as written).
  std::vector<std::string> CallsTo(std::string_view method) {
    std::vector<std::string> out;
    for (const auto& call : Fake().CallsTo(method)) {
      std::string line;
      for (std::size_t i = 0; i < call.args.size(); ++i) {
        if (i) line += "|";
        if (const auto number = call.args[i].As<int>())
          line += std::to_string(*number);
        else if (const auto text = call.args[i].As<std::string>())
          line += *text;
        else
          line += call.args[i].Describe();
      }
      out.push_back(line);
    }
    return out;
  }

  // The code in force with ads on and its allowance drawn.
  void EnableAds(const InviationCode& code = FullCode()) {
    UseCode(code);
    Strategy().RefreshLimitTimes();
  }

  AnySDKMono* receiver = nullptr;
  AdManager* manager = nullptr;
  std::vector<int> events;
  std::vector<Tip> tips;
};

}  // namespace ads_test
