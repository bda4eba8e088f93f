// Sorting screens into aspect classes, and what each class gives the interface.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/screen/DpiRatioSystem.h"
#include "engine/render/Camera.h"
#include "tests/content/screen/DpiTestSupport.h"

namespace {

using dpi_test::DpiTest;
using dpi_test::Level;

// One screen in pixels with the class it must sort into; the text in what is printed when the row
// fails.
struct ScreenCase {
  int width;
  int height;
  eDPI expected;
  const char* what;
};

// Ratios are height / width in hundredths, worked out by hand.
const std::vector<ScreenCase> kScreens = {
    {1080, 1920, eDPI::DPI_16_9, "16:9 phone, 177.78 -> 178"},
    {720, 1280, eDPI::DPI_16_9, "small 16:9 phone"},
    {1440, 2560, eDPI::DPI_16_9, "large 16:9 phone"},
    {540, 960, eDPI::DPI_16_9, "the desktop window's default size"},
    {1080, 2160, eDPI::DPI_18_9, "18:9, exactly 200"},
    {1440, 2880, eDPI::DPI_18_9, "large 18:9"},
    {1080, 2340, eDPI::DPI_195_90, "19.5:9, 216.67 -> 217"},
    {1080, 2400, eDPI::DPI_195_90, "20:9, 222.22 -> 222"},
    {1440, 3360, eDPI::DPI_21_9, "233.33 -> 233"},
    {1080, 2520, eDPI::DPI_21_9, "21:9, 233.33"},
    {1080, 2700, eDPI::DPI_21_9, "taller than any class, 250"},
    {1536, 2048, eDPI::DPI_4_3, "4:3 tablet, 133.33 -> 133"},
    {1200, 1920, eDPI::DPI_16_10, "16:10 tablet, exactly 160"},
    {800, 1280, eDPI::DPI_16_10, "small 16:10 tablet"},
    {1000, 1000, eDPI::DPI_4_3, "square"},
    {1920, 1080, eDPI::DPI_4_3, "landscape 16:9 falls to the widest class"},
    {2048, 1536, eDPI::DPI_4_3, "landscape tablet"},
    {1, 1, eDPI::DPI_4_3, "the smallest valid screen"},
    // Ratios on a half hundredth round to the even neighbour: at 160.5,
    // 178.5 and 200.5 that keeps the lower class, where rounding half up
    // would move to the next one; 232.5 stays below 233.
    {200, 321, eDPI::DPI_16_10, "160.5 rounds to 160"},
    {200, 357, eDPI::DPI_16_9, "178.5 rounds to 178"},
    {200, 401, eDPI::DPI_18_9, "200.5 rounds to 200"},
    {200, 465, eDPI::DPI_195_90, "232.5 rounds to 232"},
    {200, 267, eDPI::DPI_16_10, "133.5 rounds to 134"},
    {200, 322, eDPI::DPI_16_9, "161 is past 16:10"},
    {1080, 2516, eDPI::DPI_21_9, "232.96 rounds up to 233"},
    {1000, 2004, eDPI::DPI_18_9, "200.4 rounds down to 200"},
    {1000, 1785, eDPI::DPI_16_9, "178.5 rounds to 178"},
    {1000, 1786, eDPI::DPI_18_9, "178.6 rounds to 179"},
};

// Neighbouring rows pin the class limits: 133 is still DPI_4_3 while 134 is DPI_16_10, 160 and 161
// split the next pair, 178 and 179 the one after, 232 and 233 the last. The ends are open: 1920 x
// 1080 gives about 56 and lands in DPI_4_3, and 250 lands in DPI_21_9.
TEST_F(DpiTest, CalculateDPISortsScreensByRatio) {
  for (const auto& c : kScreens) {
    EXPECT_EQ(DpiRatioSystem::CalculateDPI(c.width, c.height), c.expected)
        << c.width << " x " << c.height << ": " << c.what;
  }
  // Both sides are positive in these rows, so an unusual shape such as 1 x 1 or landscape must not
  // trigger the warning.
  EXPECT_EQ(CountLines(Level::Warn, "bad screen size"), 0);
}

// Runs the same table through SetDPI, which takes the size from Camera and stores the class that
// NowDPI reports.
TEST_F(DpiTest, SetDPIReadsTheScreenSizeOfTheWindow) {
  for (const auto& c : kScreens) {
    engine::Camera::SetScreenSize(c.width, c.height);
    // Starting from a class other than the expected one makes a SetDPI that stores nothing fail on
    // each row.
    DpiRatioSystem::dpi = eDPI::DPI_21_9 == c.expected ? eDPI::DPI_4_3 : eDPI::DPI_21_9;
    DpiRatioSystem::SetDPI();
    EXPECT_EQ(DpiRatioSystem::NowDPI(), c.expected) << c.width << " x " << c.height << ": " << c.what;
    EXPECT_EQ(DpiRatioSystem::dpi, c.expected);
  }
}

// A zero or negative side gives no usable ratio, and a zero width would mean dividing by zero.
TEST_F(DpiTest, BadScreenSizeIsLoggedAndGivesSixteenByNine) {
  const std::vector<std::pair<int, int>> bad = {{0, 1920}, {1080, 0}, {0, 0}, {-1080, 1920}, {1080, -1920}};
  for (const auto& [width, height] : bad) {
    EXPECT_EQ(DpiRatioSystem::CalculateDPI(width, height), eDPI::DPI_16_9) << width << " x " << height;
    // The log is not cleared between pairs, so the search uses the prefix and both numbers: a bare
    // "0 x 0" would also match the line for 1080 x 0.
    EXPECT_EQ(
        CountLines(Level::Warn, "bad screen size " + std::to_string(width) + " x " + std::to_string(height)),
        1)
        << width << " x " << height;
  }
}

// Resolution goes by the class in dpi, not by the real screen, so setting dpi is enough and the
// camera size stays untouched.
TEST_F(DpiTest, ResolutionFollowsTheCurrentClass) {
  struct Case {
    eDPI dpi;
    engine::Vector2 resolution;
  };
  const std::vector<Case> cases = {
      {eDPI::DPI_4_3, {1440, 1920}},  {eDPI::DPI_16_10, {1200, 1920}},  {eDPI::DPI_16_9, {1080, 1920}},
      {eDPI::DPI_18_9, {1150, 2300}}, {eDPI::DPI_195_90, {1080, 2340}}, {eDPI::DPI_21_9, {1150, 2686}},
  };
  for (const auto& c : cases) {
    DpiRatioSystem::dpi = c.dpi;
    EXPECT_EQ(DpiRatioSystem::Resolution(), c.resolution) << c.dpi;
  }
  // A class added to DPIresolutions needs a row above, or this count fails.
  EXPECT_EQ(DpiRatioSystem::DPIresolutions.size(), cases.size());
}

TEST_F(DpiTest, UnknownClassGetsTheSixteenByNineResolution) {
  // 150 lies between DPI_4_3 (133) and DPI_16_10 (160); it must not be taken for either neighbour.
  DpiRatioSystem::dpi = static_cast<eDPI>(150);
  EXPECT_EQ(DpiRatioSystem::Resolution(), (engine::Vector2{1080, 1920}));
  EXPECT_EQ(CountLines(Level::Warn, "unknown screen class 150"), 1);
}

TEST(eDPITest, ValuesAreTheRatiosInHundredthsAndNamesAreTheMembers) {
  struct Case {
    eDPI dpi;
    int value;
    const char* name;
  };
  const std::vector<Case> cases = {
      {eDPI::DPI_4_3, 133, "DPI_4_3"},       {eDPI::DPI_16_10, 160, "DPI_16_10"},
      {eDPI::DPI_16_9, 178, "DPI_16_9"},     {eDPI::DPI_18_9, 200, "DPI_18_9"},
      {eDPI::DPI_195_90, 217, "DPI_195_90"}, {eDPI::DPI_21_9, 233, "DPI_21_9"},
  };
  for (const auto& c : cases) {
    // The numbers are rounded ratios: 16/9 is 177.78 and becomes 178, 19.5/9 is 216.67 and becomes
    // 217, 21/9 is 233.33 and becomes 233.
    EXPECT_EQ(static_cast<int>(c.dpi), c.value) << c.name;
    EXPECT_EQ(ToName(c.dpi), c.name);
  }
  EXPECT_EQ(ToName(static_cast<eDPI>(150)), "");
}

}  // namespace
