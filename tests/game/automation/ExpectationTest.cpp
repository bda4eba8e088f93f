/*
 * Checks how one expectation, made of a path, an operator and a value text, is judged against a
 * JSON dump. The path is followed to a value in the dump, and the type found there decides how the
 * expected text is read and compared. The result is passed, failed or error: failed means the
 * comparison was valid but untrue, error means that it could not be made. Scripts exit differently
 * for the two, so the tables pin that boundary as closely as the comparisons themselves.
 */
#include "game/automation/Expectation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Status = ExpectResult::Status;
using Op = CompareOp;

// A dump shaped like the game's, with every kind of JSON value in it.
constexpr const char* kDump = R"({
  "frame": 90,
  "now": "2026-12-25T09:00:02+08:00",
  "scene": 1,
  "popups": {"open": ["Quit", "Setting"], "queued": []},
  "counters": {"money": 9007199254740993, "exp": 2.5, "freeGem": -3},
  "tutorial": {"step": "None", "tips": []},
  "field": {"at": {"3_4": {"cat": "cat_01", "box": null, "plate": 2}}, "free": 7},
  "boosts": {"run2X": true},
  "levels": [1, 2, 3]
})";

// One row of a table, always checked against kDump.
struct Case {
  const char* path;
  Op op;
  const char* value;
  Status status;
};

void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const ExpectResult result = Expectation::Check(kDump, c.path, c.op, c.value);
    // A mismatch does not stop the loop, so one run shows all the wrong rows, each with its path,
    // operator number and message.
    EXPECT_EQ(result.status, c.status)
        << c.path << " op " << static_cast<int>(c.op) << " " << c.value << ": " << result.message;
  }
}

TEST(ExpectationTest, NumbersCompareAsNumbers) {
  // A fraction in the expected text is fine for a whole number: 1 equals 1.0, and 90 is not at
  // most 89.5. The money value is 2^53 + 1, which a double would round to 2^53; the check for
  // greater would then fail.
  RunCases({
      {"scene", Op::Equal, "1", Status::Passed},
      {"scene", Op::Equal, "1.0", Status::Passed},
      {"scene", Op::Equal, "2", Status::Failed},
      {"scene", Op::NotEqual, "2", Status::Passed},
      {"frame", Op::Greater, "89", Status::Passed},
      {"frame", Op::Greater, "90", Status::Failed},
      {"frame", Op::GreaterOrEqual, "90", Status::Passed},
      {"frame", Op::LessOrEqual, "89.5", Status::Failed},
      // Text order would put "90" after "100".
      {"frame", Op::Less, "100", Status::Passed},
      {"counters.exp", Op::Greater, "2", Status::Passed},
      {"counters.exp", Op::Less, "2.6", Status::Passed},
      {"counters.freeGem", Op::Less, "0", Status::Passed},
      {"counters.freeGem", Op::Greater, "-4", Status::Passed},
      // Past 2^53 the integers still compare exactly.
      {"counters.money", Op::Equal, "9007199254740993", Status::Passed},
      {"counters.money", Op::Greater, "9007199254740992", Status::Passed},
      {"field.at.3_4.plate", Op::Equal, "2", Status::Passed},
      {"field.free", Op::GreaterOrEqual, "7", Status::Passed},
  });
}

TEST(ExpectationTest, StringsCompareAsText) {
  // Quotes around the expected text are optional for a string, and case matters. The timestamps
  // have a fixed width and the same offset, so their text order is also their order in time.
  RunCases({
      {"tutorial.step", Op::Equal, "None", Status::Passed},
      {"tutorial.step", Op::Equal, "\"None\"", Status::Passed},
      {"tutorial.step", Op::Equal, "none", Status::Failed},
      {"tutorial.step", Op::NotEqual, "Step1", Status::Passed},
      {"now", Op::Contains, "2026-12-25T09", Status::Passed},
      {"now", Op::Contains, "2026-12-24", Status::Failed},
      {"now", Op::NotContains, "2026-12-24", Status::Passed},
      {"now", Op::Greater, "2026-12-24T23:59:59+08:00", Status::Passed},
      {"now", Op::Less, "2026-12-24T23:59:59+08:00", Status::Failed},
      // Text that reads as a number is still compared as text with a string.
      {"field.at.3_4.cat", Op::Contains, "01", Status::Passed},
  });
}

