// Reading the plug-in's answer texts: members, the login and ad forms of
// "sdkCode", wrong types, and texts that are not one JSON object.

#include "services/sdk/SDKCallbackDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/sdk/AnySDKDefine.h"

namespace {

using Orvane::Framework::SDK::AnySDKDefine;
using Orvane::Framework::SDK::SDKCallbackDecoder;
using Form = SDKCallbackDecoder::Form;

// One row of a decoding table: the input and its form, then every field of the decoded result.
// Rows are filled by position, so a member added or moved here must be added or moved in every
// row; swapping the neighbouring ints type and code would still compile.
struct DecodeCase {
  const char* name;
  Form form;
  std::string text;
  bool readable;
  int type;
  int code;
  std::string sdkCode;
  std::string sdkMsg;
  bool problem;  // a problem is reported
};

// Decodes each row and compares field by field. EXPECT rather than ASSERT lets the remaining
// fields and rows run after a mismatch, and the streamed name tells which row failed.
void Check(const std::vector<DecodeCase>& cases) {
  for (const auto& c : cases) {
    const auto r = SDKCallbackDecoder::Decode(c.text, c.form);
    EXPECT_EQ(r.readable, c.readable) << c.name;
    EXPECT_EQ(r.type, c.type) << c.name;
    EXPECT_EQ(r.code, c.code) << c.name;
    EXPECT_EQ(r.sdkCode, c.sdkCode) << c.name;
    EXPECT_EQ(r.sdkMsg, c.sdkMsg) << c.name;
    // Only the presence of a problem is compared, so its wording can change without touching the
    // tables; the text is printed when the comparison fails.
    EXPECT_EQ(!r.problem.empty(), c.problem) << c.name << ": " << r.problem;
  }
}

// In the login form type stays 0 even when the text carries 25, and a missing sdkCode reads as
// "0". A number such as 40001 comes back as the text "40001". For a repeated member the last one
// wins even when it is bad: code 1 followed by code "2" gives 0 with a problem, not 1.
TEST(SDKCallbackDecoderTest, ReadsLoginAnswers) {
  Check({
      {"success", Form::Login, R"({"code":0,"sdkCode":0,"sdkMsg":"ok"})", true, 0, 0, "0", "ok", false},
      {"failure with codes", Form::Login, R"({"code":-3,"sdkCode":40001,"sdkMsg":"denied"})", true, 0, -3,
       "40001", "denied", false},
      {"members in another order, with spaces", Form::Login, " { \"sdkMsg\" : \"m\" , \"code\" : 7 } ", true,
       0, 7, "0", "m", false},
      {"a login answer's type is not read", Form::Login, R"({"type":25,"code":1})", true, 0, 1, "0", "",
       false},
      {"missing members", Form::Login, "{}", true, 0, 0, "0", "", false},
      {"unknown members are ignored", Form::Login, R"({"code":2,"extra":[1,{"a":null}],"sdkMsg":"x"})", true,
       0, 2, "0", "x", false},
      {"members of nested objects do not count", Form::Login, R"({"data":{"code":5,"sdkMsg":"inner"}})", true,
       0, 0, "0", "", false},
      {"the last of a repeated member counts", Form::Login, R"({"code":1,"code":2})", true, 0, 2, "0", "",
       false},
      {"a repeated member of the wrong type resets it", Form::Login, R"({"code":1,"code":"2"})", true, 0, 0,
       "0", "", true},
      {"Chinese message", Form::Login, R"({"code":0,"sdkMsg":"登录成功"})", true, 0, 0, "0", "登录成功",
       false},
      {"escaped message", Form::Login, R"({"sdkMsg":"a\"b\\c\u00e9"})", true, 0, 0, "0", "a\"b\\c\xC3\xA9",
       false},
      {"smallest int", Form::Login, R"({"code":-2147483648})", true, 0, -2147483648, "0", "", false},
      {"largest int", Form::Login, R"({"code":2147483647})", true, 0, 2147483647, "0", "", false},
  });
}

