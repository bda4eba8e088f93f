#pragma once
// The scene object that receives the device messages of the native side.
// The native side addresses them to this object's name with the method
// "OnDeviceEvent" and a JSON object text {"type": ..., "event": ...}; the one
// event the game acts on is the end of the native splash screen, which sets
// SplashOK (the login flow waits for it).
//
// Only one receiver lives per process: the first one registers itself and
// survives scene changes; a later one (a second copy in another scene)
// destroys its own object.

#include <cstddef>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/NativeBridge.h"

namespace Orvane::Framework::Device {

class DeviceMono : public engine::Component {
 public:
  // The name the scene gives the receiver's object; the plug-in addresses
  // its device messages to it.
  static constexpr std::string_view ObjectName = "DeviceMono";
  // The method name the native side calls on this receiver.
  static constexpr std::string_view OnDeviceEventMethod = "OnDeviceEvent";
  // Device messages are a few dozen bytes; anything much larger is not one.
  static constexpr std::size_t kMaxEventBytes = 64 * 1024;

  static DeviceMono* Instance() { return instance.Get(); }

  // True once the native splash screen has ended (or the desktop SDK set-up said so).
  static bool SplashOK() { return splashOK_; }
  static void SetSplashOK(bool value) { splashOK_ = value; }

  // Handles one device message (a JSON object text with "type" and "event").
  void OnDeviceEvent(std::string_view str);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // What the native bridge calls with a method name and its JSON text.
  void OnNativeMessage(std::string_view method, std::string_view json);

  static inline engine::Ref<DeviceMono> instance;
  static inline bool splashOK_ = false;
  engine::NativeBridge::Receiver receiver_;
};

}  // namespace Orvane::Framework::Device
