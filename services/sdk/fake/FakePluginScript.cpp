/*
 * Turns script text into a FakePluginScript, line by line. Parse cuts the text at newlines and
 * hands each line that is neither blank nor a # comment to one LineParser, which picks a handler
 * by the first word and writes straight into the script it refers to. A handler that finds a
 * mistake leaves a message in the shared error string and returns false; Parse adds the origin and
 * line number and stops there. The script moves into the result only after the last line, so a
 * half-filled one never gets out.
 */
#include "services/sdk/fake/FakePluginScript.h"

#include <charconv>
#include <cstdint>

#include "services/sdk/AnySDKMono.h"

namespace Orvane::Framework::SDK {

namespace {

// The carriage return is included so that text with Windows line ends parses the same; the newline
// is missing because Parse has already split on it.
constexpr std::string_view kSpaces = " \t\r";
// The word that delays a callback by a number of frames.
constexpr std::string_view kAfter = "after";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kSpaces);
  return text.substr(first, last - first + 1);
}

// Takes the next whitespace-separated word off the front of `rest`.
std::string_view NextWord(std::string_view& rest) {
  // Trimming first means an empty word comes back only when nothing is left, which callers use as
  // their test for a missing part. From "on  Login x" the word is "on" and `rest` becomes "  Login
  // x", blanks included.
  rest = Trim(rest);
  const auto end = rest.find_first_of(kSpaces);
  const std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  return word;
}

// Dots are refused, so "a.b.c" fails as a callback: the receiver is "a" and the method "b.c".
bool IsName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}

