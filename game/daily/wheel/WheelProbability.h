#pragma once
// Where a wheel stops, decided before it moves: a weighted draw picks an area
// (a sector) and a uniform draw picks a whole-degree angle inside it. The
// areas leave small gaps at the sector borders, so a wheel never comes to rest
// on a line between two prizes. Both wheels draw here: the lucky wheel with
// its fixed weights, the ad wheel with the weights of the sectors not yet won.

#include <utility>
#include <vector>

#include "game/daily/wheel/RewardItemAwardWeight.h"

class WheelProbability {
 public:
  // Weights of the lucky wheel's six areas, out of CheckerLenght.
  static constexpr int Reward1P = 20;
  static constexpr int Reward2P = 4320;
  static constexpr int Reward3P = 50;
  static constexpr int Reward4P = 2160;
  static constexpr int Reward5P = 100;
  static constexpr int Reward6P = 3350;
  static constexpr int CheckerLenght = 10000;

  // Area 1 is "0 to first or second to 360"; the others "first to second".
  static constexpr std::pair<float, float> Reward1Area{18, 342};
  static constexpr std::pair<float, float> Reward2Area{26, 97};
  static constexpr std::pair<float, float> Reward3Area{101, 142};
  static constexpr std::pair<float, float> Reward4Area{146, 217};
  static constexpr std::pair<float, float> Reward5Area{221, 263};
  static constexpr std::pair<float, float> Reward6Area{267, 338};

  // The lucky wheel's target angle in whole degrees.
  static float MathProbability();
  // The target angle of a draw among the given entries (area = index + 1); only the first six count.
  // An empty list or one without weight returns 0.
  static float MathProbabilityNew(const std::vector<RewardItemAwardWeight>& weights);

  // An angle inside area (1 to 6), rounded to the nearest whole degree, halves to even; 0 for any other area.
  static float AngleInArea(int area);
  // The area (1 to 6) drawn from the weights, by one uniform pick over their sum; 0 when nothing weighs.
  static int PickArea(const std::vector<RewardItemAwardWeight>& weights);
  // The lucky wheel's fixed weights as entries 0 to 5.
  static std::vector<RewardItemAwardWeight> LuckyWheelWeights();
};
