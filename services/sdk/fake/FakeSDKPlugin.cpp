#include "services/sdk/fake/FakeSDKPlugin.h"

#include <vector>

#include "engine/platform/NativeBridge.h"
#include "framework/device/NativePlugin.h"

namespace Orvane::Framework::SDK {

namespace {

using Device::NativePlugin;

void Send(const std::vector<FakePluginScript::Callback>& callbacks) {
  for (const auto& c : callbacks) engine::NativeBridge::DeliverCallback(c.receiver, c.method, c.text);
}

}  // namespace

FakeSDKPlugin::FakeSDKPlugin(FakePluginScript script)
    : state_(std::make_shared<State>(State{std::move(script), {}, false})),
      sdkClass_(std::make_shared<engine::RecordingNativeClass>(std::string(NativePlugin::SDKPlugin))),
      sdkObject_(std::make_shared<engine::RecordingNativeClass>("SDKPlugin instance (fake)")) {
  // The handler holds the object weakly: the class and the object must not keep each other alive.
  std::weak_ptr<engine::RecordingNativeClass> object = sdkObject_;
  std::shared_ptr<State> state = state_;
  sdkClass_->SetHandler("getInstance", [object, state](const engine::NativeArgs&) {
    if (!state->started) {
      state->started = true;
      Send(state->script.atStart);
    }
    return engine::NativeValue(engine::NativeObject(object.lock()));
  });
  Script(*sdkObject_, state_, false);

  if (state_->script.usesHostPlugin) {
    hostClass_ = std::make_shared<engine::RecordingNativeClass>(std::string(NativePlugin::HostPlugin));
    hostObject_ = std::make_shared<engine::RecordingNativeClass>("HostPlugin instance (fake)");
    activity_ = std::make_shared<engine::RecordingNativeClass>("activity (fake)");
    std::weak_ptr<engine::RecordingNativeClass> host = hostObject_;
    hostClass_->SetHandler("instance", [host](const engine::NativeArgs&) {
      return engine::NativeValue(engine::NativeObject(host.lock()));
    });
    std::weak_ptr<engine::RecordingNativeClass> activity = activity_;
    hostObject_->SetHandler("getContext", [activity](const engine::NativeArgs&) {
      return engine::NativeValue(engine::NativeObject(activity.lock()));
    });
    Script(*hostClass_, state_, true);
  }
}

void FakeSDKPlugin::Script(engine::RecordingNativeClass& target, const std::shared_ptr<State>& state,
                           bool host) {
  const auto& methods = host ? state->script.hostMethods : state->script.sdkMethods;
  for (const auto& [name, method] : methods) {
    const std::string counter = (host ? std::string(FakePluginScript::HostPrefix) : std::string()) + name;
    const FakePluginScript::Method* script = &method;  // owned by the state the handler holds
    target.SetHandler(name, [state, counter, script](const engine::NativeArgs&) {
      const std::size_t call = ++state->callCounts[counter];
      const auto own = script->byCall.find(call);
      Send(own != script->byCall.end() ? own->second : script->everyCall);
      return script->answer.value_or(engine::NativeValue());
    });
  }
}

void FakeSDKPlugin::Register() {
  engine::NativeBridge::Register(std::string(NativePlugin::SDKPlugin), sdkClass_);
  if (hostClass_) engine::NativeBridge::Register(std::string(NativePlugin::HostPlugin), hostClass_);
}

void FakeSDKPlugin::Unregister() {
  if (engine::NativeBridge::FindClass(NativePlugin::SDKPlugin) == sdkClass_)
    engine::NativeBridge::Unregister(NativePlugin::SDKPlugin);
  if (hostClass_ && engine::NativeBridge::FindClass(NativePlugin::HostPlugin) == hostClass_)
    engine::NativeBridge::Unregister(NativePlugin::HostPlugin);
}

}  // namespace Orvane::Framework::SDK
