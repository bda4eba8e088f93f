#pragma once
// Checks one `expect PATH OP VALUE` against a dump (the JSON text that
// AutomationDump builds).
//
// PATH is a dotted list of object keys ("popups.open", "field.at.3_4.cat");
// a segment that is a whole number indexes an array ("popups.open.0"). VALUE
// is read as JSON when it is JSON (12, 1.5, true, null, "a b", [1,2]) and as
// plain text otherwise (Quit, 2026-12-25T09), then compared with what PATH
// found, by the found value's type:
// - a number compares as a number with a number (any OP but contains);
// - a string compares as text with the value's text (a quoted value without
//   its quotes): ==, !=, the orderings byte by byte, contains as a substring;
// - an array `contains` a value when one of its elements equals it by these
//   same rules; == and != compare it with a JSON array as a whole;
// - true/false compare with true/false; null equals only null, so a state
//   that is not there yet fails an == instead of stopping the run.
// Anything else (a number with text, a string with `contains` on a number,
// an ordering of arrays, ...) is an error: the script asks a question the
// dump cannot answer. So is a PATH that matches nothing.

#include <string>
#include <string_view>

#include "game/automation/ScriptCommand.h"

struct ExpectResult {
  enum class Status { Passed, Failed, Error };
  Status status = Status::Error;
  // Failed: the expectation and the value found; Error: why nothing could be compared.
  std::string message;
};

class Expectation {
 public:
  static ExpectResult Check(std::string_view dumpJson, std::string_view path, CompareOp op,
                            std::string_view value);
};
