/*
 * Draws the stopping angle of a wheel in two steps. MathProbability feeds the fixed table to
 * MathProbabilityNew, which passes its weights to PickArea, logs the area and lets AngleInArea
 * turn it into degrees. Nothing is kept between calls, and area 0 stands for a draw without a
 * winner and ends as angle 0.
 */
#include "game/daily/wheel/WheelProbability.h"

#include <string>

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "game/daily/wheel/WheelAngle.h"

namespace {

constexpr int kAreas = 6;

}  // namespace

std::vector<RewardItemAwardWeight> WheelProbability::LuckyWheelWeights() {
  return {{0, Reward1P}, {1, Reward2P}, {2, Reward3P}, {3, Reward4P}, {4, Reward5P}, {5, Reward6P}};
}

float WheelProbability::MathProbability() { return MathProbabilityNew(LuckyWheelWeights()); }

float WheelProbability::MathProbabilityNew(const std::vector<RewardItemAwardWeight>& weights) {
  const int area = PickArea(weights);
  engine::Console::Log("Area " + std::to_string(area));
  return AngleInArea(area);
}

int WheelProbability::PickArea(const std::vector<RewardItemAwardWeight>& weights) {
  // One uniform pick over the summed weights has the distribution of a shuffled table of that length.
  int total = 0;
  // Entries past the sixth count neither in the sum nor in the pick; both loops must share this
  // bound and skip the same weights, or picks would miss their entry.
  const std::size_t drawn = weights.size() < kAreas ? weights.size() : kAreas;
  for (std::size_t i = 0; i < drawn; ++i)
    if (weights[i].weight > 0) total += weights[i].weight;
  if (total <= 0) return 0;
  int pick = engine::Random::Range(0, total);
  for (std::size_t i = 0; i < drawn; ++i) {
    if (weights[i].weight <= 0) continue;
    // With the lucky weights a pick of 4400 becomes 4380, 60, then 10, which is below 2160, so
    // index 3 gives area 4.
    if (pick < weights[i].weight) return weights[i].index + 1;
    pick -= weights[i].weight;
  }
  return 0;
}

float WheelProbability::AngleInArea(int area) {
  float angle = 0;
  switch (area) {
    case 1:
      // Area 1 straddles zero; both arcs span 18 degrees, so an even coin flip keeps the angle
      // uniform.
      angle = engine::Random::Value() < 0.5f ? engine::Random::Range(0.0f, Reward1Area.first)
                                             : engine::Random::Range(Reward1Area.second, 360.0f);
      break;
    case 2:
      angle = engine::Random::Range(Reward2Area.first, Reward2Area.second);
      break;
    case 3:
      angle = engine::Random::Range(Reward3Area.first, Reward3Area.second);
      break;
    case 4:
      angle = engine::Random::Range(Reward4Area.first, Reward4Area.second);
      break;
    case 5:
      angle = engine::Random::Range(Reward5Area.first, Reward5Area.second);
      break;
    case 6:
      angle = engine::Random::Range(Reward6Area.first, Reward6Area.second);
      break;
    default:
      return 0;
  }
  return static_cast<float>(WheelAngle::Round(angle));
}
