#pragma once
// The login flow through the game's real services, against the stand-in
// operations backend: the start-up scene builds the device receiver, the SDK
// receiver (the standalone SDK), the ad manager and the overlay, and installs
// the services as the game does; the SDK login is watched on its way out
// (with or without real names) and passed on unchanged. Frames are pumped
// until the overlay has gone, waiting on the network between frames instead
// of spinning, with short transport time-outs.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/RuntimePermissions.h"
#include "engine/platform/ScreenSleep.h"
#include "framework/device/DeviceMono.h"
#include "services/ads/AdManager.h"
#include "services/ads/StrategyManager.h"
#include "services/backend/OperationsBackend.h"
#include "services/backend/RetryService.h"
#include "services/backend/WebRequestWrapper.h"
#include "services/sdk/AnySDK.h"
#include "services/sdk/AnySDKMono.h"
#include "services/sdk/SDKDirector.h"
#include "services/sdk/android/AndroidHelper.h"
#include "tests/services/backend/BackendTestServer.h"
#include "tests/services/login/SceneLoaderFixture.h"

namespace login_test {

// Built before the engine and gone after it, so the client always hangs up first.
struct BackendServerHolder {
  test::BackendTestServer server;
};

// Backend replies as the backend writes them.
namespace reply {

inline std::string Code(const std::string& code, int limit = 5, const std::string& splashSlots = "") {
  return R"({"id":"7","invitationCode":")" + code +
         R"(","appType":"csj","appID":"app-1","rewardVideoSlots":"rv-1,rv-2","feedSlots":"","interSlots":"",)"
         R"("splashSlots":")" +
         splashSlots + R"(","bannerSlots":"","lowerLimit":)" + std::to_string(limit) + R"(,"upperLimit":)" +
         std::to_string(limit) + "}";
}

inline std::string Update(int code, const std::string& invitation, const std::string& adEnable,
                          int approvalVersion, const std::string& version = "7") {
  return R"({"code":)" + std::to_string(code) + R"(,"invitationCode":)" + Code(invitation) +
         R"(,"adEnable":")" + adEnable + R"(","approvalVersion":)" + std::to_string(approvalVersion) +
         R"(,"version":")" + version + R"(","bannerInterval":30})";
}

inline std::string Team(int code, const std::string& invitation, const std::string& adEnable) {
  return R"({"code":)" + std::to_string(code) + R"(,"team":{"id":"3","team":"north","invitationCode":)" +
         Code(invitation) + R"(,"adEnable":")" + adEnable + R"("}})";
}

inline std::string Account(int code, const std::string& name, int state, const std::string& invitation) {
  return R"({"code":)" + std::to_string(code) + R"(,"account":{"id":"11","account":")" + name +
         R"(","invitationCode":)" + Code(invitation) + R"(,"state":)" + std::to_string(state) + "}}";
}

}  // namespace reply

class LoginFlowFixture : public BackendServerHolder, public SceneLoaderFixture {
 protected:
  // Frames within which every flow of these tests ends (a resend comes every 450 frames).
  static constexpr int kMaxFrames = 3000;

  void SetUp() override {
    ResetServices();
    SceneLoaderFixture::SetUp();
    ASSERT_TRUE(server.Started());
    OperationsBackend::SetBackendHost(server.Host());
    WebRequestWrapper::SetTimeoutSeconds(1);
    Orvane::Framework::SDK::AnySDKMono::SetSeam(
        {engine::Delegate<bool()>([] { return false; }, "IsFirstLogin"), engine::Delegate<void()>()});
    engine.world().RegisterScene(0, "Startup", [this] { BuildStartup(); });
  }

  void TearDown() override {
    SceneLoaderFixture::TearDown();
    ResetServices();
  }

  static void ResetServices() {
    using namespace Orvane::Framework;
    OperationsBackend::Reset();
    WebRequestWrapper::ResetSettings();
    if (RetryService::HasInstance()) RetryService::Instance()->Dispose();
    if (StrategyManager::HasInstance()) StrategyManager::Instance()->Dispose();
    SDK::SDKDirector::UninstallFakePlugin();
    if (SDK::AnySDK::HasInstance()) SDK::AnySDK::Instance()->Dispose();
    engine::NativeBridge::Reset();
    SDK::AndroidHelper::Reset();
    SDK::AnySDKMono::ResetSeam();
    AdManager::ResetStatics();
    engine::RuntimePermissions::Reset();
    engine::ScreenSleep::SetNeverSleep(false);
  }

  // The game's start-up scene, as far as the login needs it.
  void BuildStartup() {
    using namespace Orvane::Framework;
    engine::GameObject::Create(std::string(Device::DeviceMono::ObjectName))
        ->AddComponent<Device::DeviceMono>();
    engine::GameObject::Create(std::string(SDK::AnySDKMono::ObjectName))->AddComponent<SDK::AnySDKMono>();
    AdManager::CreateInstance();
    SceneLoader::InstallServices();
    const std::function<void(bool)> login = SceneLoader::Steps().Login;
    SceneLoader::Steps().Login = [this, login](bool realName) {
      logins.push_back({realName, frame});
      login(realName);
    };
    SceneLoader::CreateOverlay();
  }

  // Runs frames until the overlay has gone after a login; a shown login panel is answered by ticking the
  // agreement and pressing the button, as a player does. False when the flow never ended.
  bool RunFlow() {
    for (int i = 0; i < kMaxFrames; ++i) {
      if (SceneLoader::UserLogin && !SceneLoader::OverlayActive()) return true;
      if (SceneLoader* overlay = loader.Get(); overlay && Shown(overlay->gameLogin)) {
        overlay->toggle->SetIsOn(true);
        overlay->buttonLogin->onClick().Invoke();
      }
      Frame();
      if (WebRequestWrapper::HasInstance()) WebRequestWrapper::Instance()->WaitForActivity(5);
    }
    return false;
  }

  // Runs frames until `done` holds; false when it never did.
  template <class Pred>
  bool PumpUntil(Pred done) {
    for (int i = 0; i < kMaxFrames; ++i) {
      if (done()) return true;
      Frame();
      if (WebRequestWrapper::HasInstance()) WebRequestWrapper::Instance()->WaitForActivity(5);
    }
    return done();
  }

  static StrategyManager& Strategy() { return *StrategyManager::Instance(); }
};

}  // namespace login_test
