// The wheels' angle draw: the distribution of areas, the angle inside each area, the sector the wheel
// reads from a final angle, and the ad wheel's one table of amounts.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "game/daily/wheel/AdWheelPrizes.h"
#include "game/daily/wheel/LuckyWheelPrizes.h"
#include "game/daily/wheel/WheelAngle.h"
#include "game/daily/wheel/WheelProbability.h"
#include "support/ConsoleCapture.h"

namespace {

// Checks the path from weights to a won sector: a weighted draw picks an area, the area gives a
// whole angle, and the angle is read back as a sector. Areas count from 1 and sectors from 0, with
// area 0 meaning that nothing was drawn, so area n stops in sector n - 1. The draws share one
// global random generator, which the fixture seeds before each of its tests. The remaining tests
// need no random numbers and cover angle arithmetic and the prize tables that link a sector, its
// amount and the gift saved for it.
class WheelProbabilityTest : public ::testing::Test {
 protected:
  // A fixed seed makes the sampled shares repeat from run to run, so a bound that holds once does
  // not fail later by bad luck.
  void SetUp() override { engine::Random::InitState(7); }
  test::ConsoleCapture console;  // the draw writes "Area n" lines
};

TEST_F(WheelProbabilityTest, TheLuckyWheelsWeightsSumToTheCheckerLength) {
  int sum = 0;
  for (const RewardItemAwardWeight& w : WheelProbability::LuckyWheelWeights()) sum += w.weight;
  EXPECT_EQ(sum, WheelProbability::CheckerLenght);
}

TEST_F(WheelProbabilityTest, AreasAreDrawnInProportionToTheirWeights) {
  constexpr int kDraws = 200000;
  // Seven slots for the areas 0 to 6; slot 0 collects draws without a result and must stay empty.
  std::array<int, 7> counts{};
  const auto weights = WheelProbability::LuckyWheelWeights();
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(WheelProbability::PickArea(weights))];
  EXPECT_EQ(counts[0], 0);
  for (const RewardItemAwardWeight& w : weights) {
    const double expected = static_cast<double>(w.weight) / WheelProbability::CheckerLenght;
    const double seen = static_cast<double>(counts[static_cast<std::size_t>(w.index + 1)]) / kDraws;
    // Four standard deviations of a binomial share.
    EXPECT_NEAR(seen, expected, 4 * std::sqrt(expected * (1 - expected) / kDraws) + 1e-4)
        << "area " << w.index + 1;
  }
}

TEST_F(WheelProbabilityTest, EveryDrawnAngleIsAWholeDegreeInsideItsAreaAndStopsInThatSector) {
  for (int area = 1; area <= 6; ++area) {
    for (int i = 0; i < 2000; ++i) {
      const float angle = WheelProbability::AngleInArea(area);
      ASSERT_EQ(angle, std::floor(angle));
      ASSERT_GE(angle, 0);
      // 360 is allowed here, although a resting wheel stays below it: it belongs to sector 0, as 0
      // does.
      ASSERT_LE(angle, 360);
      ASSERT_EQ(WheelAngle::SectorOf(static_cast<int>(angle)), area - 1)
          << "area " << area << " angle " << angle;
    }
  }
}

// Area 1 is sector 0, which lies across the zero mark: 339 to 360 and 0 to 22. With an even split
// each side gets about 500 of 1000 draws with a deviation near 16, so 400 leaves ample room.
TEST_F(WheelProbabilityTest, AreaOneDrawsOnBothSidesOfZero) {
  int low = 0, high = 0;
  for (int i = 0; i < 1000; ++i) (WheelProbability::AngleInArea(1) <= 18 ? low : high)++;
  EXPECT_GT(low, 400);
  EXPECT_GT(high, 400);
}

TEST_F(WheelProbabilityTest, AnAreaOutsideOneToSixAndAnEmptyListGiveZero) {
  EXPECT_EQ(WheelProbability::AngleInArea(0), 0);
  EXPECT_EQ(WheelProbability::AngleInArea(7), 0);
  EXPECT_EQ(WheelProbability::MathProbabilityNew({}), 0);
  // Weights of zero and below leave nothing to draw from, which gives area 0 just as an empty list
  // does.
  EXPECT_EQ(WheelProbability::PickArea({{2, 0}, {3, -5}}), 0);
}

