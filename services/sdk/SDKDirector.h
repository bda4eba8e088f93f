#pragma once
// Runs a builder's steps in their fixed order, and chooses the builder the
// process uses: the Android components when the plug-in class SDKPlugin is
// registered with the native bridge (a phone, the scripted fake plug-in, or a
// test's stand-in), the standalone substitutes otherwise (the desktop).
//
// The fake plug-in: InstallFakePlugin reads a script (format in
// services/sdk/fake/FakePluginScript.md) and registers scripted SDKPlugin
// (and, when the script names it, HostPlugin) classes, so the desktop game
// runs the phone's code paths against scripted answers and callbacks. It must
// be installed before the SDK facade and the device facade are first used,
// since both choose their backend once.

#include <filesystem>
#include <memory>
#include <string_view>

#include "services/sdk/interface/ISDKBuilder.h"

namespace Orvane::Framework::SDK {

class FakeSDKPlugin;

class SDKDirector {
 public:
  // BuildSDK, BuildChannelSDK, BuildUserSDK, BuildLogSDK, BuildAdSDK,
  // BuildCrashLogSDK, BuildShareSDK, in this order.
  static void Construct(Interface::ISDKBuilder& builder);

  // The builder for this process (see above).
  static std::unique_ptr<Interface::ISDKBuilder> CreateBuilder();

  // Reads the script file and installs its fake plug-in; false (with an
  // error line naming the file and line) when the file cannot be read or
  // the script is wrong, and then nothing is installed.
  static bool InstallFakePlugin(const std::filesystem::path& scriptFile);
  // The same from a script text; `origin` names it in error lines.
  static bool InstallFakePluginText(std::string_view script, std::string_view origin = "fake plug-in script");
  // The installed fake plug-in (its recorded calls), or nullptr.
  static const std::shared_ptr<FakeSDKPlugin>& FakePlugin() { return fakePlugin_; }
  // Unregisters the fake plug-in's classes.
  static void UninstallFakePlugin();

 private:
  static inline std::shared_ptr<FakeSDKPlugin> fakePlugin_;
};

}  // namespace Orvane::Framework::SDK
