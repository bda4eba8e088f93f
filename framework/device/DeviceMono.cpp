/*
 * Turns text messages from the native side into the static SplashOK flag. Awake claims the single
 * instance and registers OnNativeMessage under the object's name; OnDestroy undoes both. In
 * between, a message goes through OnNativeMessage, which checks the method name, to OnDeviceEvent,
 * which limits the size, parses with DeviceEventReader and compares the event text. A message that
 * fails one of these checks is logged and dropped.
 */
#include "framework/device/DeviceMono.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/GameObject.h"
#include "framework/device/DeviceDefine.h"
#include "framework/log/OVLog.h"

namespace Orvane::Framework::Device {

namespace {

// Reads the top-level "type" and "event" members of a JSON object as texts,
// in one streaming pass: no document tree is built, so neither size nor
// nesting of a hostile text can exhaust the stack.
class DeviceEventReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  static constexpr std::size_t kMaxDepth = 64;

  bool isObject = false;
  // Tells a missing event from an empty one: {"event":null} sets it with an empty text, while
  // {"event":{}} leaves it false.
  bool hasEvent = false;
  std::string type;
  std::string event;
  // Filled only when parsing stops early. It stays empty for valid JSON whose root is no object,
  // which OnDeviceEvent reports in its own words.
  std::string failure;

  bool null() override { return Scalar(""); }
  bool boolean(bool value) override { return Scalar(value ? "true" : "false"); }
  bool number_integer(number_integer_t value) override { return Scalar(std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Scalar(std::to_string(value)); }
  bool number_float(number_float_t /*value*/, const string_t& text) override { return Scalar(text); }
  bool string(string_t& value) override { return Scalar(value); }
  bool binary(binary_t& /*value*/) override { return Scalar(""); }
  bool start_object(std::size_t /*elements*/) override {
    if (depth_ == 0) isObject = true;
    return Enter();
  }
  bool key(string_t& value) override {
    // Deeper keys are ignored: in {"data":{"event":"x"},"type":"a"} the inner "event" arrives at
    // depth 2, so key_ stays "data" and "x" is not taken.
    if (depth_ == 1) key_ = value;
    return true;
  }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t /*elements*/) override { return Enter(); }
  bool end_array() override { return Leave(); }
  bool parse_error(std::size_t position, const std::string& /*token*/,
                   const nlohmann::detail::exception& error) override {
    failure = "not valid JSON at byte " + std::to_string(position) + ": " + error.what();
    return false;
  }

 private:
  bool Scalar(const std::string& text) {
    // Depth 1 is also reached inside a root array, but key_ is still empty there and matches
    // neither name. If a key is repeated, its last scalar value wins.
    if (depth_ == 1) {
      if (key_ == "type") type = text;
      if (key_ == "event") {
        event = text;
        hasEvent = true;
      }
    }
    return true;
  }
  bool Enter() {
    // The root counts as level 1, so 64 open levels pass and the 65th ends the parse by returning
    // false.
    if (++depth_ > kMaxDepth) {
      failure = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
      return false;
    }
    // A nested value under a top-level key is not a text.
    return true;
  }
  bool Leave() {
    --depth_;
    return true;
  }

  std::size_t depth_ = 0;
  std::string key_;
};

}  // namespace

void DeviceMono::Awake() {
  if (DeviceMono* alive = instance.Get(); alive && alive != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
  receiver_ = engine::NativeBridge::Receiver::Bind<&DeviceMono::OnNativeMessage>(this, "OnNativeMessage");
  engine::NativeBridge::RegisterReceiver(gameObject()->Name(), receiver_);
}

void DeviceMono::OnDestroy() {
  // A duplicate destroyed by Awake ends here too; without this test it would unregister the name
  // the surviving receiver still uses.
  if (instance.Get() != this) return;
  engine::NativeBridge::UnregisterReceiver(gameObject()->Name(), receiver_);
  instance.Reset();
}

void DeviceMono::OnNativeMessage(std::string_view method, std::string_view json) {
  if (method == OnDeviceEventMethod) {
    OnDeviceEvent(json);
    return;
  }
  OVLog::WarnFormat("DeviceMono has no native method {0}; message ignored", method);
}

void DeviceMono::OnDeviceEvent(std::string_view str) {
  // Checked before parsing, so an oversized text costs no work; exactly 65536 bytes still pass.
  if (str.size() > kMaxEventBytes) {
    OVLog::WarnFormat("DeviceMono.OnDeviceEvent: message of {0} bytes ignored", str.size());
    return;
  }
  DeviceEventReader reader;
  const bool parsed = nlohmann::json::sax_parse(str, &reader);
  // Both tests are needed: [1] parses without error but is not an object.
  if (!parsed || !reader.isObject) {
    OVLog::WarnFormat("DeviceMono.OnDeviceEvent: ignored, {0}",
                      reader.failure.empty() ? std::string("not a JSON object") : reader.failure);
    return;
  }
  OVLog::DebugFormat("DeviceMono.OnDeviceEvent type={0} event={1}", reader.type, reader.event);
  if (!reader.hasEvent) return;
  // Other events change nothing. The flag is static and outlives this object; only SetSplashOK can
  // clear it.
  if (reader.event == DeviceDefine::DeviceEventType::SplashScreenOk) splashOK_ = true;
}

}  // namespace Orvane::Framework::Device
