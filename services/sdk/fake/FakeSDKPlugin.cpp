/*
 * Plays a parsed script through the native bridge. The constructor creates recording classes and
 * gives them handlers; a handler counts its call, picks the callback list for that number and
 * passes it to Send. Send queues undelayed callbacks at once and parks the others in the shared
 * State under a ticket, which Relay counts down one message at a time. The fake classes and the
 * relay are known to the bridge only between Register and Unregister.
 */
#include "services/sdk/fake/FakeSDKPlugin.h"

#include <charconv>
#include <system_error>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "framework/device/NativePlugin.h"
#include "framework/log/OVLog.h"

namespace Orvane::Framework::SDK {

using Orvane::Framework::OVLog;

namespace {

using Device::NativePlugin;

// The relay message's method; its text is the ticket of the delayed callback.
constexpr std::string_view kRelayMethod = "wait";

void Deliver(const FakePluginScript::Callback& c) {
  engine::NativeBridge::DeliverCallback(c.receiver, c.method, c.text);
}

void SendToRelay(std::uint64_t ticket) {
  engine::NativeBridge::DeliverCallback(std::string(FakeSDKPlugin::RelayReceiver), std::string(kRelayMethod),
                                        std::to_string(ticket));
}

}  // namespace

void FakeSDKPlugin::Send(State& state, const std::vector<FakePluginScript::Callback>& callbacks) {
  for (const auto& c : callbacks) {
    if (c.frames == 0) {
      Deliver(c);
      continue;
    }
    // Tickets start at 1 and are not reset by Unregister, so a late relay message cannot match a
    // newer callback.
    const std::uint64_t ticket = ++state.nextTicket;
    state.delayed.emplace(ticket, Delayed{c, c.frames});
    SendToRelay(ticket);
  }
}

// Text that is not entirely a number is treated like an unknown ticket. Parked entries have at
// least one frame left, because Send delivers those with zero directly.
void FakeSDKPlugin::Relay(State& state, std::string_view text) {
  std::uint64_t ticket = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticket);
  const auto it = error == std::errc() && end == text.data() + text.size() ? state.delayed.find(ticket)
                                                                           : state.delayed.end();
  if (it == state.delayed.end()) {
    OVLog::WarnFormat("Fake plug-in: no delayed callback has the ticket {0}; message ignored", text);
    return;
  }
  // The relay message arrived one frame after it was queued.
  if (--it->second.framesLeft > 0) {
    SendToRelay(ticket);
    return;
  }
  // With `after 2`, the first relay message lowers the count to 1 and is sent again; the second
  // lowers it to 0 and queues the callback here. It arrives with the third delivery, two frames
  // after an undelayed one. The entry is erased last because the callback is read from it.
  Deliver(it->second.callback);
  state.delayed.erase(it);
}

FakeSDKPlugin::FakeSDKPlugin(FakePluginScript script)
    : state_(std::make_shared<State>(State{std::move(script), {}, false, {}, 0})),
      sdkClass_(std::make_shared<engine::RecordingNativeClass>(std::string(NativePlugin::SDKPlugin))),
      sdkObject_(std::make_shared<engine::RecordingNativeClass>("SDKPlugin instance (fake)")) {
  // The handler holds the object weakly: the class and the object must not keep each other alive.
  std::weak_ptr<engine::RecordingNativeClass> object = sdkObject_;
  std::shared_ptr<State> state = state_;
  sdkClass_->SetHandler("getInstance", [object, state](const engine::NativeArgs&) {
    // The flag lives in the State, so the start callbacks go out with the first getInstance call
    // only, even if the fake is registered again.
    if (!state->started) {
      state->started = true;
      Send(*state, state->script.atStart);
    }
    return engine::NativeValue(engine::NativeObject(object.lock()));
  });
  Script(*sdkObject_, state_, false);
  // Held weakly so the relay does not keep the State alive; a message that arrives after the State
  // is gone is dropped without a warning.
  std::weak_ptr<State> relayState = state_;
  relay_ = engine::NativeBridge::Receiver(
      [relayState](std::string_view method, std::string_view text) {
        const std::shared_ptr<State> live = relayState.lock();
        if (!live) return;
        if (method != kRelayMethod) {
          OVLog::WarnFormat("Fake plug-in: the relay has no method {0}; message ignored", method);
          return;
        }
        Relay(*live, text);
      },
      "FakeSDKPlugin relay");

  // Without HostPlugin in the script these pointers stay null, which Register and Unregister test.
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
    // Both objects share one map of counts, so the prefix keeps a HostPlugin method apart from an
    // SDKPlugin method of the same name.
    const std::string counter = (host ? std::string(FakePluginScript::HostPrefix) : std::string()) + name;
    const FakePluginScript::Method* script = &method;  // owned by the state the handler holds
    target.SetHandler(name, [state, counter, script](const engine::NativeArgs&) {
      const std::size_t call = ++state->callCounts[counter];
      const auto own = script->byCall.find(call);
      // With callback A under `on` and B under `call 2`, the first call sends A, the second only
      // B, and the third A again.
      Send(*state, own != script->byCall.end() ? own->second : script->everyCall);
      return script->answer.value_or(engine::NativeValue());
    });
  }
}

void FakeSDKPlugin::Register() {
  engine::NativeBridge::Register(std::string(NativePlugin::SDKPlugin), sdkClass_);
  if (hostClass_) engine::NativeBridge::Register(std::string(NativePlugin::HostPlugin), hostClass_);
  engine::NativeBridge::RegisterReceiver(std::string(RelayReceiver), relay_);
}

// A class is removed only while it is still this fake's own, so one registered later under the
// same name stays. Call counts and the started flag are kept, so registering again continues the
// numbering.
void FakeSDKPlugin::Unregister() {
  if (engine::NativeBridge::FindClass(NativePlugin::SDKPlugin) == sdkClass_)
    engine::NativeBridge::Unregister(NativePlugin::SDKPlugin);
  if (hostClass_ && engine::NativeBridge::FindClass(NativePlugin::HostPlugin) == hostClass_)
    engine::NativeBridge::Unregister(NativePlugin::HostPlugin);
  engine::NativeBridge::UnregisterReceiver(RelayReceiver, relay_);
  // Callbacks still on their way belong to this fake; the next one must not receive them.
  state_->delayed.clear();
}

}  // namespace Orvane::Framework::SDK