// In the ad form type is read, and sdkCode may be text or an integer. Text is kept as it is, so
// "99_20001" survives. A missing sdkCode is empty here, not "0" as for a login.
// 18446744073709551615 is the largest unsigned 64-bit value, so passing it through a signed 64-bit
// integer would change the result.
TEST(SDKCallbackDecoderTest, ReadsAdAnswersWithTextCodes) {
  Check({
      {"reward", Form::Ad, R"({"type":25,"code":9,"sdkCode":"0","sdkMsg":"reward"})", true, 25, 9, "0",
       "reward", false},
      {"error code made of a prefix and a number", Form::Ad, R"({"type":26,"code":3,"sdkCode":"99_20001"})",
       true, 26, 3, "99_20001", "", false},
      {"numeric sdkCode kept as its decimal text", Form::Ad, R"({"type":29,"code":3,"sdkCode":20001})", true,
       29, 3, "20001", "", false},
      {"negative numeric sdkCode", Form::Ad, R"({"type":27,"code":3,"sdkCode":-5})", true, 27, 3, "-5", "",
       false},
      {"numeric sdkCode beyond 64 bits signed", Form::Ad, R"({"sdkCode":18446744073709551615})", true, 0, 0,
       "18446744073709551615", "", false},
      {"missing members", Form::Ad, "{}", true, 0, 0, "", "", false},
  });
}

// A bad member falls back to its default alone: with type 25 and code "9" the type stays 25, code
// becomes 0, and the answer is still readable but has a problem. Even 9.0 is refused as an int. A
// numeric sdkMsg is the exception, taken as "12" without a problem. For the login sdkCode
// 4294967296, cutting to 32 bits would also give "0", so only the problem flag tells refusal from
// truncation.
TEST(SDKCallbackDecoderTest, MembersOfTheWrongTypeReadAsMissing) {
  Check({
      {"code as text", Form::Ad, R"({"type":25,"code":"9"})", true, 25, 0, "", "", true},
      {"code as a fraction", Form::Ad, R"({"type":25,"code":9.5})", true, 25, 0, "", "", true},
      {"code as an integral fraction", Form::Ad, R"({"type":25,"code":9.0})", true, 25, 0, "", "", true},
      {"code as a boolean", Form::Ad, R"({"type":25,"code":true})", true, 25, 0, "", "", true},
      {"code as null", Form::Ad, R"({"type":25,"code":null})", true, 25, 0, "", "", true},
      {"code as an object", Form::Ad, R"({"type":25,"code":{"v":9}})", true, 25, 0, "", "", true},
      {"code as an array", Form::Ad, R"({"type":25,"code":[9]})", true, 25, 0, "", "", true},
      {"code beyond 32 bits", Form::Ad, R"({"type":25,"code":2147483648})", true, 25, 0, "", "", true},
      {"code below 32 bits", Form::Ad, R"({"type":25,"code":-2147483649})", true, 25, 0, "", "", true},
      {"code far beyond 64 bits", Form::Ad, R"({"type":25,"code":99999999999999999999999})", true, 25, 0, "",
       "", true},
      {"type as text", Form::Ad, R"({"type":"25","code":9})", true, 0, 9, "", "", true},
      {"sdkCode as a boolean", Form::Ad, R"({"code":3,"sdkCode":false})", true, 0, 3, "", "", true},
      {"sdkCode as a fraction", Form::Ad, R"({"code":3,"sdkCode":1.5})", true, 0, 3, "", "", true},
      {"sdkMsg as a number", Form::Ad, R"({"code":3,"sdkMsg":12})", true, 0, 3, "", "12", false},
      {"sdkMsg as an object", Form::Ad, R"({"code":3,"sdkMsg":{"text":"x"}})", true, 0, 3, "", "", true},
      {"login sdkCode as text", Form::Login, R"({"code":0,"sdkCode":"abc"})", true, 0, 0, "0", "", true},
      {"login sdkCode beyond 32 bits", Form::Login, R"({"code":0,"sdkCode":4294967296})", true, 0, 0, "0", "",
       true},
  });
}

