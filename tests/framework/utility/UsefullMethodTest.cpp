/*
 * Pins the exact results of the UsefullMethod helpers: short money and time texts, colour parsing,
 * clamping, layer masks, shuffling and swapping. Many tests walk a table of inputs and expected
 * values, so a new case is usually one more row. Three pieces of state outlive a single call and
 * shape the tests: the array that TimeStringSpecial hands out by reference, the random generator
 * that the shuffle tests seed first, and the installed file logger, which the logging tests remove
 * before they capture the console.
 */
#include "framework/utility/UsefullMethod.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/log/OVLog.h"
#include "support/ConsoleCapture.h"

namespace {

using test::ConsoleCapture;

struct MoneyCase {
  int64_t money;
  const char* text;
};

// The reference money texts, in one table.
TEST(UsefullMethodTest, MoneyString4DigitDesignExamples) {
  // The decimals depend on the digits before the point: one digit gets three, two get two, three
  // or more get one. So 12,346 is 12.346K and gives 12.35K, while 123,456 gives 123.5K. Below
  // 10,000 the full number is shown, with a comma from 1,000 up. The letter is chosen before
  // rounding: 999,999 rounds to 1000.0 and stays 1000K instead of becoming 1M.
  const std::vector<MoneyCase> cases = {
      {1234, "1,234"},       {12'346, "12.35K"}, {120'000, "120K"},  {123'456, "123.5K"},
      {1'500'000, "1.500M"}, {2'000'000, "2M"},  {999'999, "1000K"}, {999, "999"},
      {1000, "1,000"},       {10'000, "10K"},    {10'010, "10.01K"}, {100'060, "100.1K"},
  };
  for (const auto& c : cases) EXPECT_EQ(UsefullMethod::MoneyString4Digit(c.money), c.text) << c.money;
}

// Halves that binary floating point cannot hold exactly, range boundaries and
// the removal of only all-zero fractions.
TEST(UsefullMethodTest, MoneyString4DigitRoundingAndBoundaries) {
  // A fraction is dropped when all its digits are zero, so 12,300,000 keeps its last zero as
  // 12.30M while 12 quadrillion becomes plain 12Q. Rounding can also empty a fraction: 9,999,999
  // is 9.999999M, rounds to 10.000 and prints as 10M. Q is the last letter, so INT64_MAX runs on
  // to four digits before the point.
  const std::vector<MoneyCase> cases = {
      // Halves: 10.045, 100.05, 1.0005 and 1.2345 are stored slightly below
      // the half, 12.345 and 123.45 slightly above; all round away from zero.
      {10'045, "10.05K"},
      {100'050, "100.1K"},
      {1'000'500, "1.001M"},
      {1'234'500, "1.235M"},
      {12'345, "12.35K"},
      {123'450, "123.5K"},
      {1'234'550'000, "1.235B"},
      {123'450'000'000'000, "123.5T"},
      // Just below a half rounds down.
      {12'344, "12.34K"},
      {1'234'499, "1.234M"},
      // Negative and small values are plain numbers.
      {0, "0"},
      {-5, "-5"},
      {-123'456, "-123456"},
      {INT64_MIN, "-9223372036854775808"},
      // Boundaries between the patterns.
      {9'999, "9,999"},
      {99'999, "100K"},
      {100'000, "100K"},
      {1'000'000, "1M"},
      {9'999'999, "10M"},
      {10'000'000, "10M"},
      {12'300'000, "12.30M"},
      {99'999'999, "100M"},
      {100'000'000, "100M"},
      {999'999'999, "1000M"},
      // Each magnitude letter.
      {1'000'000'000, "1B"},
      {2'500'000'000, "2.500B"},
      {1'000'000'000'000, "1T"},
      {45'670'000'000'000, "45.67T"},
      {1'000'000'000'000'000, "1Q"},
      {12'000'000'000'000'000, "12Q"},
      {INT64_MAX, "9223.4Q"},
  };
  for (const auto& c : cases) EXPECT_EQ(UsefullMethod::MoneyString4Digit(c.money), c.text) << c.money;
}

TEST(UsefullMethodTest, TimeStringPadsMinutesAndSeconds) {
  // Hours appear only once there is a full hour, are not padded and do not roll over into days:
  // 90,061 is 25 * 3600 + 61 and gives 25:01:01. Negative input is shown as zero.
  const std::vector<std::pair<int, const char*>> cases = {
      {65, "01:05"},        {3'725, "1:02:05"},   {0, "00:00"},   {59, "00:59"},
      {600, "10:00"},       {3'600, "1:00:00"},   {599, "09:59"}, {3'599, "59:59"},
      {36'000, "10:00:00"}, {90'061, "25:01:01"}, {-5, "00:00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(UsefullMethod::TimeString(seconds), text) << seconds;
}

// The rest below the chosen unit is cut off, not rounded: 7,300 seconds is 2 hours and 100 seconds
// and gives 2 h, and 3,599 gives 59 m although it is one second short of an hour.
TEST(UsefullMethodTest, TimeStringSpecialGivesLargestWholeUnit) {
  struct Case {
    int seconds;
    const char* number;
    const char* unit;
  };
  const std::vector<Case> cases = {
      {7'300, "2", "h"}, {3'600, "1", "h"}, {3'599, "59", "m"}, {60, "1", "m"},
      {59, "59", "s"},   {0, "0", "s"},     {-3, "0", "s"},
  };
  for (const auto& c : cases) {
    // The reference points at storage that the next call overwrites, so both entries are checked
    // before the loop goes on.
    const auto& result = UsefullMethod::TimeStringSpecial(c.seconds);
    EXPECT_EQ(result[0], c.number) << c.seconds;
    EXPECT_EQ(result[1], c.unit) << c.seconds;
  }
}

TEST(UsefullMethodTest, TimeStringSpecialReusesOneSharedArray) {
  auto& first = UsefullMethod::TimeStringSpecial(120);
  // This call replaces the "2" and "m" that the first one left. That is why the checks below find
  // "5" and "s" through the first reference; a caller that needs an earlier result must copy it.
  auto& second = UsefullMethod::TimeStringSpecial(5);
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(&first, &UsefullMethod::TempTimeStringSpecial);
  EXPECT_EQ(first[0], "5");
  EXPECT_EQ(first[1], "s");
}

TEST(UsefullMethodTest, HexToColorReadsChannelsAndOptionalAlpha) {
  struct Case {
    const char* hex;
    engine::Color color;
  };
  // Two hex digits make one channel from 0 to 255, divided by 255: 80 is 128 and 33 is 51. Six
  // digits leave alpha at 1, eight set it, and lower case digits are read as well.
  const std::vector<Case> cases = {
      {"FF000080", {1.0f, 0.0f, 0.0f, 128.0f / 255.0f}},
      {"00FF00", {0.0f, 1.0f, 0.0f, 1.0f}},
      {"336699", {51.0f / 255.0f, 102.0f / 255.0f, 153.0f / 255.0f, 1.0f}},
      {"abcdef00", {171.0f / 255.0f, 205.0f / 255.0f, 239.0f / 255.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    const auto color = UsefullMethod::HexToColor(c.hex);
    EXPECT_FLOAT_EQ(color.r, c.color.r) << c.hex;
    EXPECT_FLOAT_EQ(color.g, c.color.g) << c.hex;
    EXPECT_FLOAT_EQ(color.b, c.color.b) << c.hex;
    EXPECT_FLOAT_EQ(color.a, c.color.a) << c.hex;
  }
}

TEST(UsefullMethodTest, HexToColorBadInputLogsAndGivesWhite) {
  // Without a file logger the lines reach the console, where they are captured.
  Orvane::Framework::OVLog::Uninstall();
  // The rows cover wrong lengths (0, 3, 7 and 9 characters) and six-character texts with a
  // character that is not a hex digit.
  for (const char* bad : {"", "FFF", "FF00000", "#FF0000", "GG0000", "FF00 0", "FF0000801"}) {
    // A fresh capture for each input keeps the count of one warning from including the lines of
    // earlier rows.
    ConsoleCapture console;
    EXPECT_EQ(UsefullMethod::HexToColor(bad), engine::Color::White()) << bad;
    ASSERT_EQ(console.Lines().size(), 1u) << bad;
    EXPECT_EQ(console.Lines()[0].type, engine::LogType::Warning);
    EXPECT_NE(console.Lines()[0].text.find(std::string("\"") + bad + "\""), std::string::npos) << bad;
  }
}

TEST(UsefullMethodTest, CheckValidClampsMinFirstThenMax) {
  struct Case {
    int num, min, max, expected;
  };
  // The last two rows fix the order of the two steps. With max applied first, 1 would stay 1 and
  // then be raised to 10, and 20 would drop to 4 and be raised to 10, so both would give 10
  // instead of 4.
  const std::vector<Case> cases = {
      {7, 0, 5, 5},
      {-2, 0, 5, 0},
      {3, 0, 5, 3},
      {0, 0, 5, 0},
      {5, 0, 5, 5},
      // max below min: raised to min, then lowered to max.
      {1, 10, 4, 4},
      {20, 10, 4, 4},
  };
  for (const auto& c : cases) EXPECT_EQ(UsefullMethod::CheckValid(c.num, c.min, c.max), c.expected);

  struct FloatCase {
    float num, min, max, expected;
  };
  // The float version keeps the same order: in the last row 0 is raised to 1 and then lowered to
  // 0.5.
  const std::vector<FloatCase> floatCases = {
      {7.5f, 0.0f, 5.0f, 5.0f},
      {0.25f, 0.5f, 1.0f, 0.5f},
      {0.75f, 0.5f, 1.0f, 0.75f},
      {0.0f, 1.0f, 0.5f, 0.5f},
  };
  for (const auto& c : floatCases)
    EXPECT_FLOAT_EQ(UsefullMethod::CheckValid(c.num, c.min, c.max), c.expected);
}

TEST(UsefullMethodTest, IsThreeMusketeersMatchesTheStarterCatsAnywhere) {
  // This is a case-sensitive substring match, not a comparison of whole ids. Cat1_10 counts
  // because it contains Cat1_1, and text before or after the match does not matter.
  const std::vector<std::pair<const char*, bool>> cases = {
      {"Cat1_1", true},  {"Cat1_2", true},  {"Cat1_3", true},  {"Cat1_10", true}, {"Skin_Cat1_3_b", true},
      {"Cat1_4", false}, {"Cat2_1", false}, {"cat1_1", false}, {"", false},
  };
  for (const auto& [id, expected] : cases) EXPECT_EQ(UsefullMethod::IsThreeMusketeers(id), expected) << id;
}

TEST(UsefullMethodTest, LayerMasksHaveOneBitPerLayer) {
  EXPECT_EQ(UsefullMethod::LAYER_UI, 32);
  EXPECT_EQ(UsefullMethod::LAYER_Cat, 256);
  EXPECT_EQ(UsefullMethod::LAYER_Box, 512);
  EXPECT_EQ(UsefullMethod::LAYER_Editor, 1024);
  EXPECT_EQ(UsefullMethod::LAYER_Platform, 2048);
  EXPECT_EQ(UsefullMethod::LAYER_TUTORIAL, 4096);
  // The masks share no bits, so adding them equals combining them with a bitwise or: 32 + 256 +
  // 512 is 800.
  EXPECT_EQ(UsefullMethod::Normal_EventLayer, 32 + 256 + 512);
  EXPECT_EQ(UsefullMethod::LAYER_EDITOR_MODE, 1024 + 2048);
}

TEST(UsefullMethodTest, RandomSortKeepsEveryEntryAndFollowsTheSeed) {
  std::vector<int> original(20);
  // Twenty distinct values from 0 to 133, so a lost or doubled entry would show up in the
  // permutation check.
  for (int i = 0; i < 20; ++i) original[static_cast<std::size_t>(i)] = i * 7;

  engine::Random::InitState(42);
  auto first = original;
  auto& returned = UsefullMethod::RandomSort(first);
  // The shuffle works in place and returns its argument, which lets calls be chained.
  EXPECT_EQ(&returned, &first);
  EXPECT_NE(first, original);
  EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), original.begin()));

  // Seeding again rewinds the generator. Without it the second shuffle would carry on from where
  // the first stopped and the orders would not be comparable.
  engine::Random::InitState(42);
  auto second = original;
  UsefullMethod::RandomSort(second);
  EXPECT_EQ(first, second);
}

TEST(UsefullMethodTest, RandomSortWorksOnBytesAndObjects) {
  engine::Random::InitState(7);
  std::vector<uint8_t> bytes = {1, 2, 3, 4, 5, 6, 7, 8};
  UsefullMethod::RandomSort(bytes);
  std::vector<uint8_t> sortedBytes = bytes;
  std::sort(sortedBytes.begin(), sortedBytes.end());
  EXPECT_EQ(sortedBytes, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));

  std::vector<std::any> objects = {std::any(1), std::any(std::string("two")), std::any(3.0)};
  UsefullMethod::RandomSort(objects);
  // std::any has no equality operator, so the surviving entries are told apart by type. A sum of
  // three with one int and one string leaves exactly one double.
  int ints = 0, strings = 0, doubles = 0;
  for (const auto& o : objects) {
    ints += o.type() == typeid(int);
    strings += o.type() == typeid(std::string);
    doubles += o.type() == typeid(double);
  }
  EXPECT_EQ(ints + strings + doubles, 3);
  EXPECT_EQ(ints, 1);
  EXPECT_EQ(strings, 1);

  std::vector<int> empty;
  EXPECT_TRUE(UsefullMethod::RandomSort(empty).empty());
}

// Swapping each entry with any index (rather than Fisher-Yates) makes some
// orders likelier: of the 27 equally likely swap paths over three entries,
// 5 end in each of [1,2,0], [1,0,2] and [0,2,1] and 4 in each of the others.
TEST(UsefullMethodTest, RandomSortHasTheSwapWithAnyBias) {
  engine::Random::InitState(2024);
  // A multiple of 27, so each swap path is expected 1,000 times.
  constexpr int kRuns = 27'000;
  std::map<std::vector<int>, int> counts;
  for (int run = 0; run < kRuns; ++run) {
    std::vector<int> order = {0, 1, 2};
    // The returned reference is used as the key, and the map stores its own copy of the vector
    // when an order first appears.
    ++counts[UsefullMethod::RandomSort(order)];
  }
  const std::map<std::vector<int>, int> pathsPerOrder = {
      {{1, 2, 0}, 5}, {{1, 0, 2}, 5}, {{0, 2, 1}, 5}, {{2, 0, 1}, 4}, {{2, 1, 0}, 4}, {{0, 1, 2}, 4},
  };
  ASSERT_EQ(counts.size(), pathsPerOrder.size());
  for (const auto& [order, paths] : pathsPerOrder) {
    // Expected 4000 or 5000 with a spread of about 65; a uniform shuffle would give 4500.
    EXPECT_NEAR(counts[order], kRuns / 27 * paths, 250) << order[0] << order[1] << order[2];
  }
}

TEST(UsefullMethodTest, ArraySwapSwapsOrLogsBadIndexes) {
  std::vector<int> values = {10, 20, 30};
  UsefullMethod::ArraySwap(values, 0, 2);
  EXPECT_EQ(values, (std::vector<int>{30, 20, 10}));

  Orvane::Framework::OVLog::Uninstall();
  ConsoleCapture console;
  // A negative index, an index equal to the size, and two equal indexes past the end. The last
  // pair shows that the range is checked even when the swap would change nothing.
  for (const auto& [i, j] : std::vector<std::pair<int, int>>{{-1, 0}, {0, 3}, {5, 5}}) {
    UsefullMethod::ArraySwap(values, i, j);
    EXPECT_EQ(values, (std::vector<int>{30, 20, 10}));
  }
  // One line per bad call; the valid swap above ran before the capture began.
  EXPECT_EQ(console.Lines().size(), 3u);
  EXPECT_TRUE(console.Contains("ArraySwap"));
}

}  // namespace
