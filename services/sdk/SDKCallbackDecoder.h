#pragma once
// Reads the JSON text of one plug-in answer into the fields of an
// SDKResultArgs record. A pure function of its input: no logging, no state,
// so it can be driven by a fuzzer.
//
// Only top-level members count. A missing member reads as 0 (ints) or ""
// (strings); a member of the wrong type reads as missing and is named in
// `problem`; when a member appears twice the last one counts. Ints must be
// integer numbers within 32 bits; a string member also takes an integer
// number, as its decimal text (the plug-in sends some codes either way).
// A login answer's "sdkCode" is an int whose decimal text is kept; an ad
// answer's is a text such as "99_20001".
//
// A text that is not one JSON object (not JSON, truncated, followed by more
// text, an array or a scalar, larger than kMaxCallbackBytes or nested deeper
// than kMaxDepth) is unreadable: `readable` is false, the code is
// SDK_Result_Unknown and the other fields are empty, so listeners see a
// failed answer rather than a success. The text is read in one streaming
// pass, so neither its size nor its nesting can exhaust the stack.

#include <cstddef>
#include <string>
#include <string_view>

namespace Orvane::Framework::SDK {

class SDKCallbackDecoder {
 public:
  // Answers are a few hundred bytes; anything much larger is not one.
  static constexpr std::size_t kMaxCallbackBytes = 64 * 1024;
  static constexpr std::size_t kMaxDepth = 64;

  // Which members an answer has: login, logout and login-state answers
  // ("code", "sdkCode" int, "sdkMsg"), or ad answers ("type", "code",
  // "sdkCode" text, "sdkMsg").
  enum class Form { Login, Ad };

  struct Result {
    bool readable = false;
    int type = 0;  // ad answers only
    int code = 0;
    std::string sdkCode;
    std::string sdkMsg;
    // Why the text was unreadable, or which members were ignored; "" when clean.
    std::string problem;
  };

  static Result Decode(std::string_view json, Form form);
};

}  // namespace Orvane::Framework::SDK
