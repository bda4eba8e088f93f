#pragma once
// A scripted stand-in for the phone's plug-in, so the desktop game and the
// tests run the Android components against it. It registers with the native
// bridge, under the plug-in's real class names, an SDKPlugin class whose
// "getInstance" answers the plug-in object, and, when the script names
// HostPlugin, a HostPlugin class (static device methods, "instance" and its
// "getContext"). Every call is recorded; each scripted method answers its
// value and queues its callbacks with the native bridge, so they arrive with
// the next frame's native messages, after the call, as on a phone.
//
// A callback delayed by N frames (`after N`) is first addressed to a relay
// receiver of the fake's own, which sends it on to itself once per frame: the
// bridge delivers what was queued during a delivery only with the next
// frame's messages, so each hop is one frame and nothing outside the bridge
// needs to know about frames.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "engine/platform/RecordingNativeClass.h"
#include "services/sdk/fake/FakePluginScript.h"

namespace Orvane::Framework::SDK {

class FakeSDKPlugin {
 public:
  explicit FakeSDKPlugin(FakePluginScript script);
  FakeSDKPlugin(const FakeSDKPlugin&) = delete;
  FakeSDKPlugin& operator=(const FakeSDKPlugin&) = delete;

  // Registers the fake classes with the native bridge (replacing what is there).
  void Register();
  // Removes the fake classes from the native bridge, if they are still the registered ones.
  void Unregister();

  // The SDKPlugin class (its "getInstance" calls) and the object the game calls.
  engine::RecordingNativeClass& SDKPluginClass() { return *sdkClass_; }
  engine::RecordingNativeClass& SDKPluginObject() { return *sdkObject_; }
  // The HostPlugin class, or nullptr when the script does not name it.
  engine::RecordingNativeClass* HostPluginClass() { return hostClass_.get(); }

  const FakePluginScript& Script() const { return state_->script; }

  // The receiver name the delayed callbacks travel under; it holds a space, so no script can name it.
  static constexpr std::string_view RelayReceiver = "fake plug-in relay";
  // Delayed callbacks still on their way.
  std::size_t DelayedCount() const { return state_->delayed.size(); }

 private:
  struct Delayed {
    FakePluginScript::Callback callback;
    std::size_t framesLeft = 0;
  };
  struct State {
    FakePluginScript script;
    std::map<std::string, std::size_t, std::less<>> callCounts;
    bool started = false;
    std::map<std::uint64_t, Delayed> delayed;  // by ticket, which the relay message carries
    std::uint64_t nextTicket = 0;
  };
  static void Script(engine::RecordingNativeClass& target, const std::shared_ptr<State>& state, bool host);
  static void Send(State& state, const std::vector<FakePluginScript::Callback>& callbacks);
  static void Relay(State& state, std::string_view ticket);

  std::shared_ptr<State> state_;
  std::shared_ptr<engine::RecordingNativeClass> sdkClass_;
  std::shared_ptr<engine::RecordingNativeClass> sdkObject_;
  std::shared_ptr<engine::RecordingNativeClass> hostClass_;
  std::shared_ptr<engine::RecordingNativeClass> hostObject_;
  std::shared_ptr<engine::RecordingNativeClass> activity_;
  engine::NativeBridge::Receiver relay_;
};

}  // namespace Orvane::Framework::SDK