// The seventh entry has a weight of 1000 against 1, so counting it at all would show up almost at
// once. The sole drawable entry is index 5, hence area 6.
TEST_F(WheelProbabilityTest, OnlyTheFirstSixEntriesCanBeDrawn) {
  const std::vector<RewardItemAwardWeight> weights = {{0, 0}, {1, 0}, {2, 0},   {3, 0},
                                                      {4, 0}, {5, 1}, {6, 1000}};
  for (int i = 0; i < 200; ++i) ASSERT_EQ(WheelProbability::PickArea(weights), 6);
}

TEST_F(WheelProbabilityTest, WonSectorsOfTheAdWheelDropOutOfTheDraw) {
  // Sectors 0 and 3 won: 1, 2, 4 and 5 remain with chances 1500 : 750 : 750 : 1500.
  const auto weights = AdWheelPrizes::WeightsNotWon({0, 3});
  std::array<int, 6> sectors{};
  constexpr int kDraws = 60000;
  for (int i = 0; i < kDraws; ++i)
    ++sectors[static_cast<std::size_t>(
        WheelAngle::SectorOf(static_cast<int>(WheelProbability::MathProbabilityNew(weights))))];
  EXPECT_EQ(sectors[0], 0);
  EXPECT_EQ(sectors[3], 0);
  // The remaining weights add up to 4500, so 1500 is a third and 750 a sixth. With 60000 draws the
  // deviation of a share is at most about 0.002, a fifth of the tolerance.
  EXPECT_NEAR(sectors[1] / double(kDraws), 1.0 / 3, 0.01);
  EXPECT_NEAR(sectors[2] / double(kDraws), 1.0 / 6, 0.01);
  EXPECT_NEAR(sectors[4] / double(kDraws), 1.0 / 6, 0.01);
  EXPECT_NEAR(sectors[5] / double(kDraws), 1.0 / 3, 0.01);
}

TEST(WheelAngleTest, FinalAnglesMapToTheirSectorsAtTheBounds) {
  struct Case {
    int angle;
    int sector;
  };
  // The cases pair the last degree of a sector with the first of the next: 22 is still sector 0
  // and 23 is sector 1, 97 is sector 1 and 98 is sector 2. Sector 0 comes back from 339 on.
  const Case cases[] = {{0, 0},   {22, 0},  {23, 1},  {97, 1},  {98, 2},  {142, 2}, {143, 3}, {200, 3},
                        {217, 3}, {218, 4}, {263, 4}, {264, 5}, {338, 5}, {339, 0}, {350, 0}, {360, 0}};
  for (const Case& c : cases) EXPECT_EQ(WheelAngle::SectorOf(c.angle), c.sector) << c.angle;
}

// std::round would give 1 and 3 for 0.5 and 2.5, so it cannot replace this rounding. 359.6 becomes
// 360 and is not wrapped to 0, which callers must allow for.
TEST(WheelAngleTest, RoundingTakesHalvesToTheEvenNeighbour) {
  EXPECT_EQ(WheelAngle::Round(0.5f), 0);
  EXPECT_EQ(WheelAngle::Round(1.5f), 2);
  EXPECT_EQ(WheelAngle::Round(2.5f), 2);
  EXPECT_EQ(WheelAngle::Round(359.6f), 360);
}

TEST(WheelAngleTest, AnglesStayWithinZeroAndThreeSixty) {
  EXPECT_FLOAT_EQ(WheelAngle::Normalize(370), 10);
  EXPECT_FLOAT_EQ(WheelAngle::Normalize(-10), 350);
  EXPECT_FLOAT_EQ(WheelAngle::Normalize(720), 0);
  EXPECT_FLOAT_EQ(WheelAngle::Normalize(-0.0001f), 359.9999f);
  // NaN fails every ordered comparison, so it needs an answer of its own; 0 keeps it out of the
  // rotation.
  EXPECT_EQ(WheelAngle::Normalize(NAN), 0);
}

