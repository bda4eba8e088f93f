/*
 * Runs the text through a streaming JSON parser whose callbacks fill a small table of wanted
 * members, then turns that table into a Result. The reader tracks its nesting depth and the member
 * last named by a top-level key, and a value is stored only when both apply. A value of the wrong
 * type is noted and parsing goes on, while broken syntax or too much nesting stops it and makes
 * the whole answer unreadable.
 */
#include "services/sdk/SDKCallbackDecoder.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>

#include "services/sdk/AnySDKDefine.h"

namespace Orvane::Framework::SDK {

namespace {

// Decides how a value is judged: the string "7" is a wrong kind for Int, while the number 7 is
// accepted for Text as "7".
enum class Want { Int, Text };

// One member the decoder looks for, and what its last occurrence held.
struct Member {
  std::string_view name;
  Want want;
  std::optional<std::int64_t> integer;  // an integer number in 32 bits
  std::optional<std::string> text;      // a string, or an integer's decimal text
  std::string wrongKind;                // what it held instead, when it was of the wrong type

  // Called before each store so that the last occurrence wins completely. With "code" given as 5
  // and then as "x", the 5 is gone and only the note "a string" remains.
  void Reset() {
    integer.reset();
    text.reset();
    wrongKind.clear();
  }
};

// Each callback returns true to go on and false to stop the parse. Unwanted and wrongly typed
// values return true, so one bad member does not cost the others.
class AnswerReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  AnswerReader(Member* members, std::size_t count) : members_(members), count_(count) {}

  bool isObject = false;
  std::string failure;

  bool null() override { return Wrong("null"); }
  bool boolean(bool /*value*/) override { return Wrong("a boolean"); }
  bool number_integer(number_integer_t value) override { return Integer(value); }
  bool number_unsigned(number_unsigned_t value) override {
    // The parser reports non-negative integers here and negative ones to number_integer. Those
    // that fit 64 signed bits share one path, and the test keeps the cast from wrapping.
    if (value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
      return Integer(static_cast<std::int64_t>(value));
    if (Member* m = Current(); m && m->want == Want::Text) {
      m->Reset();
      m->text = std::to_string(value);
      return true;
    }
    return Wrong("a number beyond 32 bits");
  }
  bool number_float(number_float_t /*value*/, const string_t& /*text*/) override {
    return Wrong("a fractional number");
  }
  bool string(string_t& value) override {
    if (Member* m = Current()) {
      m->Reset();
      if (m->want == Want::Text)
        m->text = value;
      else
        m->wrongKind = "a string";
    }
    return true;
  }
  bool binary(binary_t& /*value*/) override { return Wrong("binary data"); }
  bool start_object(std::size_t /*elements*/) override {
    if (depth_ == 0) isObject = true;
    // Must come before Enter: the member is current only while the depth is still 1. For "code"
    // holding an object this notes the wrong kind, then the depth becomes 2 and the inner values
    // are ignored.
    Wrong("an object");
    return Enter();
  }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t /*elements*/) override {
    Wrong("an array");
    return Enter();
  }
  bool end_array() override { return Leave(); }
  bool key(string_t& value) override {
    // An unknown top-level key sets null, so its value is skipped instead of landing in the
    // previous member. Deeper keys are ignored, even one named "code".
    if (depth_ == 1) current_ = Find(value);
    return true;
  }
  bool parse_error(std::size_t position, const std::string& /*token*/,
                   const nlohmann::detail::exception& error) override {
    failure = "not valid JSON at byte " + std::to_string(position) + ": " + error.what();
    return false;
  }

 private:
  Member* Find(std::string_view name) const {
    for (std::size_t i = 0; i < count_; ++i)
      if (members_[i].name == name) return &members_[i];
    return nullptr;
  }
  // The member whose value is being read, when the reader stands at the top level.
  Member* Current() const { return depth_ == 1 ? current_ : nullptr; }

