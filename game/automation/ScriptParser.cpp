/*
 * Turns one script line into a ScriptLine that is empty, a command or an error. ParseLine refuses
 * unsuitable text, strips the comment, takes the first word as the command name and hands the
 * remaining text to the parser for that command's argument shape. Those parsers split and convert
 * the arguments with the small helpers above them and finish through Make or Fail. The helpers
 * pass views into the caller's line, and text that must outlast the call is copied into the
 * command. No state is kept between lines.
 */
#include "game/automation/ScriptParser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The commands as --help lists them; a test parses every example.
const std::vector<ScriptParser::CommandHelp> kCommandHelp = {
    {"wait 90", "run 90 frames (or a time: wait 2s, 5m, 1h)"},
    {"advance-clock 3h", "move the virtual clock on (s, m, h, d)"},
    {"pause", "the app goes to the background (resume brings it back)"},
    {"resume", "the app comes back from the background"},
    {"tap 270 480", "tap at window pixels"},
    {"press 270 480", "put the finger down at window pixels (release lifts it)"},
    {"release 270 480", "lift the finger at window pixels"},
    {"drag 100 800 400 200 20", "drag between window pixels over an optional number of frames"},
    {"tap-ui CanvasPopup//ButtonClose", "tap an interface object by hierarchy path, or ROOT//NAME"},
    {"back", "the back key (Escape)"},
    {"screenshot shot.png", "write a picture of the window"},
    {"dump -", "write the state as JSON to a file, or - for the output"},
    {"expect scene == 1", "check a dump value (==, !=, <, <=, >, >=, contains)"},
    {"drag-cat 4 4 6 4", "drag the cat at one grid location to another"},
    {"tap-platform 4 4", "tap the platform at a grid location (opens its box)"},
    {"tap-cloner", "tap the box machine"},
    {"quit", "end the run"},
};

}  // namespace

