#pragma once
// Turns one line of an automation script into a command, or into a one-line
// reason why it is not one. A line holds one command and its arguments
// separated by spaces; `#` at the start of the line or after a space (and
// outside double quotes) starts a comment; blank and comment-only lines hold
// nothing. `tap-ui`, `screenshot` and `dump` take the rest of the line as
// their path or file, so names with spaces work; `expect` takes PATH, OP and
// the rest of the line as its value.
//
// Number forms: frames are whole numbers (`wait 90`), game time is a number
// with `s` (`wait 2.5s`), clock jumps are a number with s, m, h or d
// (`advance-clock 90m`), window pixels are numbers with or without decimals.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/automation/ScriptCommand.h"

struct ScriptLine {
  enum class Kind { Empty, Command, Error };
  Kind kind = Kind::Empty;
  ScriptCommand command;  // when Kind::Command
  std::string error;      // when Kind::Error: what is wrong, naming the command
};

class ScriptParser {
 public:
  static ScriptLine ParseLine(std::string_view line);

  // One example line per command, with what it does, for --help (every example parses).
  struct CommandHelp {
    std::string_view example;
    std::string_view meaning;
  };
  static const std::vector<CommandHelp>& Commands();

  // "45s", "90m", "3h", "2d" (decimals allowed); nothing for any other text or a negative length.
  static std::optional<engine::TimeSpan> ParseDuration(std::string_view text);
  // The operator as written in a script ("==", "contains", ...); nothing for an unknown one.
  static std::optional<CompareOp> ParseOp(std::string_view text);
  static std::string_view OpText(CompareOp op);
};