  // Text members take the full 64-bit range, Int members only 32 bits: 2147483647 is stored,
  // 2147483648 is noted as a wrong kind.
  bool Integer(std::int64_t value) {
    Member* m = Current();
    if (!m) return true;
    m->Reset();
    if (m->want == Want::Text) {
      m->text = std::to_string(value);
    } else if (value < std::numeric_limits<std::int32_t>::min() ||
               value > std::numeric_limits<std::int32_t>::max()) {
      m->wrongKind = "a number beyond 32 bits";
    } else {
      m->integer = value;
    }
    return true;
  }
  bool Wrong(const char* kind) {
    if (Member* m = Current()) {
      m->Reset();
      m->wrongKind = kind;
    }
    return true;
  }
  bool Enter() {
    // Level 64 is accepted and level 65 stops the parse. The reason is set here because returning
    // false does not lead to parse_error.
    if (++depth_ > SDKCallbackDecoder::kMaxDepth) {
      failure = "nested deeper than " + std::to_string(SDKCallbackDecoder::kMaxDepth) + " levels";
      return false;
    }
    return true;
  }
  bool Leave() {
    --depth_;
    return true;
  }

  // Not owned: it points into Decode's local table, which is declared before the reader and so
  // outlives it.
  Member* members_;
  std::size_t count_;
  std::size_t depth_ = 0;
  Member* current_ = nullptr;
};

SDKCallbackDecoder::Result Unreadable(std::string why) {
  SDKCallbackDecoder::Result result;
  result.code = AnySDKDefine::SDK_Result_Unknown;
  result.problem = std::move(why);
  return result;
}

}  // namespace

SDKCallbackDecoder::Result SDKCallbackDecoder::Decode(std::string_view json, Form form) {
  // Checked before any parsing; exactly 65536 bytes still pass.
  if (json.size() > kMaxCallbackBytes)
    return Unreadable("a text of " + std::to_string(json.size()) + " bytes is larger than an answer can be");

  const Want sdkCodeWant = form == Form::Login ? Want::Int : Want::Text;
  Member members[] = {
      {"type", Want::Int, {}, {}, {}},
      {"code", Want::Int, {}, {}, {}},
      {"sdkCode", sdkCodeWant, {}, {}, {}},
      {"sdkMsg", Want::Text, {}, {}, {}},
  };
  // A login answer has no "type"; the receiver knows what it answers.
  Member* first = form == Form::Login ? members + 1 : members;
  // The login form starts at the second entry and covers three, so a "type" in such an answer
  // counts as an unknown key.
  const std::size_t count = form == Form::Login ? 3 : 4;

  AnswerReader reader(first, count);
  const bool parsed = nlohmann::json::sax_parse(json, &reader);
  if (!parsed) return Unreadable(reader.failure.empty() ? std::string("not valid JSON") : reader.failure);
  // Valid JSON such as 5 or [1] parses without error but never sets isObject, as only an object
  // opened at depth 0 does.
  if (!reader.isObject) return Unreadable("not a JSON object");

  Result result;
  result.readable = true;
  for (std::size_t i = 0; i < count; ++i) {
    const Member& m = first[i];
    // A missing member has no wrong kind either, so it takes its default without being mentioned
    // in the problem text.
    if (m.wrongKind.empty()) continue;
    if (!result.problem.empty()) result.problem += "; ";
    result.problem += "\"" + std::string(m.name) + "\" is " + m.wrongKind + ", read as " +
                      (m.want == Want::Int ? "0" : "\"\"");
  }
  // The cast loses nothing, because Integer stored only values within 32 bits.
  const auto intOf = [](const Member& m) { return static_cast<int>(m.integer.value_or(0)); };
  const auto textOf = [](const Member& m) { return m.text.value_or(std::string()); };
  if (form == Form::Ad) result.type = intOf(members[0]);
  result.code = intOf(members[1]);
  // The forms differ when the member is missing: a login answer gets "0", an ad answer an empty
  // string. The indexes count from the full table, not from the shifted start.
  result.sdkCode = form == Form::Login ? std::to_string(intOf(members[2])) : textOf(members[2]);
  result.sdkMsg = textOf(members[3]);
  return result;
}

}  // namespace Orvane::Framework::SDK