// The window 350 to 5 means 350 up to 360 and then 0 up to 5, so 355 and 3 are inside and 100 is
// not.
TEST(WheelAngleTest, AWindowWithMinAboveMaxWrapsPastThreeSixty) {
  EXPECT_TRUE(WheelAngle::InWindow(355, 350, 5));
  EXPECT_TRUE(WheelAngle::InWindow(3, 350, 5));
  EXPECT_FALSE(WheelAngle::InWindow(100, 350, 5));
  EXPECT_TRUE(WheelAngle::InWindow(30, 20, 40));
  EXPECT_FALSE(WheelAngle::InWindow(41, 20, 40));
}

TEST(AdWheelPrizesTest, ShownSavedPaidAndReopenedAmountsComeFromOneTable) {
  for (int sector = 0; sector < AdWheelPrizes::SECTORS; ++sector) {
    const DailyWheelSaveGift gift = AdWheelPrizes::GiftOf(sector);
    // What is saved for a sector is worth what the sector pays, and reopens on a sector of that amount.
    EXPECT_EQ(AdWheelPrizes::GemsOfGift(gift), AdWheelPrizes::GemsOf(sector)) << sector;
    // Compares amounts and not sectors, since two sectors can pay the same and a saved gift does
    // not tell them apart.
    EXPECT_EQ(AdWheelPrizes::GemsOf(AdWheelPrizes::SectorOfGift(gift, {})), AdWheelPrizes::GemsOf(sector));
  }
  // Sectors of equal weight pay equal amounts.
  const auto weights = AdWheelPrizes::Weights();
  for (const auto& a : weights)
    for (const auto& b : weights)
      if (a.weight == b.weight) {
        EXPECT_EQ(AdWheelPrizes::GemsOf(a.index), AdWheelPrizes::GemsOf(b.index));
      }
}

TEST(AdWheelPrizesTest, ASavedPrizeReopensOnASectorOfItsAmountNotYetWon) {
  const int first = AdWheelPrizes::SectorOfGift(DailyWheelSaveGift::Gem10, {});
  // With the first match already won, the search must go on to the other sector that pays 10.
  const int other = AdWheelPrizes::SectorOfGift(DailyWheelSaveGift::Gem10, {first});
  EXPECT_NE(first, other);
  EXPECT_EQ(AdWheelPrizes::GemsOf(other), 10);
  EXPECT_EQ(AdWheelPrizes::SectorOfGift(DailyWheelSaveGift::Cat, {}), -1);
  EXPECT_EQ(AdWheelPrizes::SectorOfGift(DailyWheelSaveGift::None, {}), -1);
}

TEST(AdWheelPrizesTest, AllSixWonGivesTheWholeDrawBack) {
  EXPECT_FALSE(AdWheelPrizes::AllWon({0, 1, 2, 3, 4}));
  EXPECT_TRUE(AdWheelPrizes::AllWon({5, 4, 3, 2, 1, 0}));
  // With all six won the full list comes back, because an empty one would give angle 0 on each
  // draw.
  EXPECT_EQ(AdWheelPrizes::WeightsNotWon({0, 1, 2, 3, 4, 5}).size(), 6u);
  EXPECT_EQ(AdWheelPrizes::WeightsNotWon({2}).size(), 5u);
}

TEST(LuckyWheelPrizesTest, SavedPrizesReopenOnTheirSector) {
  for (int sector = 0; sector < 6; ++sector)
    EXPECT_EQ(LuckyWheelPrizes::SectorOf(LuckyWheelPrizes::GiftOf(sector)), sector);
  // The round trip above would also pass with two prizes swapped in both directions, so two
  // sectors are pinned to their gifts. A sector past the last gives None, and None gives -1.
  EXPECT_EQ(LuckyWheelPrizes::GiftOf(3), DailyWheelSaveGift::Cat);
  EXPECT_EQ(LuckyWheelPrizes::GiftOf(5), DailyWheelSaveGift::GiftBox);
  EXPECT_EQ(LuckyWheelPrizes::SectorOf(DailyWheelSaveGift::None), -1);
  EXPECT_EQ(LuckyWheelPrizes::GiftOf(6), DailyWheelSaveGift::None);
}

}  // namespace