// An unreadable text yields nothing from its readable beginning: the truncated login answer holds
// code 0, yet must not come back as that code. Texts are empty in both forms, so a login's sdkCode
// is "" here, not the "0" of a missing member.
TEST(SDKCallbackDecoderTest, TextsThatAreNotOneObjectAreUnreadable) {
  const int unknown = AnySDKDefine::SDK_Result_Unknown;
  // The message alone fills the limit, and the 22 characters around it push the whole text over,
  // whatever the limit's value is.
  const std::string huge =
      R"({"code":9,"sdkMsg":")" + std::string(SDKCallbackDecoder::kMaxCallbackBytes, 'a') + "\"}";
  // The brackets are balanced, so the nesting is the only reason to refuse this text. With the
  // outer object it is kMaxDepth + 2 levels deep.
  const std::string deep = R"({"code":9,"x":)" + std::string(SDKCallbackDecoder::kMaxDepth + 1, '[') +
                           std::string(SDKCallbackDecoder::kMaxDepth + 1, ']') + "}";
  // The outer object counts as one level, so kMaxDepth - 1 arrays inside it reach exactly
  // kMaxDepth, which is still read.
  const std::string deepest = R"({"code":9,"x":)" + std::string(SDKCallbackDecoder::kMaxDepth - 1, '[') +
                              std::string(SDKCallbackDecoder::kMaxDepth - 1, ']') + "}";
  // The row of 200000 opening brackets must come back as unreadable, whichever limit it meets
  // first, instead of using up the stack. Two objects in a row are refused as a whole; the first
  // is not taken.
  Check({
      {"empty text", Form::Ad, "", false, 0, unknown, "", "", true},
      {"only spaces", Form::Ad, "   ", false, 0, unknown, "", "", true},
      {"not JSON", Form::Ad, "code=9", false, 0, unknown, "", "", true},
      {"truncated", Form::Ad, R"({"type":25,"code":9,"sdkMsg":"rew)", false, 0, unknown, "", "", true},
      {"truncated after a member", Form::Login, R"({"code":0,)", false, 0, unknown, "", "", true},
      {"trailing text", Form::Ad, R"({"type":25,"code":9} {"code":1})", false, 0, unknown, "", "", true},
      {"an array", Form::Ad, R"([{"type":25,"code":9}])", false, 0, unknown, "", "", true},
      {"a bare text", Form::Ad, R"("code")", false, 0, unknown, "", "", true},
      {"a bare number", Form::Login, "0", false, 0, unknown, "", "", true},
      {"null", Form::Login, "null", false, 0, unknown, "", "", true},
      {"single quotes", Form::Login, "{'code':0}", false, 0, unknown, "", "", true},
      {"invalid UTF-8 in a text", Form::Login, "{\"sdkMsg\":\"\xFF\xFE\"}", false, 0, unknown, "", "", true},
      {"larger than an answer can be", Form::Ad, huge, false, 0, unknown, "", "", true},
      {"nested too deep", Form::Ad, deep, false, 0, unknown, "", "", true},
      {"far too deep", Form::Ad, std::string(200000, '['), false, 0, unknown, "", "", true},
      {"nested just within the limit", Form::Ad, deepest, true, 0, 9, "", "", false},
  });
}

TEST(SDKCallbackDecoderTest, TheLargestAllowedTextIsRead) {
  const std::string head = R"({"code":4,"sdkMsg":")";
  // The 2 stands for the closing quote and brace, so head, message and ending add up to exactly
  // kMaxCallbackBytes. The limit is therefore inclusive.
  const std::string message(SDKCallbackDecoder::kMaxCallbackBytes - head.size() - 2, 'm');
  const auto r = SDKCallbackDecoder::Decode(head + message + "\"}", Form::Login);
  EXPECT_TRUE(r.readable);
  EXPECT_EQ(r.code, 4);
  // Comparing the whole message shows that a text at the limit is not cut short.
  EXPECT_EQ(r.sdkMsg, message);
}

// Two members are wrong in one answer and both must appear in the one problem text, so a decoder
// that stops at the first or overwrites it fails here.
TEST(SDKCallbackDecoderTest, ProblemsNameTheMembers) {
  // The search strings include the quotes, so an ordinary word such as type in the message's
  // wording does not count as naming the member.
  const auto r = SDKCallbackDecoder::Decode(R"({"type":[1],"code":"x","sdkMsg":"ok"})", Form::Ad);
  EXPECT_NE(r.problem.find("\"type\""), std::string::npos) << r.problem;
  EXPECT_NE(r.problem.find("\"code\""), std::string::npos) << r.problem;
  EXPECT_EQ(r.problem.find("\"sdkMsg\""), std::string::npos) << r.problem;
}

}  // namespace
