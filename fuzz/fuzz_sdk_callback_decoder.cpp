// Feeds arbitrary text to the reader of the plug-in's callback answers. The
// first byte picks the answer's form (login or ad); the rest is the text.
// An unreadable text must come out as a failed answer with empty fields.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/ReaderFuzzCheck.h"
#include "services/sdk/AnySDKDefine.h"
#include "services/sdk/SDKCallbackDecoder.h"

using Orvane::Framework::SDK::AnySDKDefine;
using Orvane::Framework::SDK::SDKCallbackDecoder;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto form = (data[0] & 1) ? SDKCallbackDecoder::Form::Ad : SDKCallbackDecoder::Form::Login;
  const std::string_view json(reinterpret_cast<const char*>(data + 1), size - 1);
  const SDKCallbackDecoder::Result result = SDKCallbackDecoder::Decode(json, form);
  if (!result.readable) {
    if (result.code != AnySDKDefine::SDK_Result_Unknown)
      catmerge_fuzz::Fail("unreadable but not Unknown", json);
    if (result.type != 0 || !result.sdkCode.empty() || !result.sdkMsg.empty())
      catmerge_fuzz::Fail("unreadable but with fields", json);
    if (result.problem.empty()) catmerge_fuzz::Fail("unreadable without a reason", json);
  }
  if (form == SDKCallbackDecoder::Form::Login && result.type != 0)
    catmerge_fuzz::Fail("a login answer with a type", json);
  return 0;
}
