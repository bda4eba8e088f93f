/*
 * Feeds single script lines to ScriptParser and checks what comes back: an empty line, a command
 * with its arguments, or an error text. Most tests walk a table of inputs and expected results, so
 * a new command or rule is usually one more row. ParseLine is covered first, for good, blank and
 * bad lines. The smaller ParseDuration and ParseOp, which return an empty optional on bad text,
 * are then called directly. No state is shared between calls, so rows can be reordered freely.
 */
#include "game/automation/ScriptParser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using T = ScriptCommandType;
using Kind = ScriptLine::Kind;

TEST(ScriptParserTest, ReadsEveryCommandWithItsArguments) {
  struct Case {
    std::string line;
    T type;
    // Looks only at the fields its command fills; null for commands without arguments, where the
    // type is all there is to compare.
    std::function<void(const ScriptCommand&)> check;
  };
  // The form of an argument can choose the type: "wait 90" counts frames, while "wait 3s" becomes
  // WaitSeconds with 3.0. Text arguments run to the end of the line, so "Popup Canvas/Quit/Button
  // Yes" keeps its inner spaces. Quotes around an expected value stay part of the value. The
  // "quit\r" row covers files with Windows line ends.
  const std::vector<Case> cases = {
      {"wait 90", T::Wait, [](const ScriptCommand& c) { EXPECT_EQ(c.frames, 90); }},
      {"wait 0", T::Wait, [](const ScriptCommand& c) { EXPECT_EQ(c.frames, 0); }},
      {"wait 2.5s", T::WaitSeconds, [](const ScriptCommand& c) { EXPECT_DOUBLE_EQ(c.seconds, 2.5); }},
      {"wait 3s", T::WaitSeconds, [](const ScriptCommand& c) { EXPECT_DOUBLE_EQ(c.seconds, 3.0); }},
      {"advance-clock 90m", T::AdvanceClock,
       [](const ScriptCommand& c) { EXPECT_EQ(c.span, engine::TimeSpan::FromMinutes(90)); }},
      {"pause", T::Pause, nullptr},
      {"resume", T::Resume, nullptr},
      {"tap 270 480", T::Tap,
       [](const ScriptCommand& c) {
         // The extra parentheses are needed: the preprocessor would otherwise split the macro's
         // arguments at the comma inside the braces.
         EXPECT_EQ(c.point, (engine::Vector2{270, 480}));
       }},
      {"press 10.5 20", T::Press,
       [](const ScriptCommand& c) {
         // 10.5 has an exact float value, so plain equality works here; a number such as 10.1
         // could differ by rounding.
         EXPECT_EQ(c.point, (engine::Vector2{10.5f, 20}));
       }},
      {"release 0 960", T::Release,
       [](const ScriptCommand& c) {
         // Zero is a valid coordinate, while the refusal table below turns -1 away.
         EXPECT_EQ(c.point, (engine::Vector2{0, 960}));
       }},
      {"drag 10 20 30 40", T::Drag,
       [](const ScriptCommand& c) {
         EXPECT_EQ(c.point, (engine::Vector2{10, 20}));
         EXPECT_EQ(c.to, (engine::Vector2{30, 40}));
         // The fifth number is optional; without it the default applies, and the next row shows
         // that a given 3 replaces it.
         EXPECT_EQ(c.frames, ScriptCommand::kDefaultDragFrames);
       }},
      {"drag 10 20 30 40 3", T::Drag, [](const ScriptCommand& c) { EXPECT_EQ(c.frames, 3); }},
      {"drag-cat 4 4 6 4", T::DragCat,
       [](const ScriptCommand& c) {
         EXPECT_EQ(c.point, (engine::Vector2{4, 4}));
         EXPECT_EQ(c.to, (engine::Vector2{6, 4}));
         EXPECT_EQ(c.frames, ScriptCommand::kDefaultDragFrames);
       }},
      {"drag-cat 4 4 6 4 20", T::DragCat, [](const ScriptCommand& c) { EXPECT_EQ(c.frames, 20); }},
      {"tap-platform 6 2", T::TapPlatform,
       [](const ScriptCommand& c) {
         EXPECT_EQ(c.point, (engine::Vector2{6, 2}));
       }},
      {"tap-cloner", T::TapCloner, nullptr},
      {"tap-ui Popup Canvas/Quit/Button Yes", T::TapUi,
       [](const ScriptCommand& c) { EXPECT_EQ(c.text, "Popup Canvas/Quit/Button Yes"); }},
      {"back", T::Back, nullptr},
      {"screenshot out/main screen.png", T::Screenshot,
       [](const ScriptCommand& c) { EXPECT_EQ(c.text, "out/main screen.png"); }},
      {"dump -", T::Dump, [](const ScriptCommand& c) { EXPECT_EQ(c.text, "-"); }},
      {"expect popups.open contains Quit", T::Expect,
       [](const ScriptCommand& c) {
         // The line splits into path, operator and value: here "popups.open", "contains" and
         // "Quit".
         EXPECT_EQ(c.path, "popups.open");
         EXPECT_EQ(c.op, CompareOp::Contains);
         EXPECT_EQ(c.value, "Quit");
       }},
      {"expect now !contains 2026-12-25T09", T::Expect,
       [](const ScriptCommand& c) {
         EXPECT_EQ(c.op, CompareOp::NotContains);
         // The value stays as written, even when it looks like part of a date, so "contains"
         // checks can use prefixes.
         EXPECT_EQ(c.value, "2026-12-25T09");
       }},
      {"expect record.AppVersion == \"1.0 beta\"", T::Expect,
       [](const ScriptCommand& c) { EXPECT_EQ(c.value, "\"1.0 beta\""); }},
      {"expect counters.money >= 1500", T::Expect,
       [](const ScriptCommand& c) { EXPECT_EQ(c.op, CompareOp::GreaterOrEqual); }},
      {"quit", T::Quit, nullptr},
      // Spacing and trailing comments do not matter.
      {"   wait\t12   # let the popup settle", T::Wait,
       [](const ScriptCommand& c) { EXPECT_EQ(c.frames, 12); }},
      // A '#' inside a word or inside quotes is text, not a comment.
      {"tap-ui Canvas/Item#2", T::TapUi, [](const ScriptCommand& c) { EXPECT_EQ(c.text, "Canvas/Item#2"); }},
      {"expect record.AppVersion == \"a #1\" # note", T::Expect,
       [](const ScriptCommand& c) { EXPECT_EQ(c.value, "\"a #1\""); }},
      {"quit\r", T::Quit, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ScriptLine parsed = ScriptParser::ParseLine(c.line);
    // Stops at the first row that is not a command, since its type and arguments would mean
    // nothing; the parser's error goes into the failure message.
    ASSERT_EQ(parsed.kind, Kind::Command) << parsed.error;
    EXPECT_EQ(parsed.command.type, c.type);
    // An empty std::function tests false, and calling one would throw std::bad_function_call.
    if (c.check) c.check(parsed.command);
  }
}

TEST(ScriptParserTest, BlankAndCommentLinesHoldNothing) {
  // "#wait 5" shows that a comment needs no space after its '#', and that a command behind it is
  // not read.
  for (const char* line : {"", "   ", "\t", "# a comment", "   # indented comment", "#wait 5"}) {
    const ScriptLine parsed = ScriptParser::ParseLine(line);
    EXPECT_EQ(parsed.kind, Kind::Empty) << "'" << line << "'";
  }
}

TEST(ScriptParserTest, RefusesBadLinesNamingTheCommand) {
  struct Case {
    std::string line;
    // A part of the expected message, so the rest of the wording can change without breaking the
    // row.
    std::string mentions;
  };
  // Names are case-sensitive, so "Wait" is unknown. Plain waits need a whole number: "wait 1.5"
  // fails though "wait 2.5s" is fine. "nans" and "infs" end in the unit, but what is left, "nan"
  // or "inf", is no usable time even though common number readers accept it. A drag needs at least
  // one whole frame, so 0 and 2.5 fail. In "dump # nothing" the comment is dropped first, which
  // leaves no argument.
  const std::vector<Case> cases = {
      {"frobnicate 3", "unknown command 'frobnicate'"},
      {"Wait 5", "unknown command 'Wait'"},
      {"wait", "wait needs"},
      {"wait 1.5", "wait needs"},
      {"wait -3", "wait needs"},
      {"wait s", "wait needs"},
      {"wait 5 6", "wait needs"},
      {"wait nans", "wait needs"},
      {"wait infs", "wait needs"},
      {"advance-clock", "advance-clock needs"},
      {"advance-clock 90", "advance-clock needs"},
      {"advance-clock 3w", "advance-clock needs"},
      {"advance-clock -2d", "advance-clock needs"},
      {"pause now", "pause takes no arguments"},
      {"back 1", "back takes no arguments"},
      {"tap 10", "tap needs X Y"},
      {"tap ten 20", "tap needs X Y"},
      {"tap -1 20", "tap needs X Y"},
      {"press 1 2 3", "press needs X Y"},
      {"release", "release needs X Y"},
      {"drag 1 2 3", "drag needs"},
      {"drag 1 2 3 4 0", "drag needs"},
      {"drag 1 2 3 4 2.5", "drag needs"},
      {"drag-cat 4 4 6", "drag-cat needs"},
      {"drag-cat 4 4 6 4 0", "drag-cat needs"},
      {"tap-platform 4", "tap-platform needs X Y"},
      {"tap-platform four 4", "tap-platform needs X Y"},
      {"tap-cloner now", "tap-cloner takes no arguments"},
      {"tap-ui", "tap-ui needs"},
      {"screenshot   ", "screenshot needs"},
      {"dump # nothing", "dump needs"},
      {"expect scene ==", "expect needs"},
      {"expect scene", "expect needs"},
      {"expect scene = 1", "unknown comparison '='"},
  };
  for (const Case& c : cases) {
    const ScriptLine parsed = ScriptParser::ParseLine(c.line);
    EXPECT_EQ(parsed.kind, Kind::Error) << c.line;
    // The message must name the command or operator at fault, because a script's writer sees this
    // text and not the parser's state.
    EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << c.line << " -> " << parsed.error;
  }
}

TEST(ScriptParserTest, DurationsTakeEveryUnitAndDecimals) {
  struct Case {
    std::string text;
    engine::TimeSpan span;
  };
  // Expected spans are built from ticks, so the comparison is exact: "1.5h" must equal 90 minutes
  // and "0.5s" half a second's ticks. Zero is a valid duration.
  const std::vector<Case> cases = {
      {"45s", engine::TimeSpan::FromTicks(45 * engine::TimeSpan::TicksPerSecond)},
      {"90m", engine::TimeSpan::FromTicks(90 * engine::TimeSpan::TicksPerMinute)},
      {"3h", engine::TimeSpan::FromTicks(3 * engine::TimeSpan::TicksPerHour)},
      {"2d", engine::TimeSpan::FromTicks(2 * engine::TimeSpan::TicksPerDay)},
      {"1.5h", engine::TimeSpan::FromTicks(90 * engine::TimeSpan::TicksPerMinute)},
      {"0.5s", engine::TimeSpan::FromTicks(engine::TimeSpan::TicksPerSecond / 2)},
      {"0d", engine::TimeSpan::Zero()},
  };
  for (const Case& c : cases) {
    const auto span = ScriptParser::ParseDuration(c.text);
    // Must hold before the optional is dereferenced on the next line.
    ASSERT_TRUE(span) << c.text;
    EXPECT_EQ(*span, c.span) << c.text;
  }
  // A duration is one plain number directly followed by one unit: no sign, no space, no exponent,
  // and nothing after the unit letter.
  for (const char* bad : {"", "h", "5", "5x", "5 h", "-1h", "1e3s", "2dd", "d2"})
    EXPECT_FALSE(ScriptParser::ParseDuration(bad)) << bad;
}

TEST(ScriptParserTest, OperatorsReadBackAsWritten) {
  // Text to operator and back must give the same text, which also catches two operators mapped to
  // one value.
  for (const char* text : {"==", "!=", "<", "<=", ">", ">=", "contains", "!contains"}) {
    const auto op = ScriptParser::ParseOp(text);
    ASSERT_TRUE(op) << text;
    EXPECT_EQ(ScriptParser::OpText(*op), text);
  }
  // Neither a swapped "=<" nor a capital letter is forgiven.
  EXPECT_FALSE(ScriptParser::ParseOp("=<"));
  EXPECT_FALSE(ScriptParser::ParseOp("Contains"));
}

}  // namespace