namespace {

// A fixed set instead of std::isspace, which depends on the locale and is undefined for negative
// char values, as UTF-8 bytes can be. Having '\r' here lets lines with Windows endings trim
// properly.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The line up to its comment. A '#' glued to a word ("Popup#2") or inside quotes is text.
std::string_view StripComment(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // A quote after a backslash does not toggle, so an escaped quote stays inside its string. In
    // expect now == "a # b" # note, the first '#' is kept and the second starts the comment. With
    // an unclosed quote, a later '#' counts as text.
    if (c == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
    if (c == '#' && !quoted && (i == 0 || IsSpace(line[i - 1]))) return line.substr(0, i);
  }
  return line;
}

// Splits off the first word; `rest` keeps the remainder, trimmed.
std::string_view TakeWord(std::string_view& rest) {
  // Trimming first means the word comes back empty only when nothing but spaces is left.
  rest = Trim(rest);
  std::size_t end = 0;
  while (end < rest.size() && !IsSpace(rest[end])) ++end;
  const std::string_view word = rest.substr(0, end);
  // The remainder is trimmed as well, so callers can test rest.empty() for "no more arguments".
  // From "tap-ui  A B" the word is "tap-ui" and rest is "A B", inner spaces intact.
  rest = Trim(rest.substr(end));
  return word;
}

// Takes its view by value, so the caller's text is not consumed. The words returned are not empty,
// which ParseWait relies on when it reads the last character.
std::vector<std::string_view> Words(std::string_view rest) {
  std::vector<std::string_view> words;
  while (!Trim(rest).empty()) words.push_back(TakeWord(rest));
  return words;
}

// The whole text must be used up: "90x" and "12.5" stop early and are refused, and an overflow is
// reported through ec. A minus sign is accepted, so callers check the range themselves.
bool ParseWhole(std::string_view text, std::int64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc{} && ptr == end;
}

// A finite number, at least zero ("nan", "inf" and "-3" are refused).
bool ParseAmount(std::string_view text, double& out) {
  const char* end = text.data() + text.size();
  // The fixed format leaves exponents unread, so "1e3" stops at the 'e' and fails the end check.
  auto [ptr, ec] = std::from_chars(text.data(), end, out, std::chars_format::fixed);
  return !text.empty() && ec == std::errc{} && ptr == end && std::isfinite(out) && out >= 0;
}

ScriptLine Fail(std::string message) {
  ScriptLine line;
  line.kind = ScriptLine::Kind::Error;
  line.error = std::move(message);
  return line;
}

ScriptLine Make(ScriptCommand command) {
  ScriptLine line;
  line.kind = ScriptLine::Kind::Command;
  line.command = std::move(command);
  return line;
}

// Writes out only after both numbers have parsed, so a failure leaves the caller's point as it
// was.
bool ParsePoint(std::string_view x, std::string_view y, engine::Vector2& out) {
  double px = 0, py = 0;
  if (!ParseAmount(x, px) || !ParseAmount(y, py)) return false;
  out = {static_cast<float>(px), static_cast<float>(py)};
  return true;
}

ScriptLine ParseWait(std::string_view rest) {
  const auto words = Words(rest);
  const char* usage = "wait needs a number of frames (wait 90) or of seconds of game time (wait 2.5s)";
  if (words.size() != 1) return Fail(usage);
  ScriptCommand command;
  std::string_view amount = words[0];
  // The last character picks the meaning: "2.5s" becomes 2.5 seconds of game time, "90" becomes 90
  // frames. A lone "s" leaves an empty amount, which ParseAmount refuses.
  if (amount.back() == 's') {
    amount.remove_suffix(1);
    if (!ParseAmount(amount, command.seconds)) return Fail(usage);
    command.type = ScriptCommandType::WaitSeconds;
    return Make(command);
  }
  // ParseWhole lets negatives through, so they are stopped here; 0 frames is accepted.
  if (!ParseWhole(amount, command.frames) || command.frames < 0) return Fail(usage);
  command.type = ScriptCommandType::Wait;
  return Make(command);
}

ScriptLine ParseAdvanceClock(std::string_view rest) {
  const auto words = Words(rest);
  const char* usage = "advance-clock needs a length with a unit: 45s, 90m, 3h or 2d";
  if (words.size() != 1) return Fail(usage);
  const auto span = ScriptParser::ParseDuration(words[0]);
  if (!span) return Fail(usage);
  ScriptCommand command;
  command.type = ScriptCommandType::AdvanceClock;
  command.span = *span;
  return Make(command);
}

ScriptLine ParsePointCommand(ScriptCommandType type, std::string_view name, std::string_view rest) {
  const auto words = Words(rest);
  ScriptCommand command;
  command.type = type;
  // The count is tested first, because the || then keeps words[0] and words[1] from being read
  // when they do not exist.
  if (words.size() != 2 || !ParsePoint(words[0], words[1], command.point))
    return Fail(std::string(name) + " needs X Y in window pixels, e.g. " + std::string(name) + " 270 480");
  return Make(command);
}

// Two points (window pixels or grid locations) and an optional number of frames spent moving.
ScriptLine ParseTwoPoints(ScriptCommandType type, const char* usage, std::string_view rest) {
  const auto words = Words(rest);
  if (words.size() != 4 && words.size() != 5) return Fail(usage);
  ScriptCommand command;
  command.type = type;
  // Set before the optional fifth word is read, which overwrites it. "100 800 400 200" moves over
  // 10 frames; with "20" added it moves over 20.
  command.frames = ScriptCommand::kDefaultDragFrames;
  if (!ParsePoint(words[0], words[1], command.point) || !ParsePoint(words[2], words[3], command.to))
    return Fail(usage);
  // Zero is refused here, unlike in wait: a drag has to spend at least one frame moving.
  if (words.size() == 5 && (!ParseWhole(words[4], command.frames) || command.frames < 1)) return Fail(usage);
  return Make(command);
}

ScriptLine ParseTapPlatform(std::string_view rest) {
  const auto words = Words(rest);
  ScriptCommand command;
  command.type = ScriptCommandType::TapPlatform;
  if (words.size() != 2 || !ParsePoint(words[0], words[1], command.point))
    return Fail("tap-platform needs X Y as a grid location, e.g. tap-platform 4 4");
  return Make(command);
}

ScriptLine ParseTextCommand(ScriptCommandType type, std::string_view name, std::string_view rest,
                            const char* what) {
  if (rest.empty()) return Fail(std::string(name) + " needs " + what);
  ScriptCommand command;
  command.type = type;
  // Everything after the command name is kept as one text, inner spaces and quotes included. The
  // copy is needed because rest points into the caller's line.
  command.text = std::string(rest);
  return Make(command);
}

ScriptLine ParseExpect(std::string_view rest) {
  const char* usage = "expect needs PATH OP VALUE, e.g. expect popups.open contains Quit";
  // Each TakeWord call shortens rest, so path and operator must be taken in this order; what is
  // left is the value. "popups.open contains Quit" gives "popups.open", "contains" and "Quit", and
  // a value with spaces stays whole.
  const std::string_view path = TakeWord(rest);
  const std::string_view opText = TakeWord(rest);
  if (path.empty() || opText.empty() || rest.empty()) return Fail(usage);
  const auto op = ScriptParser::ParseOp(opText);
  if (!op)
    return Fail("expect: unknown comparison '" + std::string(opText) +
                "' (use ==, !=, <, <=, >, >=, contains or !contains)");
  ScriptCommand command;
  command.type = ScriptCommandType::Expect;
  command.path = std::string(path);
  command.op = *op;
  // Quotes stay on, because the comparison reads the value as JSON when it can: "12" in quotes is
  // text, while 12 is a number.
  command.value = std::string(rest);
  return Make(command);
}

ScriptLine ParseBare(ScriptCommandType type, std::string_view name, std::string_view rest) {
  if (!rest.empty()) return Fail(std::string(name) + " takes no arguments");
  ScriptCommand command;
  command.type = type;
  return Make(command);
}

// Read in both directions, by ParseOp from text and by OpText from value. Each text and each value
// appears once, so the two undo each other; a new CompareOp needs a row here to be usable in a
// script.
constexpr std::array<std::pair<std::string_view, CompareOp>, 8> kOps = {{
    {"==", CompareOp::Equal},
    {"!=", CompareOp::NotEqual},
    {"<", CompareOp::Less},
    {"<=", CompareOp::LessOrEqual},
    {">", CompareOp::Greater},
    {">=", CompareOp::GreaterOrEqual},
    {"contains", CompareOp::Contains},
    {"!contains", CompareOp::NotContains},
}};

}  // namespace

