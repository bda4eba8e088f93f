/*
 * Checks one value of the dump against what a script expects. Check parses the dump, Find walks
 * the dotted path to a node, ReadExpected reads the written value and Holds applies the operator.
 * The comparisons answer yes, no or nothing; nothing means the two values cannot be compared, and
 * Check reports that as an error, not as a failed expectation.
 */
#include "game/automation/Expectation.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "game/automation/ScriptParser.h"

namespace {

using Json = nlohmann::ordered_json;

// Both readings are kept because the type of the found value decides which one counts: a written
// 12 equals the number 12 and also the string "12".
struct Expected {
  Json json;         // the value as JSON; discarded when it is plain text
  std::string text;  // what a string is compared with
  bool IsJson() const { return !json.is_discarded(); }
};

Expected ReadExpected(std::string_view value) {
  Expected expected;
  expected.json = Json::parse(value, nullptr, /*allow_exceptions=*/false);
  // Quotes around a string are optional: "Main" parses as JSON and gives Main, while a bare Main
  // does not parse and is taken as written.
  expected.text =
      expected.IsJson() && expected.json.is_string() ? expected.json.get<std::string>() : std::string(value);
  return expected;
}

// popups.open.0 gives three segments. Two dots in a row or an empty path give an empty segment,
// which Find refuses. The views point into path.
std::vector<std::string_view> Segments(std::string_view path) {
  std::vector<std::string_view> segments;
  std::size_t start = 0;
  while (true) {
    const auto dot = path.find('.', start);
    segments.push_back(
        path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) return segments;
    start = dot + 1;
  }
}

std::string Describe(const Json& node) {
  if (node.is_object()) {
    if (node.empty()) return "an empty object";
    std::string keys;
    for (const auto& [key, unused] : node.items()) keys += (keys.empty() ? "" : ", ") + key;
    return "an object with " + keys;
  }
  if (node.is_array()) return "an array of " + std::to_string(node.size());
  return std::string(node.type_name()) + " " + node.dump();
}

bool ParseIndex(std::string_view text, std::size_t& index) {
  if (text.empty()) return false;
  index = 0;
  for (char c : text) {
    // The bound is tested before each multiplication, so a 64-bit index cannot overflow:
    // 1000000000 may still take one more digit, anything larger may not.
    if (c < '0' || c > '9' || index > 1'000'000'000) return false;
    index = index * 10 + static_cast<std::size_t>(c - '0');
  }
  return true;
}

// The node at the path, or the reason it matches nothing.
const Json* Find(const Json& root, std::string_view path, std::string& error) {
  // The result points into root, which has to outlive it. walked holds the part already matched,
  // so a failure names where it stopped: with one open popup, popups.open.3 reports that
  // 'popups.open' has no '3'.
  const Json* node = &root;
  std::string walked;
  for (const std::string_view segment : Segments(path)) {
    if (segment.empty()) {
      error = "expect: '" + std::string(path) + "' has an empty key";
      return nullptr;
    }
    const Json* next = nullptr;
    std::size_t index = 0;
    if (node->is_object()) {
      const auto it = node->find(std::string(segment));
      if (it != node->end()) next = &*it;
    } else if (node->is_array() && ParseIndex(segment, index) && index < node->size()) {
      next = &(*node)[index];
    }
    if (!next) {
      error = "expect: '" + std::string(path) +
              "' matches nothing: " + (walked.empty() ? "the dump" : "'" + walked + "'") + " has no '" +
              std::string(segment) + "' (it is " + Describe(*node) + ")";
      return nullptr;
    }
    walked += (walked.empty() ? "" : ".") + std::string(segment);
    node = next;
  }
  return node;
}

// The parser stores non-negative integers as unsigned, so the signed read is kept for the others;
// a value above the signed range could come out negative there.
bool IsNegative(const Json& n) { return !n.is_number_unsigned() && n.get<std::int64_t>() < 0; }

// -1, 0 or 1; integers compare exactly, whatever their size.
int CompareNumbers(const Json& a, const Json& b) {
  if (a.is_number_float() || b.is_number_float()) {
    const double x = a.get<double>(), y = b.get<double>();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  // Signs are settled before the values are read as one type, since -1 read as unsigned would
  // compare as a huge number.
  const bool negA = IsNegative(a), negB = IsNegative(b);
  if (negA != negB) return negA ? -1 : 1;
  if (negA) {
    const auto x = a.get<std::int64_t>(), y = b.get<std::int64_t>();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  const auto x = a.get<std::uint64_t>(), y = b.get<std::uint64_t>();
  return x < y ? -1 : (x > y ? 1 : 0);
}

// Whether found equals the expected value; nothing when the two cannot be compared.
std::optional<bool> Equals(const Json& found, const Expected& expected) {
  if (found.is_string()) return found.get<std::string>() == expected.text;
  // A found null gets an answer against any value, so != 5 holds for it. A found number against a
  // written null gets none.
  if (found.is_null()) return expected.IsJson() && expected.json.is_null();
  if (!expected.IsJson()) return std::nullopt;
  if (found.is_number())
    return expected.json.is_number() ? std::optional<bool>(CompareNumbers(found, expected.json) == 0)
                                     : std::nullopt;
  if (found.is_boolean())
    return expected.json.is_boolean() ? std::optional<bool>(found == expected.json) : std::nullopt;
  if (found.type() == expected.json.type()) return found == expected.json;
  return std::nullopt;
}

// The sign of found compared with the expected value; nothing when they have no order.
std::optional<int> Order(const Json& found, const Expected& expected) {
  if (found.is_string()) {
    // Strings compare character by character, not by numeric value, so "10" comes before "9".
    const int c = found.get<std::string>().compare(expected.text);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  if (found.is_number() && expected.IsJson() && expected.json.is_number())
    return CompareNumbers(found, expected.json);
  return std::nullopt;
}

std::optional<bool> Contains(const Json& found, const Expected& expected) {
  if (found.is_string()) return found.get<std::string>().find(expected.text) != std::string::npos;
  if (!found.is_array()) return std::nullopt;
  // Elements that cannot be compared with the value count as different, so an array of mixed types
  // still gets an answer.
  for (const Json& element : found)
    if (Equals(element, expected).value_or(false)) return true;
  return false;
}

std::optional<bool> Holds(const Json& found, CompareOp op, const Expected& expected) {
  switch (op) {
    case CompareOp::Equal:
      return Equals(found, expected);
    case CompareOp::NotEqual: {
      const auto equal = Equals(found, expected);
      // No answer stays no answer when negated; turning it into true would let an expectation pass
      // on values that cannot be compared.
      return equal ? std::optional<bool>(!*equal) : std::nullopt;
    }
    case CompareOp::Contains:
      return Contains(found, expected);
    case CompareOp::NotContains: {
      const auto contains = Contains(found, expected);
      return contains ? std::optional<bool>(!*contains) : std::nullopt;
    }
    default:
      break;
  }
  // The equality and containment operators have returned by now, so the ones left need an order.
  const auto order = Order(found, expected);
  if (!order) return std::nullopt;
  switch (op) {
    case CompareOp::Less:
      return *order < 0;
    case CompareOp::LessOrEqual:
      return *order <= 0;
    case CompareOp::Greater:
      return *order > 0;
    default:
      return *order >= 0;
  }
}

}  // namespace

ExpectResult Expectation::Check(std::string_view dumpJson, std::string_view path, CompareOp op,
                                std::string_view value) {
  const std::string asked =
      std::string(path) + " " + std::string(ScriptParser::OpText(op)) + " " + std::string(value);
  const Json dump = Json::parse(dumpJson, nullptr, /*allow_exceptions=*/false);
  if (dump.is_discarded()) return {ExpectResult::Status::Error, "expect: the dump is not valid JSON"};

  std::string error;
  const Json* found = Find(dump, path, error);
  if (!found) return {ExpectResult::Status::Error, error};

  const auto holds = Holds(*found, op, ReadExpected(value));
  if (!holds)
    return {ExpectResult::Status::Error,
            "expect " + asked + ": cannot compare, " + std::string(path) + " is " + Describe(*found)};
  if (*holds) return {ExpectResult::Status::Passed, {}};
  return {ExpectResult::Status::Failed, "expect failed: " + asked + "; found " + found->dump()};
}
