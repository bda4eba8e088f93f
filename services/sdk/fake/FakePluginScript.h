#pragma once
// The script of the fake plug-in: what each plug-in method answers and which
// callbacks it sends. A line-based text format, described with an example in
// FakePluginScript.md; Parse reports the first mistake with its line.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NativeValue.h"

namespace Orvane::Framework::SDK {

class FakePluginScript {
 public:
  // A script is a handful of lines; larger texts are refused.
  static constexpr std::size_t kMaxScriptBytes = 1024 * 1024;
  // The prefix that puts a method on HostPlugin instead of SDKPlugin.
  static constexpr std::string_view HostPrefix = "HostPlugin.";

  // The longest delay a callback may have, in frames (about five hours at 60 frames a second).
  static constexpr std::size_t kMaxDelayFrames = 1000000;

  // One callback to send: receiver object name, method, JSON (or plain) text, and how many frames later
  // than an undelayed callback it arrives (`after N`).
  struct Callback {
    std::string receiver;
    std::string method;
    std::string text;
    std::size_t frames = 0;
    friend bool operator==(const Callback&, const Callback&) = default;
  };

  // What one plug-in method does when called.
  struct Method {
    std::optional<engine::NativeValue> answer;            // void when unset
    std::vector<Callback> everyCall;                      // sent by every call without its own list
    std::map<std::size_t, std::vector<Callback>> byCall;  // by call number, from 1
  };

  struct ParseResult;

  static ParseResult Parse(std::string_view text, std::string_view origin);

  // Methods of the SDKPlugin object, and static methods of HostPlugin.
  std::map<std::string, Method, std::less<>> sdkMethods;
  std::map<std::string, Method, std::less<>> hostMethods;
  // Sent once, when the game first takes the SDKPlugin object.
  std::vector<Callback> atStart;
  // The script names HostPlugin, so a fake HostPlugin is registered too.
  bool usesHostPlugin = false;
};

struct FakePluginScript::ParseResult {
  std::optional<FakePluginScript> script;
  std::string error;  // "origin:line: what is wrong" when script is empty
};

}  // namespace Orvane::Framework::SDK
