// The fitting table: which thresholds each class has, sample rows, and the
// properties every row must have for the art to line up.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/screen/DpiData.h"
#include "tests/content/screen/DpiTestSupport.h"

namespace {

using dpi_test::DpiTest;
using dpi_test::ExpectFitting;
using dpi_test::Level;

const std::vector<eDPI> kAllClasses = {eDPI::DPI_4_3,  eDPI::DPI_16_10,  eDPI::DPI_16_9,
                                       eDPI::DPI_18_9, eDPI::DPI_195_90, eDPI::DPI_21_9};

std::vector<int> Thresholds(eDPI dpi) {
  std::vector<int> levels;
  for (const auto& [level, value] : DpiData::GetAdjValue(dpi)) levels.push_back(level);
  return levels;
}

TEST(DpiDataTest, EachClassHasItsLevelThresholds) {
  const std::vector<int> common = {1, 5, 8, 12, 16, 21, 26, 32};
  EXPECT_EQ(Thresholds(eDPI::DPI_16_9), common);
  EXPECT_EQ(Thresholds(eDPI::DPI_16_10), common);
  EXPECT_EQ(Thresholds(eDPI::DPI_195_90), common);
  EXPECT_EQ(Thresholds(eDPI::DPI_21_9), common);
  // The narrowest screens take an extra early step; 18:9 stops at 26.
  EXPECT_EQ(Thresholds(eDPI::DPI_4_3), (std::vector<int>{1, 2, 5, 8, 12, 16, 21, 26, 32}));
  EXPECT_EQ(Thresholds(eDPI::DPI_18_9), (std::vector<int>{1, 5, 8, 12, 16, 21, 26}));
  EXPECT_EQ(DpiData::DPIAdjs.size(), kAllClasses.size());
}

TEST(DpiDataTest, SampleRowsHoldTheirSixValues) {
  struct Case {
    eDPI dpi;
    int level;
    AdjustValue want;
  };
  const std::vector<Case> cases = {
      {eDPI::DPI_16_9, 1, {18, {28.8f, 38.4f}, {0, -1.25f, 0}, {0, -12.5f}, {15, 2.5f}, 1}},
      {eDPI::DPI_16_9, 16, {30, {45, 60}, {-6.35f, -6.8f, 0}, {0, -17.5f}, {26, 2.5f}, 0.8f}},
      {eDPI::DPI_16_9, 32, {36, {56.25f, 75}, {-9.6f, -11.5f, 0}, {0, -21.5f}, {31, 2.5f}, 0.6f}},
      {eDPI::DPI_4_3, 1, {14.2f, {22.5f, 30}, {0, 0.65f, 0}, {0, -10.2f}, {16, 2.5f}, 1}},
      {eDPI::DPI_4_3, 2, {15.2f, {24, 32}, {0, -0.2f, 0}, {0, -10.7f}, {16, 2.5f}, 1}},
      {eDPI::DPI_4_3, 32, {34.2f, {52.5f, 70}, {-9.5f, -9.8f, 0}, {0, -20.6f}, {33, 2.5f}, 0.7f}},
      {eDPI::DPI_18_9, 1, {20.2f, {31.5f, 42}, {0, -2.5f, 0}, {0, -13.2f}, {16, 2.5f}, 1}},
      {eDPI::DPI_18_9, 21, {32.5f, {54, 72}, {-6.4f, -9.7f, 0}, {0, -20.8f}, {26, 2.5f}, 0.8f}},
      {eDPI::DPI_18_9, 26, {39, {63, 84}, {-9.6f, -12.6f, 0}, {0, -23.6f}, {31, 2.5f}, 0.75f}},
      {eDPI::DPI_16_10, 1, {17.2f, {28.8f, 38.4f}, {0, -1.3f, 0}, {0, -11.4f}, {16, 1.93f}, 1}},
      {eDPI::DPI_16_10, 16, {28, {42, 56}, {-6.35f, -5.7f, 0}, {0, -16.8f}, {27, 3}, 0.8f}},
      {eDPI::DPI_16_10, 32, {36, {54, 72}, {-9.5f, -9.8f, 0}, {0, -20.55f}, {31, 3}, 0.65f}},
      {eDPI::DPI_195_90, 1, {21.2f, {33, 44}, {0, -2.55f, 0}, {0, -12.8f}, {16, 2}, 1}},
      {eDPI::DPI_195_90, 21, {36, {54, 72}, {-6.35f, -9.25f, 0}, {0, -19.95f}, {26, 2.5f}, 0.6f}},
      {eDPI::DPI_195_90, 32, {43.2f, {66, 88}, {-9.6f, -13.25f, 0}, {0, -23.65f}, {31, 2.5f}, 0.6f}},
      {eDPI::DPI_21_9, 1, {22.2f, {36, 48}, {0, -2.55f, 0}, {0, -14}, {16, 2.5f}, 1}},
      {eDPI::DPI_21_9, 12, {30.5f, {48, 64}, {-3.2f, -8.4f, 0}, {0, -18.95f}, {21, 2.5f}, 0.85f}},
      {eDPI::DPI_21_9, 32, {45.5f, {66, 88}, {-9.6f, -14, 0}, {0, -24.55f}, {31, 2.5f}, 0.6f}},
  };
  for (const auto& c : cases) {
    const auto& rows = DpiData::GetAdjValue(c.dpi);
    auto found = rows.find(c.level);
    const std::string what = std::string(ToName(c.dpi)) + " level " + std::to_string(c.level);
    ASSERT_NE(found, rows.end()) << what;
    ExpectFitting(found->second, c.want, what);
  }
}

// Properties of the art every row must keep: the background is a 3:4 picture
// drawn whole, everything sits in the z = 0 plane and on the centre line,
// the floor is under the tower root, and as the level rises the tower root
// moves left (the tower widens to the right), the floor widens and the
// income labels shrink or stay.
TEST(DpiDataTest, EveryRowFitsTheArt) {
  int rows = 0;
  for (eDPI dpi : kAllClasses) {
    const AdjustValue* previous = nullptr;
    for (const auto& [level, v] : DpiData::GetAdjValue(dpi)) {
      ++rows;
      const std::string what = std::string(ToName(dpi)) + " level " + std::to_string(level);
      EXPECT_GT(v.CameraSize, 0) << what;
      EXPECT_NEAR(v.BackSize.x * 4, v.BackSize.y * 3, 1e-3) << what << ": background not 3:4";
      EXPECT_EQ(v.localPosition.z, 0) << what;
      EXPECT_EQ(v.WoodLocPosition.x, 0) << what;
      EXPECT_LT(v.WoodLocPosition.y, v.localPosition.y) << what << ": floor above the tower root";
      EXPECT_GT(v.WoodSize.x, 0) << what;
      EXPECT_GT(v.WoodSize.y, 0) << what;
      EXPECT_GT(v.MoneyScale, 0) << what;
      EXPECT_LE(v.MoneyScale, 1) << what;
      if (previous) {
        EXPECT_LE(v.localPosition.x, previous->localPosition.x) << what;
        EXPECT_GE(v.WoodSize.x, previous->WoodSize.x) << what;
        EXPECT_LE(v.MoneyScale, previous->MoneyScale) << what;
        EXPECT_GE(v.BackSize.y, previous->BackSize.y) << what;
      }
      previous = &v;
    }
  }
  EXPECT_EQ(rows, 48);
}

TEST_F(DpiTest, UnknownClassHasNoFittings) {
  EXPECT_TRUE(DpiData::GetAdjValue(static_cast<eDPI>(150)).empty());
  EXPECT_EQ(CountLines(Level::Warn, "no fittings for screen class 150"), 1);
}

}  // namespace
