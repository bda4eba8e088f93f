#pragma once
// Base of the crash-reporting tests: a headless engine, a captured console
// (in place before the reporter chains itself in front of it), a fresh event
// bus, SDK facade and device, a recording logger, and a scripted SDKPlugin
// whose "reportException" calls are the reports the plug-in received.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "engine/platform/RecordingNativeClass.h"
#include "framework/device/Device.h"
#include "framework/device/NativePlugin.h"
#include "framework/device/StandaloneDevice.h"
#include "framework/event/UIEventManager.h"
#include "framework/log/OVLog.h"
#include "services/crash/ReportExceptionBusiness.h"
#include "services/sdk/AnySDK.h"
#include "services/sdk/SDKDirector.h"
#include "services/sdk/android/AndroidHelper.h"
#include "support/HeadlessEngine.h"
#include "support/RecordingLogger.h"

namespace crash_test {

// One report as the plug-in received it.
struct Report {
  int type = 0;
  std::string name;
  std::string reason;
  std::string stackTrace;
  bool quit = false;
  friend bool operator==(const Report&, const Report&) = default;
};

inline void PrintTo(const Report& r, std::ostream* out) {
  *out << "{type " << r.type << ", name \"" << r.name << "\", reason \"" << r.reason << "\", trace \""
       << r.stackTrace << "\", quit " << r.quit << "}";
}

// The name a report of the type gets on the desktop device.
inline std::string Named(const std::string& type) {
  return type + "(" + std::to_string(Orvane::Framework::Device::StandaloneDevice::VersionCode) + ")";
}

inline Report Crash(const std::string& type, std::string reason, std::string trace) {
  return {ReportExceptionBusiness::TYPE_U3D_CRASH, Named(type), std::move(reason), std::move(trace), false};
}

class CrashFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessState();
    logger = std::make_shared<test::RecordingLogger>();
    Orvane::Framework::OVLog::Init(logger);
    Orvane::Framework::Event::UIEventManager::Instance();
  }
  void TearDown() override {
    ReportExceptionBusiness::Uninstall();
    ReportExceptionBusiness::_autoReportLogLevel = LogSeverity::LogException;
    ResetProcessState();
    Orvane::Framework::OVLog::Uninstall();
  }

  static void ResetProcessState() {
    using Orvane::Framework::SDK::AnySDK;
    Orvane::Framework::SDK::SDKDirector::UninstallFakePlugin();
    if (AnySDK::HasInstance()) AnySDK::Instance()->Dispose();
    if (Orvane::Framework::Device::Device::HasInstance())
      Orvane::Framework::Device::Device::Instance()
          ->Orvane::Framework::Utility::TSingleton<Orvane::Framework::Device::Device>::Dispose();
    if (Orvane::Framework::Event::UIEventManager::HasInstance())
      Orvane::Framework::Event::UIEventManager::Instance()->Dispose();
    engine::NativeBridge::Reset();
    Orvane::Framework::SDK::AndroidHelper::Reset();
  }

  // The scripted plug-in; the SDK facade built after this call reports to it.
  void RegisterPlugin() {
    sdkClass = std::make_shared<engine::RecordingNativeClass>(
        std::string(Orvane::Framework::Device::NativePlugin::SDKPlugin));
    plugin = std::make_shared<engine::RecordingNativeClass>("SDKPlugin instance");
    sdkClass->SetResult("getInstance", engine::NativeObject(plugin));
    engine::NativeBridge::Register(std::string(Orvane::Framework::Device::NativePlugin::SDKPlugin), sdkClass);
  }

  // The reporter, installed with the plug-in in place.
  ReportExceptionBusiness* Install() {
    RegisterPlugin();
    return ReportExceptionBusiness::Install();
  }

  std::vector<Report> Reports() const {
    std::vector<Report> reports;
    if (!plugin) return reports;
    for (const auto& call : plugin->CallsTo("reportException")) {
      if (call.args.size() != 5) {
        ADD_FAILURE() << "reportException with " << call.args.size() << " arguments";
        continue;
      }
      reports.push_back({call.args[0].As<int>().value_or(-1), call.args[1].As<std::string>().value_or("?"),
                         call.args[2].As<std::string>().value_or("?"),
                         call.args[3].As<std::string>().value_or("?"),
                         call.args[4].As<bool>().value_or(true)});
    }
    return reports;
  }

  engine::Engine engine{test::HeadlessConfig()};
  test::ConsoleLines console;
  std::shared_ptr<test::RecordingLogger> logger;
  std::shared_ptr<engine::RecordingNativeClass> sdkClass;
  std::shared_ptr<engine::RecordingNativeClass> plugin;
};

}  // namespace crash_test
