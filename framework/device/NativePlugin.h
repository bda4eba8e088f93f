#pragma once
// The names of the game's native plug-in classes on Android. The package is
// the game's application id; the plug-in ships its classes in it, and the
// platform binding registers them with engine::NativeBridge under these full
// names. Change them together with the plug-in's package.

#include <string_view>

namespace Orvane::Framework::Device {

class NativePlugin {
 public:
  static constexpr std::string_view Package = "com.orvane.catmerge";
  // Device functions and the activity context.
  static constexpr std::string_view HostPlugin = "com.orvane.catmerge.HostPlugin";
  // The SDK services (login, advertisements, analytics, sharing).
  static constexpr std::string_view SDKPlugin = "com.orvane.catmerge.SDKPlugin";
};

}  // namespace Orvane::Framework::Device

static_assert(Orvane::Framework::Device::NativePlugin::HostPlugin.starts_with(
                  Orvane::Framework::Device::NativePlugin::Package),
              "the plug-in classes live in the game's package");
static_assert(Orvane::Framework::Device::NativePlugin::SDKPlugin.starts_with(
                  Orvane::Framework::Device::NativePlugin::Package),
              "the plug-in classes live in the game's package");
