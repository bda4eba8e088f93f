#pragma once
// The login overlay in a headless engine: a content folder of the test's own
// whose ui bundle holds the shipped overlay template, a defines file, a
// start-up scene that builds the overlay the way the game does and a main
// scene with one marker object, login steps that record what the sequence
// asks of the outside services, a recording logger, and fresh process state
// before and after every test.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/resources/LoadingBar.h"
#include "content/resources/ResourceStation.h"
#include "engine/assets/BundleWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/sequence/SequenceRunner.h"
#include "framework/define/DefineConfigMgr.h"
#include "framework/define/FileManager.h"
#include "framework/device/Device.h"
#include "framework/device/DeviceMono.h"
#include "framework/event/NormalEvent.h"
#include "framework/event/UIEventManager.h"
#include "framework/log/OVLog.h"
#include "services/login/SceneLoader.h"
#include "support/HeadlessEngine.h"
#include "support/RecordingLogger.h"
#include "tests/engine/platform/TempFolder.h"

namespace login_test {

using Orvane::Framework::Event::NormalEvent;
using Orvane::Framework::Event::UIEventManager;

inline std::string ShippedTemplate() {
  const auto path =
      std::filesystem::path(__FILE__).parent_path() / "../../../assets/bundles/ui/SceneLoader.json";
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string Defines(bool offline, bool realName) {
  auto flag = [](bool on) { return on ? "True" : "False"; };
  return std::string("<DefineConfig><define name=\"SupportOfflineVersion\" value=\"") + flag(offline) +
         "\"/><define name=\"SupportRealName\" value=\"" + flag(realName) + "\"/></DefineConfig>";
}

class SceneLoaderFixture : public ::testing::Test {
 protected:
  // One SDK login call as the steps saw it.
  struct LoginCall {
    bool realName;
    int frame;
  };

  SceneLoaderFixture() : engine(Config(folder)) {}

  static engine::EngineConfig Config(const catmerge_test::TempFolder& folder) {
    engine::EngineConfig config = test::HeadlessConfig();
    config.contentDir = folder.Path() / "content";
    config.dataDir = folder.Path() / "data";
    return config;
  }

  void SetUp() override {
    ResetProcessState();
    logger = std::make_shared<test::RecordingLogger>();
    Orvane::Framework::OVLog::Init(logger);
    std::filesystem::create_directories(folder.Path() / "content" / "APKAssets");
    engine::BundleWriter ui;
    ASSERT_TRUE(ui.AddBytes("SceneLoader.json", ShippedTemplate()));
    ASSERT_TRUE(ui.Write(ResourceStation::BundleFullPath(eBundle::ui)));
    WriteDefines(false, false);
    ResourceStation::Initialize();
    engine.world().RegisterScene(0, "Startup", [] { SceneLoader::CreateOverlay(); });
    engine.world().RegisterScene(1, "Main", [] { engine::GameObject::Create("MainMarker"); });
    RecordLogins({0});
  }

  void TearDown() override {
    engine::SequenceRunner::Current().CancelAll();
    ResetProcessState();
    Orvane::Framework::OVLog::Uninstall();
  }

  static void ResetProcessState() {
    ResourceStation::ResetForTests();
    LoadingBar::Reset();
    SceneLoader::Reset();
    if (UIEventManager::HasInstance()) UIEventManager::Instance()->Dispose();
    Setting::DefineConfigMgr::SetConfigPathOverride("");
    if (Setting::DefineConfigMgr::HasInstance()) Setting::DefineConfigMgr::Instance()->Dispose();
    // The work folder is taken from the engine of the test that first asked for it.
    if (FileManager::HasInstance()) FileManager::Instance()->Dispose();
    using Orvane::Framework::Device::Device;
    if (Device::HasInstance()) Device::Instance()->Orvane::Framework::Utility::TSingleton<Device>::Dispose();
    Orvane::Framework::Device::DeviceMono::SetSplashOK(false);
  }

  // A table case starts from a fresh process: no overlay, empty preferences, the desktop steps.
  void FreshCase() {
    while (auto* old = engine::World::Current().FindObjectOfType<SceneLoader>(true)) {
      engine::GameObject::Destroy(old->gameObject());
      Frame();
    }
    TearDown();
    engine::Preferences().DeleteAll();
    logins.clear();
    SetUp();
  }

  void WriteDefines(bool offline, bool realName) {
    folder.Write("content/APKAssets/XML/DefineConfig.xml", Defines(offline, realName));
  }

  // The SDK login of the steps answers with the given codes in turn (the last one again and again).
  void RecordLogins(std::vector<int> codes) {
    SceneLoader::Steps().Login = [this, codes](bool realName) {
      logins.push_back({realName, frame});
      const int code = codes[std::min(logins.size(), codes.size()) - 1];
      UIEventManager::Instance()->RaiseUIEvent(
          NormalEvent::SDK_LOGIN, SceneLoaderSteps::LoginResult{code, code == 0 ? "ok" : "denied"});
    };
  }

  void Frame() {
    engine.RunFrame();
    ++frame;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Runs frames until the condition holds; the number of frames it took, or -1 after `limit`.
  int FramesUntil(const std::function<bool()>& condition, int limit = 300) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return i;
      Frame();
    }
    return condition() ? limit : -1;
  }

  // Opens the start-up scene and runs until its overlay has started.
  SceneLoader* OpenStartup() {
    engine.world().LoadScene(0);
    Frames(2);
    loader = engine::World::Current().FindObjectOfType<SceneLoader>();
    EXPECT_NE(loader.Get(), nullptr) << "the start-up scene has no login overlay";
    return loader.Get();
  }

  // The overlay in the main scene with its tower standing: the login sequence has been started.
  SceneLoader* StartLoginInMain() {
    if (!OpenStartup()) return nullptr;
    engine.world().LoadScene(1);
    Frame();
    SceneLoader::Initializing = false;
    SceneLoader::StartLogin();
    return loader.Get();
  }

  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

  // The info lines that start with a step number of the login sequence, in order.
  std::vector<std::string> StepLines() const {
    std::vector<std::string> steps;
    for (const auto& line : logger->lines) {
      if (line.level != test::LogLevel::Info) continue;
      if (line.text.size() > 1 && line.text[0] >= '1' && line.text[0] <= '9' && line.text.find("、") == 1)
        steps.push_back(line.text);
    }
    return steps;
  }
  bool Logged(test::LogLevel level, std::string_view text) const {
    return std::any_of(logger->lines.begin(), logger->lines.end(),
                       [&](const auto& line) { return line.level == level && line.text == text; });
  }

  // The template's art and fonts are not in the test's content; their lines stay out of the output.
  test::ConsoleLines console;
  catmerge_test::TempFolder folder{"login"};
  engine::Engine engine;
  std::shared_ptr<test::RecordingLogger> logger;
  engine::Ref<SceneLoader> loader;
  std::vector<LoginCall> logins;
  int frame = 0;
};

}  // namespace login_test
