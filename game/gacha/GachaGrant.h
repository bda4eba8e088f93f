#pragma once
// Grants the items of a draw, in order, when the machine screen opens: one
// more of each (through the record's item rules), the main screen's markers
// for a first album part, a first platform look or a power-up level gained,
// the run's "new item" lists, the game system's decoration refresh (cats
// wearing the part earn more) and the achievement counts by rank. Returns
// what the draw screens show of each item.
//
// The whole grant is one saved state: the record is written once, when the
// outermost PlayerDataSystem::SaveBatch ends (the grant's own, or the one of
// the action that also took the price). Main thread only.

#include <string>
#include <vector>

#include "game/gacha/GachaUIData.h"

class GachaGrant {
 public:
  GachaGrant() = delete;

  static std::vector<GachaUIData> AddItems(const std::vector<std::string>& ids);
};