template <class T>
std::optional<T> Number(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole word must be used up: "12x" stops early and is refused, as are an out-of-range
  // number and a leading plus sign.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

class LineParser {
 public:
  LineParser(FakePluginScript& script, std::string& error) : script_(script), error_(error) {}

  bool Parse(std::string_view line) {
    std::string_view rest = line;
    const std::string_view keyword = NextWord(rest);
    if (keyword == "answer") return Answer(rest);
    if (keyword == "on") return On(rest);
    if (keyword == "call") return Call(rest);
    if (keyword == "start") return Start(rest);
    return Fail("unknown keyword \"" + std::string(keyword) + "\" (answer, on, call or start)");
  }

 private:
  bool Fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  // Finds or creates the entry for a method. The pointer stays valid while later lines add
  // methods, because map nodes do not move. On nullptr the error is already set, so callers just
  // return false.
  FakePluginScript::Method* MethodNamed(std::string_view word) {
    const bool host = word.starts_with(FakePluginScript::HostPrefix);
    const std::string_view name = host ? word.substr(FakePluginScript::HostPrefix.size()) : word;
    if (!IsName(name)) {
      Fail("\"" + std::string(word) + "\" is not a method name");
      return nullptr;
    }
    // FakeSDKPlugin installs its own "instance" handler on the same class that receives the
    // scripted host methods.
    if (host && name == "instance") {
      Fail("HostPlugin.instance is answered by the fake plug-in itself");
      return nullptr;
    }
    if (host) script_.usesHostPlugin = true;
    auto& methods = host ? script_.hostMethods : script_.sdkMethods;
    return &methods[std::string(name)];
  }

  // Splits at the first dot: "Panel.onDone" goes to receiver "Panel", while a bare "onDone" goes
  // to AnySDKMono::ObjectName. The text keeps its inner blanks and loses only those at its ends.
  std::optional<FakePluginScript::Callback> CallbackNamed(std::string_view word, std::string_view text) {
    const auto dot = word.find('.');
    std::string receiver(AnySDKMono::ObjectName);
    std::string_view method = word;
    if (dot != std::string_view::npos) {
      receiver = std::string(word.substr(0, dot));
      method = word.substr(dot + 1);
      if (receiver.empty()) {
        Fail("callback \"" + std::string(word) + "\" has an empty receiver name");
        return std::nullopt;
      }
    }
    if (!IsName(method)) {
      Fail("\"" + std::string(word) + "\" is not a callback name");
      return std::nullopt;
    }
    return FakePluginScript::Callback{receiver, std::string(method), std::string(Trim(text))};
  }

  bool Answer(std::string_view rest) {
    const std::string_view methodWord = NextWord(rest);
    const std::string_view type = NextWord(rest);
    if (methodWord.empty() || type.empty()) return Fail("answer needs a method, a type and a value");
    FakePluginScript::Method* method = MethodNamed(methodWord);
    if (!method) return false;
    // Only the answer must be unique; repeated `on` and `call` lines for a method add to its
    // lists.
    if (method->answer) return Fail("method " + std::string(methodWord) + " is answered twice");
    const std::string_view value = Trim(rest);
    // Stays unset when the value does not convert, so the single check after the branches covers
    // every type. For example, 3000000000 fails as an int but passes as a long.
    std::optional<engine::NativeValue> answer;
    if (type == "string") {
      answer = engine::NativeValue(std::string(value));
    } else if (type == "bool") {
      if (value == "true") answer = engine::NativeValue(true);
      if (value == "false") answer = engine::NativeValue(false);
    } else if (type == "int") {
      if (auto n = Number<std::int32_t>(value)) answer = engine::NativeValue(*n);
    } else if (type == "long") {
      if (auto n = Number<std::int64_t>(value)) answer = engine::NativeValue(*n);
    } else if (type == "float") {
      if (auto n = Number<float>(value)) answer = engine::NativeValue(*n);
    } else if (type == "double") {
      if (auto n = Number<double>(value)) answer = engine::NativeValue(*n);
    } else {
      return Fail("unknown answer type \"" + std::string(type) +
                  "\" (bool, int, long, float, double or string)");
    }
    if (!answer) return Fail("\"" + std::string(value) + "\" is not a " + std::string(type));
    method->answer = std::move(answer);
    return true;
  }

  // Reads "[after N] CALLBACK [TEXT]" and appends it to `list`. Delays may only grow along a list, so
  // the callbacks of one list still arrive in file order.
  bool DelayedCallback(std::string_view rest, std::vector<FakePluginScript::Callback>& list) {
    std::size_t frames = 0;
    std::string_view callbackWord = NextWord(rest);
    // The bare word is always read as a delay, so a callback with this name has to be written with
    // its receiver, as in "Panel.after".
    if (callbackWord == kAfter) {
      const std::string_view framesWord = NextWord(rest);
      const auto number = Number<std::uint32_t>(framesWord);
      if (!number || *number > FakePluginScript::kMaxDelayFrames)
        return Fail("after needs a number of frames from 0 to " +
                    std::to_string(FakePluginScript::kMaxDelayFrames) + ", not \"" + std::string(framesWord) +
                    "\"");
      frames = *number;
      callbackWord = NextWord(rest);
      if (callbackWord.empty())
        return Fail("after " + std::string(framesWord) + " needs a callback after it");
    }
    // Equal delays pass: 0, 2, 2 is accepted and 0, 5, 3 is refused. An undelayed callback
    // therefore cannot follow a delayed one.
    if (!list.empty() && frames < list.back().frames)
      return Fail("after " + std::to_string(frames) + " is shorter than the " +
                  std::to_string(list.back().frames) +
                  " frames of the callback before it; callbacks of one call arrive in file order");
    auto callback = CallbackNamed(callbackWord, rest);
    if (!callback) return false;
    callback->frames = frames;
    list.push_back(std::move(*callback));
    return true;
  }

  bool On(std::string_view rest) {
    const std::string_view methodWord = NextWord(rest);
    if (methodWord.empty() || Trim(rest).empty()) return Fail("on needs a method and a callback");
    FakePluginScript::Method* method = MethodNamed(methodWord);
    if (!method) return false;
    return DelayedCallback(rest, method->everyCall);
  }

  bool Call(std::string_view rest) {
    const std::string_view methodWord = NextWord(rest);
    const std::string_view numberWord = NextWord(rest);
    if (methodWord.empty() || numberWord.empty() || Trim(rest).empty())
      return Fail("call needs a method, a call number and a callback");
    const auto number = Number<std::uint32_t>(numberWord);
    // Zero is refused because the fake counts a call before looking up its list, so the first call
    // is number 1.
    if (!number || *number == 0)
      return Fail("\"" + std::string(numberWord) + "\" is not a call number (1, 2, ...)");
    FakePluginScript::Method* method = MethodNamed(methodWord);
    if (!method) return false;
    // This list replaces everyCall for that one call instead of adding to it. Each of the two
    // lists has its own delay order.
    return DelayedCallback(rest, method->byCall[*number]);
  }

  bool Start(std::string_view rest) {
    if (Trim(rest).empty()) return Fail("start needs a callback");
    return DelayedCallback(rest, script_.atStart);
  }

  // Both references point at locals of FakePluginScript::Parse, so the parser must not outlive
  // that call.
  FakePluginScript& script_;
  std::string& error_;
};

}  // namespace

FakePluginScript::ParseResult FakePluginScript::Parse(std::string_view text, std::string_view origin) {
  ParseResult result;
  // Checked before any line is read, so this error carries the origin but no line number. A text
  // of exactly the limit is accepted.
  if (text.size() > kMaxScriptBytes) {
    result.error = std::string(origin) + ": a script of " + std::to_string(text.size()) +
                   " bytes is larger than the limit of " + std::to_string(kMaxScriptBytes);
    return result;
  }
  FakePluginScript script;
  std::string error;
  LineParser parser(script, error);
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    // Counted before blank and comment lines are skipped, so the reported number matches the line
    // in the script.
    ++lineNumber;
    const auto end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // The line is already trimmed, so an indented # also starts a comment; a # further along is
    // part of the content.
    if (line.empty() || line.front() == '#') continue;
    if (!parser.Parse(line)) {
      result.error = std::string(origin) + ":" + std::to_string(lineNumber) + ": " + error;
      return result;
    }
  }
  result.script = std::move(script);
  return result;
}

}  // namespace Orvane::Framework::SDK
