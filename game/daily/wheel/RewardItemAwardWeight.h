#pragma once
// One entry of a wheel's weighted draw: the sector index and its weight.

struct RewardItemAwardWeight {
  int index = 0;
  int weight = 0;
};