TEST(ExpectationTest, ArraysContainEqualElements) {
  // On an array, contains looks for an equal element, not for part of one: Qui does not match
  // Quit, whereas on a string it would. Equality of whole arrays depends on the order of the
  // elements. A number in the path is an index counted from zero.
  RunCases({
      {"popups.open", Op::Contains, "Quit", Status::Passed},
      {"popups.open", Op::Contains, "Qui", Status::Failed},
      {"popups.open", Op::NotContains, "Shop", Status::Passed},
      {"popups.open", Op::NotContains, "Setting", Status::Failed},
      {"popups.queued", Op::Contains, "Quit", Status::Failed},
      {"levels", Op::Contains, "2", Status::Passed},
      {"levels", Op::Contains, "2.0", Status::Passed},
      {"levels", Op::Contains, "4", Status::Failed},
      // An element of another type is simply not equal.
      {"levels", Op::Contains, "two", Status::Failed},
      {"levels", Op::Equal, "[1,2,3]", Status::Passed},
      {"levels", Op::Equal, "[3,2,1]", Status::Failed},
      {"popups.queued", Op::Equal, "[]", Status::Passed},
      {"popups.open.0", Op::Equal, "Quit", Status::Passed},
      {"popups.open.1", Op::Equal, "Setting", Status::Passed},
  });
}

TEST(ExpectationTest, FlagsAndNull) {
  // Null can be compared for equality with any text. An empty box is simply not GiftBox, so a
  // script may check for it before it has appeared.
  RunCases({
      {"boosts.run2X", Op::Equal, "true", Status::Passed},
      {"boosts.run2X", Op::NotEqual, "true", Status::Failed},
      {"boosts.run2X", Op::Equal, "false", Status::Failed},
      {"field.at.3_4.box", Op::Equal, "null", Status::Passed},
      // A state that is not there yet is a failed check, not a broken script.
      {"field.at.3_4.box", Op::Equal, "GiftBox", Status::Failed},
      {"field.at.3_4.box", Op::NotEqual, "GiftBox", Status::Passed},
  });
}

TEST(ExpectationTest, PathsThatMatchNothingAreErrors) {
  // Each row breaks the path in another way: an unknown name at the top or further down, index 2
  // in an array of two, a name used as an index, a step into a number, an empty part, and an empty
  // path. Not equal is no way around this, since the path is resolved before the comparison.
  RunCases({
      {"popup", Op::Equal, "1", Status::Error},
      {"popups.opened", Op::Contains, "Quit", Status::Error},
      {"popups.open.2", Op::Equal, "Quit", Status::Error},
      {"popups.open.x", Op::Equal, "Quit", Status::Error},
      {"scene.index", Op::Equal, "1", Status::Error},
      {"popups..open", Op::Contains, "Quit", Status::Error},
      {"", Op::Equal, "1", Status::Error},
  });
  const ExpectResult result = Expectation::Check(kDump, "popups.opened", Op::Contains, "Quit");
  EXPECT_NE(result.message.find("popups.opened"), std::string::npos) << result.message;
  // Says what is there instead, so the script's author sees the right name.
  EXPECT_NE(result.message.find("open, queued"), std::string::npos) << result.message;
}

TEST(ExpectationTest, TypeMismatchesAreErrors) {
  // The expected text has to suit the type found. Quotes force a string, so a quoted 1 does not
  // match the number 1, and a flag accepts neither 1 nor an ordering. Greater and less need a
  // number or a string, and contains does not search the keys of an object.
  RunCases({
      {"scene", Op::Equal, "Main", Status::Error},
      {"scene", Op::Equal, "\"1\"", Status::Error},
      {"scene", Op::Contains, "1", Status::Error},
      {"boosts.run2X", Op::Equal, "1", Status::Error},
      {"boosts.run2X", Op::Greater, "false", Status::Error},
      {"levels", Op::Greater, "1", Status::Error},
      {"popups", Op::Contains, "open", Status::Error},
      {"popups", Op::Equal, "[]", Status::Error},
      {"field.at.3_4.box", Op::Less, "1", Status::Error},
  });
  const ExpectResult result = Expectation::Check(kDump, "scene", Op::Equal, "Main");
  // The message names the type and the value found, which tells the script's author what to
  // compare with.
  EXPECT_NE(result.message.find("number 1"), std::string::npos) << result.message;
}

TEST(ExpectationTest, AFailureShowsWhatWasFound) {
  struct MessageCase {
    const char* path;
    Op op;
    const char* value;
    const char* found;
  };
  // Values are shown as compact JSON, so strings keep their quotes and the text None cannot be
  // mistaken for null.
  for (const MessageCase& c :
       {MessageCase{"scene", Op::Equal, "0", "found 1"},
        MessageCase{"popups.open", Op::Contains, "Shop", R"(found ["Quit","Setting"])"},
        MessageCase{"tutorial.step", Op::Equal, "Step1", R"(found "None")"}}) {
    const ExpectResult result = Expectation::Check(kDump, c.path, c.op, c.value);
    // The status comes first because an error would carry a different kind of message.
    ASSERT_EQ(result.status, Status::Failed) << c.path;
    EXPECT_NE(result.message.find(c.found), std::string::npos) << result.message;
    EXPECT_NE(result.message.find(c.path), std::string::npos) << result.message;
  }
}

TEST(ExpectationTest, ADumpThatIsNotJsonIsAnError) {
  // Broken input comes back as a status like any other, so the caller needs no exception handling
  // for it.
  EXPECT_EQ(Expectation::Check("{not json", "scene", Op::Equal, "1").status, Status::Error);
}

}  // namespace
