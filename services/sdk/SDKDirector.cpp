/*
 * Chooses the component set by asking the native bridge whether the SDKPlugin class is registered,
 * and lets a script supply that class where the platform has none. A script file passes the size
 * and open checks, then its text goes to the parser, and only a parsed script replaces the plug-in
 * held in fakePlugin_. Registering it is what turns CreateBuilder towards the Android branch, so
 * an install has to come before the builder is created.
 */
#include "services/sdk/SDKDirector.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/platform/NativeBridge.h"
#include "framework/device/Device.h"
#include "framework/device/NativePlugin.h"
#include "framework/log/OVLog.h"
#include "services/sdk/AnySDK.h"
#include "services/sdk/android/AndroidSDKBuilder.h"
#include "services/sdk/fake/FakeSDKPlugin.h"
#include "services/sdk/standalone/StandaloneSDKBuilder.h"

namespace Orvane::Framework::SDK {

void SDKDirector::Construct(Interface::ISDKBuilder& builder) {
  builder.BuildSDK();
  builder.BuildChannelSDK();
  builder.BuildUserSDK();
  builder.BuildLogSDK();
  builder.BuildAdSDK();
  builder.BuildCrashLogSDK();
  builder.BuildShareSDK();
}

std::unique_ptr<Interface::ISDKBuilder> SDKDirector::CreateBuilder() {
  // Asked afresh on each call, so installing or uninstalling the fake plug-in changes the next
  // answer but not a builder already handed out.
  if (engine::NativeBridge::FindClass(Device::NativePlugin::SDKPlugin))
    return std::make_unique<AndroidSDKBuilder>();
  return std::make_unique<StandaloneSDKBuilder>();
}

bool SDKDirector::InstallFakePlugin(const std::filesystem::path& scriptFile) {
  std::error_code error;
  const auto size = std::filesystem::file_size(scriptFile, error);
  if (error) {
    OVLog::ErrorFormat("Fake plug-in script {0} cannot be read: {1}", scriptFile.string(), error.message());
    return false;
  }
  // Checked before the file is opened, so an oversized script is never read into memory; a file of
  // exactly kMaxScriptBytes still passes.
  if (size > FakePluginScript::kMaxScriptBytes) {
    OVLog::ErrorFormat("Fake plug-in script {0} has {1} bytes, more than the limit of {2}",
                       scriptFile.string(), size, FakePluginScript::kMaxScriptBytes);
    return false;
  }
  std::ifstream in(scriptFile, std::ios::binary);
  if (!in.is_open()) {
    OVLog::ErrorFormat("Fake plug-in script {0} cannot be read", scriptFile.string());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return InstallFakePluginText(text.str(), scriptFile.string());
}

bool SDKDirector::InstallFakePluginText(std::string_view script, std::string_view origin) {
  FakePluginScript::ParseResult parsed = FakePluginScript::Parse(script, origin);
  if (!parsed.script) {
    OVLog::ErrorFormat("Fake plug-in not installed: {0}", parsed.error);
    return false;
  }
  // Runs only after a successful parse: a wrong script has already returned above, and an earlier
  // fake plug-in stays registered.
  UninstallFakePlugin();
  fakePlugin_ = std::make_shared<FakeSDKPlugin>(std::move(*parsed.script));
  fakePlugin_->Register();
  // Both facades choose their backend once, when first used.
  if (AnySDK::HasInstance())
    OVLog::Warn("Fake plug-in installed after the SDK facade was created; the facade keeps its components");
  if (fakePlugin_->HostPluginClass() && Device::Device::HasInstance())
    OVLog::Warn("Fake plug-in installed after the device facade was created; the device keeps its backend");
  OVLog::InfoFormat("Fake plug-in installed from {0}{1}", origin,
                    fakePlugin_->HostPluginClass() ? " (SDKPlugin and HostPlugin)" : " (SDKPlugin)");
  return true;
}

void SDKDirector::UninstallFakePlugin() {
  // Unregister needs the object, so it comes before the reset. With nothing installed both lines
  // do nothing, which lets the first install call this too.
  if (fakePlugin_) fakePlugin_->Unregister();
  fakePlugin_.reset();
}

}  // namespace Orvane::Framework::SDK