ScriptLine ScriptParser::ParseLine(std::string_view line) {
  // Said before anything else: a script saved in the wrong encoding would
  // otherwise fail as an unknown command with unreadable bytes in it.
  if (line.starts_with("\xFF\xFE") || line.starts_with("\xFE\xFF"))
    return Fail("the script is UTF-16 text; save it as UTF-8");
  // Catches UTF-16 without a leading mark, where plain Latin letters carry a zero byte each.
  if (line.find('\0') != std::string_view::npos)
    return Fail("the line holds a NUL byte; scripts are UTF-8 text (UTF-16 is not read)");
  if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);  // the mark some editors put first
  // The comment goes before the line is split, so no argument parser has to deal with one. The
  // UTF-8 mark must already be gone, or it would stick to the first word and hide a '#' at the
  // start of the line.
  std::string_view rest = Trim(StripComment(line));
  // A default ScriptLine has Kind::Empty, so blank and comment-only lines are not errors.
  if (rest.empty()) return {};
  const std::string_view name = TakeWord(rest);
  using T = ScriptCommandType;
  if (name == "wait") return ParseWait(rest);
  if (name == "advance-clock") return ParseAdvanceClock(rest);
  if (name == "pause") return ParseBare(T::Pause, name, rest);
  if (name == "resume") return ParseBare(T::Resume, name, rest);
  if (name == "tap") return ParsePointCommand(T::Tap, name, rest);
  if (name == "press") return ParsePointCommand(T::Press, name, rest);
  if (name == "release") return ParsePointCommand(T::Release, name, rest);
  if (name == "drag")
    return ParseTwoPoints(
        T::Drag, "drag needs X1 Y1 X2 Y2 in window pixels and optionally a number of frames, at least 1",
        rest);
  if (name == "tap-ui")
    return ParseTextCommand(T::TapUi, name, rest,
                            "a hierarchy path such as Canvas/Popup/ButtonClose, or ROOT//NAME");
  if (name == "back") return ParseBare(T::Back, name, rest);
  if (name == "screenshot") return ParseTextCommand(T::Screenshot, name, rest, "a file name");
  if (name == "dump") return ParseTextCommand(T::Dump, name, rest, "a file name, or - for the output");
  if (name == "expect") return ParseExpect(rest);
  if (name == "quit") return ParseBare(T::Quit, name, rest);
  if (name == "drag-cat")
    return ParseTwoPoints(
        T::DragCat,
        "drag-cat needs X1 Y1 X2 Y2 as grid locations and optionally a number of frames, at least 1", rest);
  if (name == "tap-platform") return ParseTapPlatform(rest);
  if (name == "tap-cloner") return ParseBare(T::TapCloner, name, rest);
  return Fail("unknown command '" + std::string(name) + "'");
}

const std::vector<ScriptParser::CommandHelp>& ScriptParser::Commands() { return kCommandHelp; }

std::optional<engine::TimeSpan> ScriptParser::ParseDuration(std::string_view text) {
  // The shortest valid text is one digit and a unit.
  if (text.size() < 2) return std::nullopt;
  const char unit = text.back();
  double amount = 0;
  // The last character is cut off as the unit, whatever it is. "90m" gives 90 and 'm', so 90
  // minutes; "45" gives 4 and '5', which the default case refuses, so a forgotten unit is not
  // taken as seconds.
  if (!ParseAmount(text.substr(0, text.size() - 1), amount)) return std::nullopt;
  switch (unit) {
    case 's':
      return engine::TimeSpan::FromSeconds(amount);
    case 'm':
      return engine::TimeSpan::FromMinutes(amount);
    case 'h':
      return engine::TimeSpan::FromHours(amount);
    case 'd':
      return engine::TimeSpan::FromDays(amount);
    default:
      return std::nullopt;
  }
}

// The match is exact, so "=" or "Contains" yields nothing and ParseExpect reports it.
std::optional<CompareOp> ScriptParser::ParseOp(std::string_view text) {
  for (const auto& [name, op] : kOps)
    if (name == text) return op;
  return std::nullopt;
}

std::string_view ScriptParser::OpText(CompareOp op) {
  for (const auto& [name, value] : kOps)
    if (value == op) return name;
  // Stands in for a value that has no row in the table.
  return "?";
}
